/*
 * Turns styled characters into positioned runs for drawing, at the first font size tried that fits
 * the frame. Set breaks the text at one size after another, then AddRuns places the lines of the
 * last try. Widths are worked out at a font size of 1 and scaled afterwards, so what Measure and
 * Advance remember holds across sizes.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/text/utf8.h"

namespace potluck {
namespace {

constexpr float kNominalAdvance = 0.5f;
constexpr float kShrinkStep = 0.95f;
// A text given exactly its preferred size must fit in it, whatever the rounding on the way.
constexpr float kSlack = 0.05f;
constexpr size_t kMeasuresKept = 1000;

bool IsSpace(const StyledCharacter& character) { return character.codePoint == ' ' || character.codePoint == '\t'; }

}  // namespace

float Typesetter::Measure(std::string_view text) {
  if (!painter_) return kNominalAdvance * static_cast<float>(CountCodePoints(text));
  const std::string key(text);
  if (const auto known = measured_.find(key); known != measured_.end()) return known->second;
  if (measured_.size() >= kMeasuresKept) measured_.clear();
  return measured_[key] = painter_->MeasureText(text);
}

TextBlock Typesetter::Set(std::span<const StyledCharacter> text, const TextFrame& frame) {
  TextBlock block;
  if (frame.fontSize <= 0) return block;

  // Without a minimum the smallest size is the wanted one, so the loop runs once. From 40 down to
  // 30 it tries 40, 38, 36.1, 34.3, 32.6, 31 and then exactly 30, where it stops whether or not
  // the text fits.
  const float smallest = frame.minFontSize > 0 ? std::min(frame.minFontSize, frame.fontSize) : frame.fontSize;
  const float maxWidth = frame.width + kSlack;
  std::vector<Line> lines;
  for (float size = frame.fontSize;; size = std::max(smallest, size * kShrinkStep)) {
    lines = BreakLines(text, frame.wrap ? maxWidth / size : TextFrame::kUnbounded);
    float height = 0;
    bool fits = true;
    for (const Line& line : lines) {
      height += line.height * size * (&line == &lines.back() ? 1 : frame.lineSpacing);
      fits = fits && !line.splitsWord && line.width * size <= maxWidth;
    }
    block.fontSize = size;
    block.fits = fits && height <= frame.height + kSlack;
    if (size <= smallest || (fits && height <= frame.height + kSlack)) break;
  }

  for (const Line& line : lines) {
    AddRuns(block, text, line);
    block.width = std::max(block.width, line.width * block.fontSize);
    block.height += line.height * block.fontSize * (&line == &lines.back() ? 1 : frame.lineSpacing);
  }
  return block;
}

std::vector<Typesetter::Line> Typesetter::BreakLines(std::span<const StyledCharacter> text, float maxWidth) {
  std::vector<Line> lines;
  // Each pass moves on: NextLine takes at least one character unless it starts on a space or
  // newline, and those are skipped below. Two newlines in a row thus give an empty line, while one
  // at the very end adds none.
  for (size_t next = 0; next < text.size();) {
    Line line = NextLine(text, next, maxWidth);
    for (size_t i = line.begin; i < line.end; ++i) line.height = std::max(line.height, text[i].style.scale);
    line.height = kLineHeight * (line.height > 0 ? line.height : 1);
    lines.push_back(line);

    next = line.end;
    while (next < text.size() && IsSpace(text[next])) ++next;
    if (next < text.size() && text[next].codePoint == '\n') ++next;
  }
  return lines;
}

// The longest line from `begin` that fits, without its trailing spaces. Only a word wider than the line is split.
Typesetter::Line Typesetter::NextLine(std::span<const StyledCharacter> text, size_t begin, float maxWidth) {
  Line line{begin, begin, 0, 0, false};
  Line atLastBreak = line;
  float pen = 0;
  for (size_t i = begin; i < text.size() && text[i].codePoint != '\n'; ++i) {
    pen += Advance(text[i]);
    if (IsSpace(text[i])) {
      atLastBreak = line;
      continue;
    }
    // The first visible character is taken even when too wide, or a very narrow frame would never
    // get past it. atLastBreak was copied before the flag is set, so only a line cut inside a word
    // carries splitsWord.
    if (pen > maxWidth && line.end > begin) {
      line.splitsWord = true;
      return atLastBreak.end > begin ? atLastBreak : line;
    }
    line.end = i + 1;
    line.width = pen;
    // A hyphen inside a word allows a break after it, as in "well-known"; one that follows a
    // space, as in "-5", does not.
    if (text[i].codePoint == '-' && i > begin && !IsSpace(text[i - 1])) atLastBreak = line;
  }
  return line;
}

float Typesetter::Advance(const StyledCharacter& character) {
  if (character.sprite >= 0) return kSpriteSize * character.style.scale;
  if (character.codePoint < ' ') return 0;
  const auto [entry, isNew] = advances_.try_emplace(character.codePoint);
  if (isNew) entry->second = Measure(EncodeUtf8({&character.codePoint, 1}));
  return entry->second * character.style.scale;
}

// Lines are broken by the characters' own widths, but runs are placed by their kerned widths, as they are drawn.
void Typesetter::AddRuns(TextBlock& block, std::span<const StyledCharacter> text, const Line& line) {
  const size_t firstRun = block.runs.size();
  float pen = 0;
  for (size_t i = line.begin; i < line.end;) {
    TextRun& run = block.runs.emplace_back();
    run.sprite = text[i].sprite;
    run.style = text[i].style;
    run.firstCharacter = static_cast<int>(i);
    run.x = pen;
    // block.height still covers only the lines above, as Set adds this one afterwards: at size 20
    // and scale 1 the first baseline is at 19, and the second at 43 with a spacing of 1.
    run.baseline = block.height + line.height * block.fontSize * (kAscent / kLineHeight);
    if (run.sprite >= 0) ++i;
    for (; run.sprite < 0 && i < line.end && text[i].sprite < 0 && text[i].style == run.style; ++i) {
      if (text[i].codePoint >= ' ') AppendUtf8(run.text, text[i].codePoint);
    }
    run.characterCount = static_cast<int>(i) - run.firstCharacter;
    pen += (run.sprite >= 0 ? kSpriteSize : Measure(run.text)) * run.style.scale * block.fontSize;
  }
  for (size_t i = firstRun; i < block.runs.size(); ++i) block.runs[i].lineWidth = pen;
}

}  // namespace potluck
