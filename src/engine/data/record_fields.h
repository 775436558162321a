#pragma once

// What the record reader and writer share. Include record.h instead.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/data/json.h"

namespace potluck {

// Something that a data asset can point at: another asset, or a record that lives inside one.
class Addressable {
 public:
  Addressable() = default;
  Addressable(const Addressable&) = default;
  Addressable& operator=(const Addressable&) = default;
  virtual ~Addressable() = default;
};

template <class T>
struct KeyedField {
  std::string_view key;
  T& value;
};

// In a field list: a member whose JSON key is not its name.
template <class T>
KeyedField<T> Keyed(std::string_view key, T& value) {
  return {key, value};
}

namespace record_detail {

// Takes the first name off "a, Keyed("b", c), d".
std::string_view TakeName(std::string_view& names);

// Calls `action(key, member)` for each field of a record.
template <class Action>
struct FieldVisitor {
  Action action;

  template <class... Fields>
  void Visit([[maybe_unused]] std::string_view names, Fields&&... fields) {
    (One(TakeName(names), fields), ...);
  }
  template <class T>
  void One(std::string_view name, T& field) {
    action(name, field);
  }
  template <class T>
  void One(std::string_view, KeyedField<T>& field) {
    action(field.key, field.value);
  }
};

template <class T, class Action>
void ForEachField(T& record, Action action) {
  FieldVisitor<Action> visitor{action};
  record.VisitFields(visitor);
}

template <class T>
concept Record = requires(T& value, FieldVisitor<int>& visitor) { value.VisitFields(visitor); };
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept Optional = requires(T& value) { value.has_value(), value.reset(); };
template <class T>
concept List = !std::is_same_v<T, std::string> && requires(T& value) { value.begin(), value[0]; };

// Where a reader or writer stands inside its record.
class FieldPath {
 public:
  void Push(std::string_view key);
  void Push(size_t index);
  void Pop();
  std::string Text() const;  // "levels[2].name"

 private:
  struct Step {
    std::string_view key;  // empty for an index
    size_t index;
  };
  std::vector<Step> steps_;
};

}  // namespace record_detail

// The plain values. Decoding is false, and changes nothing, when the JSON is of another kind.
bool DecodeJson(const Json& json, bool& value);
bool DecodeJson(const Json& json, int64_t& value);
bool DecodeJson(const Json& json, float& value);
bool DecodeJson(const Json& json, double& value);
bool DecodeJson(const Json& json, std::string& value);
bool DecodeJson(const Json& json, Json& value);

}  // namespace potluck
