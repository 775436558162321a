#pragma once

#include <string>
#include <string_view>

namespace potluck {

// A damaged sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

int CountCodePoints(std::string_view text);
// The first `count` code points.
std::string TruncateUtf8(std::string_view text, int count);

// Takes the first code point off a text that is not empty.
char32_t PopCodePoint(std::string_view& text);
void AppendUtf8(std::string& text, char32_t codePoint);

}  // namespace potluck
