#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace potluck {

struct TextStyle {
  std::optional<uint32_t> color;  // 0xRRGGBBAA; none for the text's own
  float scale = 1;                // of the text's font size
  bool bold = false;

  bool operator==(const TextStyle&) const = default;
};

// A code point or an inline picture.
struct StyledCharacter {
  char32_t codePoint = 0;
  int sprite = -1;
  TextStyle style;
};

// Reads these tags, which may nest or stay unclosed; anything else in angle brackets is ordinary text:
//   <color=#RRGGBB[AA]> <color=red>   <size=40> <size=150%> <size=+8>   <b>   <i> (no effect)
//   <sprite=N> (Assets/Art/Inline/N.svg)   <br>   <lt> (a literal "<")
std::vector<StyledCharacter> ParseRichText(std::string_view markup, float fontSize);
std::vector<StyledCharacter> ParsePlainText(std::string_view text);

// Makes outside text, such as a player's name, safe to put inside markup.
std::string EscapeTags(std::string_view text);
// The characters that markup shows, without its pictures.
std::string StripTags(std::string_view markup);

}  // namespace potluck
