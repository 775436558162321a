/*
 * Turns a label's string into painted runs in stages, each kept until its input changes. Refresh
 * parses the string into characters, Typeset sets them into a block for one frame of room and
 * sizes, and Paint draws the block's runs from cached textures. The public fields can be assigned
 * at any moment without notice, so measuring and painting both go through Refresh first. Before
 * painting, the label also asks the like ones in surrounding rows for the smallest size that fits.
 * Translation comes before all this and merely assigns the string.
 */
#include "engine/ui/text.h"

#include <span>

#include "engine/core/device.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/render/brush.h"
#include "engine/render/svg_picture.h"
#include "engine/text/utf8.h"
#include "engine/ui/layout.h"

namespace potluck {
namespace {

constexpr float kBoldGrowth = 0.022f;  // font sizes
constexpr float kCaretWidth = 0.07f;
constexpr int kLargestFont = 400;  // pixels; larger text is magnified

struct DeviceTypesetter : Typesetter {
  DeviceTypesetter() : Typesetter(Device::Current().host().painter()) {}
};
const PerDevice<DeviceTypesetter> typesetter;

Color ColorOf(const TextStyle& style, Color own) {
  if (!style.color) return own;
  // Packed as RGBA with alpha in the low byte, which scales the label's own: 0x80 there halves it,
  // so tagged parts fade with the rest.
  return Color::Rgb(*style.color >> 8).WithAlpha(own.a * static_cast<float>(*style.color & 255) / 255);
}

void PaintGlyphs(Brush& brush, TextureCache::Handle& handle, std::string_view glyphs, Vec2 pen, float size, float grow,
                 Color color) {
  const int sizePixels = std::clamp(static_cast<int>(size * brush.pixelsPerUnit() + 0.5f), 1, kLargestFont);
  // Units per texture pixel: size 48 at 2 pixels a unit gives 96 pixels and 0.5. At 10 a unit the
  // 480 is capped to 400, and 0.12 magnifies it to the same size.
  const float pixel = size / static_cast<float>(sizePixels);
  const Texture& texture = brush.textures.OfText(handle, glyphs, sizePixels, grow / pixel);
  if (texture.id == kNoTexture) return;
  const Vec2 extent{static_cast<float>(texture.width), static_cast<float>(texture.height)};
  const Vec2 corner = pen - Vec2{texture.originX, extent.y - texture.originY} * pixel;
  brush.Quad(texture, {corner, corner + extent * pixel}, color);
}

Sprite InlineSprite(int number) { return "Inline/" + std::to_string(number); }

void PaintInline(Brush& brush, TextureCache::Handle& handle, int number, Vec2 pen, float size, float alpha) {
  const SvgPicture& picture = SvgPicture::Of(InlineSprite(number));
  const Vec2 extent = picture.size * (size * Typesetter::kSpriteSize / std::max(picture.size.x, picture.size.y));
  // Centred on half the height of a capital, not on the whole line, in a slot kSpriteSize font
  // sizes wide.
  const Vec2 corner = pen + (Vec2{Typesetter::kSpriteSize, Typesetter::kCapHeight} * size - extent) / 2;
  const Vec2 pixels = extent * brush.pixelsPerUnit();
  brush.Quad(brush.textures.OfPicture(handle, picture, RoundToInt(pixels.x), RoundToInt(pixels.y)),
             {corner, corner + extent}, kWhite.WithAlpha(alpha));
}

bool IsRow(const LayoutGroup* group) {
  if (const auto* linear = dynamic_cast<const LinearLayoutGroup*>(group)) return linear->direction() == kAxisX;
  return dynamic_cast<const GridLayoutGroup*>(group) != nullptr;
}

// Calls `each` with every active object that the names lead to from `from`, the next name down last: several children
// of one name are each a way down.
template <class Each>
void ForEachAt(const Object& from, std::span<const std::string* const> upward, const Each& each) {
  if (!from.activeInHierarchy()) return;
  if (upward.empty()) return each(from);
  for (const Object* child : from.children()) {
    if (child->name == *upward.back()) ForEachAt(*child, upward.first(upward.size() - 1), each);
  }
}

}  // namespace

void Text::OnEnable() {
  UiPart::OnEnable();
  Localize();
}

void Text::SetPlainText(std::string plain) {
  // Without its term, the next change of language cannot overwrite this text.
  term_.clear();
  richText = false;
  text = std::move(plain);
}

void Text::SetTerm(std::string key, std::string secondaryKey) {
  term_ = std::move(key);
  secondaryTerm_ = std::move(secondaryKey);
  Translate();
}

void Text::SetParameter(std::string_view name, std::string value) {
  std::erase_if(parameters_, [&](const auto& parameter) { return parameter.first == name; });
  parameters_.emplace_back(name, std::move(value));
  if (!term_.empty()) Translate();
}

void Text::Localize() {
  // A text that differs from the last translation was assigned since, and is kept. Translate
  // raises onLocalize itself, hence the return.
  if (!term_.empty() && text == translation_) return Translate();
  onLocalize();
}

void Text::Translate() {
  // The check is against the fallback language, so a term that merely lacks a translation in the
  // present one does not give way to the second.
  const bool standIn = !secondaryTerm_.empty() && !Terms::Find(term_, Terms::kFallbackLanguage);
  text = translation_ = Terms::Translate(standIn ? secondaryTerm_ : term_, parameters_);
  if (isActiveAndEnabled()) onLocalize();
}

void Text::CopyLook(const Text& other) {
  color = other.color;
  text = other.text;
  richText = other.richText;
  fontSize = other.fontSize;
  minScale = other.minScale;
  wrap = other.wrap;
  lineSpacing = other.lineSpacing;
  alignment = other.alignment;
  outlineWidth = other.outlineWidth;
  outlineColor = other.outlineColor;
  maxVisibleCharacters = other.maxVisibleCharacters;
}

// A side without room puts no bound on the text.
TextFrame Text::Frame(Vec2 room, float largest) const {
  const auto bound = [](float length) { return length > 0 ? length : TextFrame::kUnbounded; };
  const float size = largest > 0 ? std::min(fontSize, largest) : fontSize;
  return {size, fontSize * minScale, bound(room.x), bound(room.y), lineSpacing, wrap};
}

float Text::SizeInOwnRoom() {
  const Vec2 room = object().size();
  // 0 says that it has no size to propose, and SizeInItsRow passes over it.
  if (room.x <= 0 || room.y <= 0 || text.empty()) return 0;
  Typeset(alone_, Frame(room));
  return alone_.block.fontSize;
}

std::vector<Text*> Text::Alike(bool bySizeAlone) {
  std::vector<Text*> alike{this};
  std::vector<const std::string*> upward;  // the names from this text up to the item of a row that holds it
  const auto consider = [&](const Object& place) {
    Text* like = place.ui.text;
    const bool shrinksAlike = like && like->minScale == minScale && like->wrap == wrap;
    if (like && like->fontSize == fontSize && (shrinksAlike || bySizeAlone) && !Contains(alike, like))
      alike.push_back(like);
  };
  // Climbs to the root. A row is searched before the item's own name is added, so its items may be
  // named differently: for Shelf/Tile3/Name, each child of Shelf is searched for a child called
  // Name.
  for (const Object* each = &object(); each->parent(); each = each->parent()) {
    const Object& row = *each->parent();
    if (IsRow(row.ui.layoutGroup)) {
      for (const Object* item : row.children()) ForEachAt(*item, upward, consider);
    }
    upward.push_back(&each->name);
  }
  return alike;
}

float Text::SizeInItsRow() {
  if (minScale >= 1) return 0;
  float size = 0;
  for (Text* like : Alike()) {
    const float fitted = like->SizeInOwnRoom();
    // If the labels fit at 48, 36 and 40, none is drawn larger than 36.
    if (fitted > 0) size = size > 0 ? std::min(size, fitted) : fitted;
  }
  return size;
}

int Text::Refresh() {
  // The frame without room stands for the fields that affect setting: font size, smallest size,
  // line spacing and wrap. Colour, outline and alignment are applied in painting, so changing them
  // keeps the blocks.
  if (text == parsedText_ && richText == parsedRich_ && Frame({}) == parsedFrame_) return revision_;
  parsedText_ = text;
  parsedRich_ = richText;
  parsedFrame_ = Frame({});
  characters_ = richText ? ParseRichText(text, fontSize) : ParsePlainText(text);
  unwrapped_.valid = wrapped_.valid = shown_.valid = alone_.valid = false;
  return ++revision_;
}

bool Text::Typeset(Setting& setting, const TextFrame& frame) {
  Refresh();
  if (setting.valid && setting.frame == frame) return false;
  setting = {frame, typesetter->Set(characters_, frame), true};
  return true;
}

float Text::PreferredWidth() {
  Typeset(unwrapped_, Frame({}));
  return unwrapped_.block.width;
}

float Text::PreferredHeight() {
  Typeset(wrapped_, Frame({object().size().x, 0}));
  return wrapped_.block.height;
}

int Text::CharacterCount() {
  Refresh();
  return static_cast<int>(characters_.size());
}

std::string Text::ShownText() const {
  const std::string whole = richText ? StripTags(text) : text;
  return maxVisibleCharacters < 0 ? whole : TruncateUtf8(whole, maxVisibleCharacters);
}

TextBlock Text::SetIn(Vec2 room) {
  Refresh();
  // Leaves shown_ alone, since textures_ has to match its runs one for one.
  return typesetter->Set(characters_, Frame(room, SizeInItsRow()));
}

void Text::Paint(Brush& brush, const Rect& rect) {
  if (color.a <= 0) return;
  const TextBlock& block = shown_.block;
  // A new setting may have another number of runs, and the loop below indexes textures_ by run.
  if (Typeset(shown_, Frame(rect.size(), SizeInItsRow()))) textures_.resize(block.runs.size());

  // Alignment 1 is the top and 0 the bottom: at 0.5, a block 60 high in a rectangle of 100 starts
  // 20 below the top edge.
  const float top = rect.max.y - (rect.height() - block.height) * (1 - alignment.y);
  const auto penOf = [&](const TextRun& run) {
    return Vec2{rect.min.x + (rect.width() - run.lineWidth) * alignment.x + run.x, top - run.baseline};
  };
  // All outlines go first, so that none covers a neighbouring run.
  for (const bool outline : {true, false}) {
    if (outline && outlineWidth <= 0) continue;
    for (size_t i = 0; i < block.runs.size(); ++i) {
      PaintRun(brush, block.runs[i], penOf(block.runs[i]), textures_[i], outline);
    }
  }

  // Lit for the first 0.6 of each second. With no text, the caret stands where the alignment puts
  // an empty line.
  if (!showCaret || std::fmod(Time::RealNow(), 1.f) > 0.6f) return;
  const float lineWidth = block.runs.empty() ? 0 : block.runs.back().lineWidth;
  const Vec2 foot{rect.min.x + (rect.width() - lineWidth) * alignment.x + lineWidth + kCaretWidth * fontSize,
                  rect.center().y - fontSize / 2};
  brush.Quad({}, {foot, foot + Vec2{kCaretWidth, 1} * fontSize}, color);
}

void Text::PaintRun(Brush& brush, const TextRun& run, Vec2 pen, RunTextures& textures, bool outline) {
  // With 10 characters visible, a run of 5 that starts at 8 shows 2, and one that starts at 12
  // shows none. Only painting is cut, so the line does not move as more appear.
  const int visible = maxVisibleCharacters < 0 ? run.characterCount : maxVisibleCharacters - run.firstCharacter;
  if (visible <= 0) return;
  const float size = shown_.block.fontSize * run.style.scale;
  if (run.sprite >= 0) {
    if (!outline) PaintInline(brush, textures.face, run.sprite, pen, size, color.a);
    return;
  }

  std::string_view glyphs = run.text;
  if (visible < run.characterCount) glyphs = glyphs.substr(0, TruncateUtf8(glyphs, visible).size());
  const float grow = run.style.bold ? kBoldGrowth * size : 0;
  const Color face = ColorOf(run.style, color);
  if (!outline) return PaintGlyphs(brush, textures.face, glyphs, pen, size, grow, face);
  // The outline shrinks with the text: width 4 at font size 48 becomes 2 when the text is set at
  // 24.
  PaintGlyphs(brush, textures.outline, glyphs, pen, size, grow + outlineWidth * shown_.block.fontSize / fontSize,
              outlineColor.WithAlpha(outlineColor.a * face.a));
}

}  // namespace potluck
