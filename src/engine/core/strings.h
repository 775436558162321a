// Text helpers. None of them depends on the locale.
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace potluck {

// Format("{} of {}", 3, 9). A float takes its shortest exact form, an enumeration its number.
template <class... Args>
std::string Format(fmt::format_string<Args...> format, Args&&... args) {
  return fmt::vformat(format, fmt::make_format_args(args...));
}

template <class Enum, std::enable_if_t<std::is_enum_v<Enum>, int> = 0>
constexpr auto format_as(Enum value) {
  return static_cast<std::underlying_type_t<Enum>>(value);
}

std::string WithThousands(int64_t number);  // "1,240"

// Blanks around the number are allowed; anything else, or a number out of range, gives none.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);  // ASCII and Latin-1 letters
std::string ToUpper(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);  // every occurrence
std::vector<std::string> Split(std::string_view text, char separator);                   // keeps empty pieces
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
inline bool HasText(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

}  // namespace potluck
