/*
 * Checks the form of the text by hand, rewrites it as a whole number with an adjusted exponent,
 * and leaves the rounding to strtod. The Take helpers cut what they match off the front, so
 * anything left at the end makes the text invalid.
 */
#include "engine/data/decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace potluck {
namespace {

// Caps the exponent while its digits are added up, so that no length of text overflows the
// integer. "1e99999999999" stops here and still ends as infinity, hence none.
constexpr int64_t kHugeExponent = 1'000'000'000;

std::string_view TakeDigits(std::string_view& text) {
  std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
  text.remove_prefix(digits.size());
  return digits;
}

bool Take(std::string_view& text, char wanted) {
  if (!text.starts_with(wanted)) return false;
  text.remove_prefix(1);
  return true;
}

int TakeSign(std::string_view& text) {
  if (Take(text, '-')) return -1;
  Take(text, '+');
  return 1;
}

}  // namespace

std::optional<double> ParseDecimal(std::string_view text) {
  const int sign = TakeSign(text);
  std::string digits(TakeDigits(text));
  const std::string_view fraction = Take(text, '.') ? TakeDigits(text) : "";
  digits += fraction;
  // Digits on one side of the point are enough: "5." and ".5" pass, "." does not.
  if (digits.empty()) return std::nullopt;

  int64_t exponent = 0;
  if (Take(text, 'e') || Take(text, 'E')) {
    const int exponentSign = TakeSign(text);
    const std::string_view exponentDigits = TakeDigits(text);
    if (exponentDigits.empty()) return std::nullopt;
    for (char digit : exponentDigits) exponent = std::min(exponent * 10 + (digit - '0'), kHugeExponent);
    exponent *= exponentSign;
  }
  if (!text.empty()) return std::nullopt;

  // The C library sees no decimal point, which is the only thing that a locale changes.
  digits += 'e' + std::to_string(exponent - static_cast<int64_t>(fraction.size()));
  // For "-1.5e3" the digits are "15" and the exponent is 3 - 1, so strtod reads "15e2" and the
  // sign makes it -1500.
  const double value = std::strtod(digits.c_str(), nullptr);
  if (!std::isfinite(value)) return std::nullopt;
  return sign * value;
}

}  // namespace potluck
