/*
 * Parses, formats and takes apart text, working on bytes. The number readers trim first and then
 * insist that the whole rest is used up, so a partial number gives none. Trim returns a view into
 * its argument, which must outlive it; the other helpers build new strings.
 */
#include "engine/core/strings.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace potluck {
namespace {

template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
  text = Trim(text);
  // std::from_chars accepts no plus sign, so one is dropped; "+-5" keeps its plus and fails rather
  // than passing as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Integer value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The C library's readers follow the locale, which no program of ours ever changes from "C".
template <class Real>
std::optional<Real> ParseReal(std::string_view text, Real (*read)(const char*, char**)) {
  const std::string digits(Trim(text));
  // Admitting only these characters keeps out the words and hexadecimal forms that the C readers
  // accept, such as "inf", "nan" and "0x10".
  if (digits.empty() || digits.find_first_not_of("0123456789+-.eE") != digits.npos) return std::nullopt;
  char* end = nullptr;
  const Real value = read(digits.c_str(), &end);
  // "1-2" stops the reader at the minus sign, and "1e999" overflows to infinity; both give none.
  if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
  return value;
}

// In UTF-8 the accented Latin-1 letters are 0xC3 and a second byte, whose cases lie 32 apart as in ASCII.
std::string ShiftCase(std::string_view text, int firstAscii, int firstAccented, int shift) {
  constexpr int kSignOffset = 23;  // the multiplication and division signs sit among those letters
  std::string result(text);
  bool accented = false;
  for (char& c : result) {
    const int byte = static_cast<unsigned char>(c);
    const int offset = byte - (accented ? firstAccented : firstAscii);
    // An offset of 31 is left out because ß and ÿ have no partner 32 away. É is 0xC3 0x89: offset
    // 9 from 0x80, so lowering makes it 0xC3 0xA9, é.
    const bool letter = offset >= 0 && (accented ? offset < 31 && offset != kSignOffset : offset < 26);
    if (letter) c = static_cast<char>(byte + shift);
    accented = byte == 0xC3;
  }
  return result;
}

}  // namespace

std::string WithThousands(int64_t number) {
  std::string text = std::to_string(number);
  const int firstDigit = number < 0 ? 1 : 0;
  // Working from the right keeps the positions still to come valid. "-123456" gets a comma at 4
  // and stops at 1, just behind the sign, giving "-123,456".
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
  return text;
}

std::optional<int> ParseInt(std::string_view text) { return ParseInteger<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseInteger<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseReal(text, std::strtof); }
std::optional<double> ParseDouble(std::string_view text) { return ParseReal(text, std::strtod); }

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return "";
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) { return ShiftCase(text, 'A', 0x80, 32); }
std::string ToUpper(std::string_view text) { return ShiftCase(text, 'a', 0xA0, -32); }

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // The search goes on behind each match and never looks into what was put in, so "aaa" with "aa"
  // turned into "b" gives "ba". An empty `from` would match without end, hence the check.
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
    pieces.emplace_back(text.substr(0, at));
  }
  // What follows the last separator is a piece too, so an empty text gives one empty piece.
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string result;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so a later piece equal to the first still gets its
    // separator.
    if (&piece != pieces.data()) result += separator;
    result += piece;
  }
  return result;
}

}  // namespace potluck
