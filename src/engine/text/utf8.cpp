/*
 * Converts between UTF-8 and code points; the readers all go through PopCodePoint, so they agree
 * on how damaged text is counted, and the writers share AppendUtf8.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace potluck {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

int EncodedLength(char32_t codePoint) {
  if (codePoint < 0x80) return 1;
  if (codePoint < 0x800) return 2;
  return codePoint < 0x10000 ? 3 : 4;
}

}  // namespace

char32_t PopCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading ones give the length: 0xE2 has three, so two more bytes follow. A single one marks
  // a continuation byte, which cannot start a sequence.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t codePoint = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte stays in the text, to be read as the start of the next code point.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    codePoint = codePoint << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  // A code point must use its shortest form: 0xC0 0x80 decodes to 0 in two bytes and is replaced.
  return EncodedLength(codePoint) != length || surrogate || codePoint > 0x10FFFF ? kReplacement : codePoint;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
  const int length = EncodedLength(codePoint);
  const unsigned lead = length == 1 ? 0 : 0xFF00u >> length;
  text += static_cast<char>(lead | codePoint >> 6 * (length - 1));
  for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (codePoint >> 6 * i & 0x3F));
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codePoints;
  while (!text.empty()) codePoints += PopCodePoint(text);
  return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string text;
  for (char32_t codePoint : codePoints) AppendUtf8(text, codePoint);
  return text;
}

int CountCodePoints(std::string_view text) {
  int count = 0;
  for (; !text.empty(); ++count) PopCodePoint(text);
  return count;
}

std::string TruncateUtf8(std::string_view text, int count) {
  std::string_view rest = text;
  // A count of zero or less gives an empty string.
  for (; count > 0 && !rest.empty(); --count) PopCodePoint(rest);
  return std::string(text.substr(0, text.size() - rest.size()));
}

}  // namespace potluck
