#pragma once

#include <map>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/text/rich_text.h"

namespace potluck {

class Painter;

// A stretch of one line in one style, or one inline picture.
struct TextRun {
  std::string text;
  int sprite = -1;
  TextStyle style;
  int firstCharacter = 0, characterCount = 0;
  float x = 0;         // from the start of its line
  float baseline = 0;  // down from the top of the block
  float lineWidth = 0;
};

struct TextBlock {
  float fontSize = 0;  // after shrinking
  float width = 0, height = 0;
  bool fits = true;  // no word split, nothing beyond the frame, at the size shrunk to
  std::vector<TextRun> runs;
};

// The room that a text is set in.
struct TextFrame {
  static constexpr float kUnbounded = 1e9f;

  float fontSize = 0;
  float minFontSize = 0;  // it shrinks this far to fit; 0 for never
  float width = kUnbounded, height = kUnbounded;
  float lineSpacing = 1;
  bool wrap = true;

  bool operator==(const TextFrame&) const = default;
};

// Breaks styled characters into lines and runs.
class Typesetter {
 public:
  // Proportions of the font, in font sizes.
  static constexpr float kLineHeight = 1.2f;
  static constexpr float kAscent = 0.95f;  // puts capitals in the middle of their line
  static constexpr float kCapHeight = 0.7f;
  static constexpr float kSpriteSize = 1.15f;

  // Without a painter, every character has the same width.
  explicit Typesetter(Painter* painter) : painter_(painter) {}

  float Measure(std::string_view text);  // at a font size of 1
  TextBlock Set(std::span<const StyledCharacter> text, const TextFrame& frame);

 private:
  struct Line {
    size_t begin, end;
    float width;  // in font sizes, like the height
    float height;
    bool splitsWord;
  };

  std::vector<Line> BreakLines(std::span<const StyledCharacter> text, float maxWidth);
  Line NextLine(std::span<const StyledCharacter> text, size_t begin, float maxWidth);
  float Advance(const StyledCharacter& character);
  void AddRuns(TextBlock& block, std::span<const StyledCharacter> text, const Line& line);

  Painter* painter_;
  std::map<char32_t, float> advances_;
  // Runs measured lately: a changed text is set again for its preferred sizes and for its frame, run by run.
  std::unordered_map<std::string, float> measured_;
};

}  // namespace potluck
