#pragma once

#include "engine/data/record_fields.h"

namespace potluck {

// Fills values from JSON. The asset store derives from it to follow references and to report by file and field.
class RecordReader {
 public:
  virtual ~RecordReader();

  // False when `json` as a whole is of the wrong kind. What is wrong further in only clears `isClean`.
  template <class T>
  bool Read(const Json& json, T& value) {
    if (ReadKind(json, value)) return true;
    Reject(json);
    return false;
  }

  bool isClean() const { return isClean_; }

  // A pointer field that waits for its target. `assign` is false when the target is of another type.
  struct Reference {
    void* field;
    bool (*assign)(void* field, Addressable* target);
  };

 protected:
  virtual void OnProblem(std::string_view /*message*/) {}
  virtual void OnUnknownKey(std::string_view /*key*/) {}
  virtual void OnAddressable(Addressable& /*record*/) {}
  virtual void OnReference(std::string_view /*address*/, Reference /*reference*/) {}

  record_detail::FieldPath path;

 private:
  template <class T>
  bool ReadKind(const Json& json, T& value) {
    using namespace record_detail;
    if constexpr (requires { DecodeJson(json, value); }) {
      return DecodeJson(json, value);
    } else if constexpr (std::is_enum_v<T>) {
      return ReadInteger<std::underlying_type_t<T>>(json, value);
    } else if constexpr (std::is_integral_v<T>) {
      return ReadInteger<T>(json, value);
    } else if constexpr (std::is_pointer_v<T>) {
      return ReadPointer(json, value);
    } else if constexpr (Record<T>) {
      return ReadRecord(json, value);
    } else if constexpr (Optional<T>) {
      typename T::value_type inner{};
      return ReadKind(json, inner) && (value = static_cast<typename T::value_type&&>(inner), true);
    } else if constexpr (Map<T>) {
      return ReadMap(json, value);
    } else {
      static_assert(List<T>, "This type cannot be a field of a record: give it FIELDS(...)");
      return ReadList(json, value);
    }
  }

  template <class Integer, class T>
  bool ReadInteger(const Json& json, T& value) {
    int64_t number = 0;
    if (!DecodeJson(json, number) || static_cast<int64_t>(static_cast<Integer>(number)) != number) return false;
    value = static_cast<T>(number);
    return true;
  }

  template <class T>
  bool ReadPointer(const Json& json, T*& pointer) {
    if (!json.IsString()) return false;
    pointer = nullptr;
    const auto assign = [](void* field, Addressable* target) {
      return (*static_cast<T**>(field) = dynamic_cast<T*>(target)) != nullptr;
    };
    if (!json.AsString().empty()) OnReference(json.AsString(), {static_cast<void*>(&pointer), assign});
    return true;
  }

  template <class T>
  bool ReadRecord(const Json& json, T& record) {
    if (!json.IsObject()) return false;
    if constexpr (std::is_base_of_v<Addressable, T>) OnAddressable(record);
    std::vector<std::string_view> keys;
    record_detail::ForEachField(record, [&](std::string_view key, auto& field) {
      if (const Json* member = FindMember(json, key, keys)) ReadAt(key, *member, field);
    });
    NoteUnknownKeys(json, keys);
    return true;
  }

  template <class T>
  bool ReadMap(const Json& json, T& map) {
    if (!json.IsObject()) return false;
    map.clear();
    for (const Json::Member& member : json.members())
      ReadAt(std::string_view(member.key), member.value, map[member.key]);
    return true;
  }

  // A list gets its final size first: references and addressable records inside it are remembered by address.
  template <class T>
  bool ReadList(const Json& json, T& list) {
    if (!json.IsArray()) return false;
    if constexpr (requires { list.resize(0); }) {
      list.clear();
      list.resize(json.size());
    }
    for (size_t i = 0; i < list.size() && i < json.size(); ++i) {
      if constexpr (std::is_same_v<typename T::value_type, bool>) {
        bool item = false;  // a vector of bools has no element to refer to
        ReadAt(i, json[i], item);
        list[i] = item;
      } else {
        ReadAt(i, json[i], list[i]);
      }
    }
    return true;
  }

  template <class Step, class T>
  void ReadAt(Step step, const Json& json, T& value) {
    if (json.IsNull()) return;
    path.Push(step);
    Read(json, value);
    path.Pop();
  }

  // Adds the key to `foundKeys` when the object has it.
  static const Json* FindMember(const Json& object, std::string_view key, std::vector<std::string_view>& foundKeys);
  void NoteUnknownKeys(const Json& object, const std::vector<std::string_view>& foundKeys);
  void Reject(const Json& json);

  bool isClean_ = true;
};

}  // namespace potluck
