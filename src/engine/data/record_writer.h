/*
 * Builds a Json tree from a value by choosing, at compile time, how its type is written. Write
 * calls itself through WriteAt for whatever lies inside records, maps and lists, and `path`
 * follows along, so that an overriding hook can tell where it stands.
 */
#pragma once

#include "engine/data/record_fields.h"

namespace potluck {

// Turns values into JSON. The asset store derives from it to write references.
class RecordWriter {
 public:
  virtual ~RecordWriter();

  template <class T>
  Json Write(const T& value) {
    using namespace record_detail;
    // The order of the branches matters: the first that fits wins, so a type with its own
    // EncodeJson is written by that even if it also has fields or looks like a list.
    if constexpr (std::is_convertible_v<T, Json>) {
      return value;
    } else if constexpr (requires { EncodeJson(value); }) {
      return EncodeJson(value);
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<int64_t>(value);
    } else if constexpr (std::is_pointer_v<T>) {
      return AddressOf(value);
    } else if constexpr (Record<T>) {
      return WriteRecord(value);
    } else if constexpr (Optional<T>) {
      // An empty optional becomes null, which AddMember drops from a record. In a list or map the
      // null stays.
      return value ? Write(*value) : Json();
    } else if constexpr (Map<T>) {
      Json object = Json::Object();
      for (const auto& [key, item] : value) object.Set(key, WriteAt(std::string_view(key), item));
      return object;
    } else {
      static_assert(List<T>, "This type cannot be a field of a record: give it FIELDS(...)");
      Json array = Json::Array();
      // The size before the push is the index of the item: 0 for the first.
      for (const typename T::value_type& item : value) array.Push(WriteAt(array.size(), item));
      return array;
    }
  }

 protected:
  virtual void OnAddressable(const Addressable& /*record*/) {}
  virtual std::string AddressOf(const Addressable* /*target*/) { return {}; }

  record_detail::FieldPath path;

 private:
  template <class T>
  Json WriteRecord(const T& record) {
    if constexpr (std::is_base_of_v<Addressable, T>) OnAddressable(record);
    Json object = Json::Object();
    // One field list serves both directions, so it is not const; nothing is changed here.
    record_detail::ForEachField(const_cast<T&>(record), [&](std::string_view key, const auto& field) {
      AddMember(object, key, WriteAt(key, field));
    });
    return object;
  }

  template <class Step, class T>
  Json WriteAt(Step step, const T& value) {
    // For a key the path holds only a view, so the key must live until the pop.
    path.Push(step);
    Json json = Write(value);
    path.Pop();
    return json;
  }

  static void AddMember(Json& object, std::string_view key, Json value);  // unless it is null
};

}  // namespace potluck
