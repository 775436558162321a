#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace potluck::rooms {

// What a property, an argument of a remote call or a streamed field can be. Each type arrives exactly as it was sent.
// The first alternative is the absent string.
using Value = std::variant<std::monostate, bool, int, float, double, std::string, std::vector<std::string>,
                           std::vector<int>, std::vector<bool>>;
using Values = std::vector<Value>;

// Enumerations travel as int, and std::optional<std::string> as a string or none.
template <class T>
Value ToValue(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
    return value ? Value(*value) : Value();
  } else {
    return Value(std::in_place_type<T>, value);
  }
}

// Leaves `out` alone and answers false when the value has another type. Nothing is converted: 1 is not 1.0.
template <class T>
bool FromValue(const Value& value, T& out) {
  if constexpr (std::is_enum_v<T>) {
    const int* held = std::get_if<int>(&value);
    if (held) out = static_cast<T>(*held);
    return held != nullptr;
  } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
    if (!std::holds_alternative<std::monostate>(value)) {
      const auto* held = std::get_if<std::string>(&value);
      if (held) out = *held;
      return held != nullptr;
    }
    out.reset();
    return true;
  } else {
    const T* held = std::get_if<T>(&value);
    if (held) out = *held;
    return held != nullptr;
  }
}

// The properties of a room or of a participant: `Properties{{"inGame", true}, {"scene", 1}}`.
using Properties = std::map<std::string, Value, std::less<>>;

// The value under `key` if it is there and is a T, else `fallback`.
template <class T>
T Get(const Properties& properties, std::string_view key, T fallback) {
  if (auto found = properties.find(key); found != properties.end()) FromValue(found->second, fallback);
  return fallback;
}

inline void Merge(Properties& into, const Properties& changes) {
  for (const auto& [key, value] : changes) into[key] = value;
}

}  // namespace potluck::rooms
