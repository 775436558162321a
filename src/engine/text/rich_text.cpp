/*
 * Turns markup into a flat list of characters, each with its complete style, so that readers of
 * the list need to know nothing of tags. `Parser` walks the text once: opening tags push a value
 * on a stack, closing tags pop it, and `Emit` copies the tops of the stacks into each character.
 * `StripTags` goes through the same parser, and `EscapeTags` writes a tag that it turns back into
 * "<".
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/text/utf8.h"

namespace potluck {
namespace {

constexpr char32_t kPicture = 0xFFFC;

// Common names take the palette's shades, so that tagged words sit well with the art.
constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"black", 0x000000FF},  {"white", 0xFFFFFFFF}, {"grey", 0x808080FF}, {"gray", 0x808080FF},   {"red", 0xF2553DFF},
    {"yellow", 0xFFC233FF}, {"green", 0x4FB963FF}, {"blue", 0x46B4E6FF}, {"purple", 0x9A62D8FF}, {"orange", 0xF5922EFF},
};

// The digits must be the whole text: an empty string, a sign, a space, trailing characters or a
// value beyond 32 bits all give none.
std::optional<uint32_t> ParseWhole(std::string_view digits, int base = 10) {
  uint32_t value = 0;
  const char* last = digits.data() + digits.size();
  // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the end is given
  const auto [end, error] = std::from_chars(digits.data(), last, value, base);
  return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

std::optional<uint32_t> ParseColor(std::string_view value) {
  for (const auto& [name, color] : kNamedColors) {
    if (value == name) return color;
  }
  if (!value.starts_with('#')) return std::nullopt;
  std::string digits;
  // Short forms have each digit doubled: "#F80" becomes FF8800 and then, opaque, FF8800FF. With
  // its "#" a short form has at most five characters.
  for (char digit : value.substr(1)) digits.append(value.size() <= 5 ? 2 : 1, digit);
  if (digits.size() == 6) digits += "FF";
  return digits.size() == 8 ? ParseWhole(digits, 16) : std::nullopt;
}

// At font size 32, "40" and "+8" both give 1.25, "150%" gives 1.5 and "-25%" gives 0.75. A font
// size of 0 or less refuses every value, percentages too.
std::optional<float> ParseScale(std::string_view value, float fontSize) {
  const bool percent = value.ends_with('%');
  const int sign = value.starts_with('+') - value.starts_with('-');
  if (percent) value.remove_suffix(1);
  if (sign != 0) value.remove_prefix(1);
  // Whatever follows a decimal point is dropped, so "12.5" counts as 12.
  const auto whole = ParseWhole(value.substr(0, value.find('.')));
  if (!whole || fontSize <= 0) return std::nullopt;
  const float ratio = static_cast<float>(*whole) / (percent ? 100 : fontSize);
  return std::clamp(sign != 0 ? 1 + static_cast<float>(sign) * ratio : ratio, 0.05f, 10.f);
}

// Good for one `Parse`, which moves the characters out at its end and leaves the stacks as they
// are.
class Parser {
 public:
  explicit Parser(float fontSize) : fontSize_(fontSize) {}

  std::vector<StyledCharacter> Parse(std::string_view markup) {
    while (!markup.empty()) {
      const size_t end = markup.front() == '<' ? markup.find('>') : std::string_view::npos;
      if (end != std::string_view::npos && ApplyTag(markup.substr(1, end - 1))) {
        markup.remove_prefix(end + 1);
      } else {
        // After a failed tag only the "<" is emitted, and reading goes on right behind it. In "<3
        // <b>" the first "<" is text, yet the "<b>" is still found.
        Emit(PopCodePoint(markup));
      }
    }
    return std::move(characters_);
  }

 private:
  // False when it is not a tag after all.
  bool ApplyTag(std::string_view tag) {
    const size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    std::string_view value = equals == std::string_view::npos ? "" : tag.substr(equals + 1);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);

    if (name == "color") return Open(colors_, ParseColor(value));
    if (name == "size") return Open(scales_, ParseScale(value, fontSize_));
    if (name == "sprite") return EmitSprite(ParseWhole(value));
    if (tag == "b") return Open(bolds_, std::optional(true));
    // A closing tag with nothing to close is swallowed without effect.
    if (tag == "/color") return Close(colors_);
    if (tag == "/size") return Close(scales_);
    if (tag == "/b") return Close(bolds_);
    if (tag == "br" || tag == "lt") {
      Emit(tag == "br" ? '\n' : '<');
      return true;
    }
    return tag == "i" || tag == "/i";
  }

  template <class T>
  static bool Open(std::vector<T>& stack, std::optional<T> value) {
    // A value that cannot be read pushes nothing, and the false makes the tag show as text.
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  template <class T>
  static bool Close(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
    return true;
  }

  bool EmitSprite(std::optional<uint32_t> number) {
    // A number too large for an int could turn negative, and a negative sprite means no picture.
    if (!number || !std::in_range<int>(*number)) return false;
    Emit(kPicture, static_cast<int>(*number));
    return true;
  }

  void Emit(char32_t codePoint, int sprite = -1) {
    // The innermost tag wins. Sizes do not multiply: a 50% inside a 50% is still half the text's
    // font size.
    TextStyle style;
    if (!colors_.empty()) style.color = colors_.back();
    if (!scales_.empty()) style.scale = scales_.back();
    style.bold = !bolds_.empty();
    characters_.push_back({codePoint, sprite, style});
  }

  float fontSize_;
  std::vector<uint32_t> colors_;
  std::vector<float> scales_;
  // Only its depth matters, so that nested bold tags close one at a time.
  std::vector<bool> bolds_;
  std::vector<StyledCharacter> characters_;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view markup, float fontSize) {
  return Parser(fontSize).Parse(markup);
}

std::vector<StyledCharacter> ParsePlainText(std::string_view text) {
  std::vector<StyledCharacter> characters;
  while (!text.empty()) characters.push_back({PopCodePoint(text), -1, {}});
  return characters;
}

std::string EscapeTags(std::string_view text) {
  std::string escaped;
  // Only "<" can begin a tag, so "a<b>" becomes "a<lt>b>". Going by bytes is sound, as UTF-8 never
  // has this byte inside a longer character.
  for (const char& c : text) escaped += c == '<' ? "<lt>" : std::string_view(&c, 1);
  return escaped;
}

std::string StripTags(std::string_view markup) {
  std::string text;
  // The font size only has to be above 0, or size tags would be refused and stay in the text.
  for (const StyledCharacter& character : ParseRichText(markup, 1)) {
    if (character.sprite < 0) AppendUtf8(text, character.codePoint);
  }
  return text;
}

}  // namespace potluck
