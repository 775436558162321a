/*
 * Paints a picture or a rounded box into a rectangle, whole or partly filled. Paint draws the last
 * triangles again when nothing in Look has changed; otherwise PaintWhole fits the picture, limits
 * the brush to the filled part and hands over to PaintBox or PaintPicture. Their textures come
 * from the brush through handles that the image keeps.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/render/svg_picture.h"

namespace potluck {
namespace {

constexpr int kLargestCorner = 600;  // pixels
constexpr float kSmallestTile = 8;   // units

// Three stretches between two ends. The outer ones shrink when there is no room for both.
std::array<Brush::GridLine, 4> Slices(float from, float to, float head, float tail, float headInTexture,
                                      float tailInTexture) {
  // Ends of 40 and 40 in a width of 60 are squeezed by 0.75 to 30 each, leaving no middle. Their
  // texture shares stay, so the corners are scaled and not cropped.
  const float squeeze = head + tail > to - from ? (to - from) / (head + tail) : 1;
  return {{{from, 0}, {from + head * squeeze, headInTexture}, {to - tail * squeeze, 1 - tailInTexture}, {to, 1}}};
}

void PaintRounded(Brush& brush, TextureCache::Handle& handle, Rect rect, float radius, float lineWidth, Color color) {
  if (color.a <= 0 || rect.empty()) return;
  if (radius <= 0 && lineWidth <= 0) return brush.Quad({}, rect, color);

  const int cornerPixels = std::min(static_cast<int>(radius * brush.pixelsPerUnit() + 0.5f), kLargestCorner);
  // The size of one texture pixel in units. A radius of 10 at 2 pixels per unit gives 20 pixels of
  // 0.5; a corner above the cap gets larger ones and is scaled up.
  const float pixel = cornerPixels > 0 ? radius / static_cast<float>(cornerPixels) : 1 / brush.pixelsPerUnit();
  const Texture& texture = brush.textures.OfBox(handle, cornerPixels, lineWidth / pixel);
  const auto side = static_cast<float>(texture.width);
  // Only the very middle is stretched: beside it, sampling would smear the outline across the box.
  const float corner = side / 2 * pixel, inTexture = 0.5f;
  rect = Edges(-pixel).Inset(rect);
  brush.Grid(texture.id, Slices(rect.min.x, rect.max.x, corner, corner, inTexture, inTexture),
             Slices(rect.min.y, rect.max.y, corner, corner, inTexture, inTexture), color);
}

Rect FilledPart(const Rect& rect, Image::Fill fill, float amount) {
  switch (fill) {
    case Image::Fill::Rightward: return {rect.min, rect.At({amount, 1})};
    case Image::Fill::Leftward: return {rect.At({1 - amount, 0}), rect.max};
    case Image::Fill::Upward: return {rect.min, rect.At({1, amount})};
    case Image::Fill::Downward: return {rect.At({0, 1 - amount}), rect.max};
    default: return rect;
  }
}

Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

}  // namespace

Vec2 Image::Load() {
  loaded_ = sprite;
  picture_ = sprite ? &SvgPicture::Of(sprite) : nullptr;
  return nativeSize_ = picture_ ? picture_->size : Vec2{};
}

void Image::CopyLook(const Image& other) {
  color = other.color;
  sprite = other.sprite;
  fit = other.fit;
  border = other.border;
  isBox = other.isBox;
  cornerRadius = other.cornerRadius;
  outlineWidth = other.outlineWidth;
  outlineColor = other.outlineColor;
  fillAmount = other.fillAmount;
  fill = other.fill;
  fillStart = other.fillStart;
}

// Most graphics look and lie at a frame as they did at the last, and draw the same triangles again.
void Image::Paint(Brush& brush, const Rect& rect) {
  NativeSize();
  struct Look {
    const SvgPicture* picture;
    Color color, outlineColor;
    Edges border;
    Rect rect;
    float cornerRadius, outlineWidth, fillAmount;
    uint32_t fit, fill, isBox;
  };
  // The bytes of Look are handed over as they are, so padding with stray values must not get among
  // them. Whatever else comes to affect the painting belongs in Look too, or the old triangles
  // would be drawn again.
  static_assert(sizeof(Look) == sizeof(void*) + 22 * sizeof(float), "with nothing between its fields");
  const Look look{picture_,
                  color,
                  outlineColor,
                  border,
                  rect,
                  cornerRadius,
                  outlineWidth,
                  ShownFill(),
                  static_cast<uint32_t>(fit),
                  static_cast<uint32_t>(fill),
                  isBox};
  if (brush.DrawAgain(repeat_, std::as_bytes(std::span(&look, 1)))) return;
  PaintWhole(brush, rect);
  brush.Recorded(repeat_);
}

void Image::PaintWhole(Brush& brush, const Rect& whole) {
  const float shown = ShownFill();
  const Vec2 native = picture_ ? picture_->size : Vec2{};
  // The fill is tested by a negation, so that one that is not a number also shows nothing.
  if ((!picture_ && !isBox) || whole.empty() || color.a <= 0 || !(shown > 0)) return;

  Rect rect = whole;
  if (picture_ && fit == Fit::Contain) {
    rect = Around(whole.center(), native * std::min(whole.width() / native.x, whole.height() / native.y));
  }

  if (shown >= 1) return PaintShape(brush, rect);
  if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
    // A wedge is limited to half a turn, so larger fills take two. Three quarters anticlockwise
    // run from 0.25 to 0.75 and from 0.75 to 1, ending at twelve o'clock.
    const float start = fill == Fill::Clockwise ? 0 : 1 - shown;
    PaintWedge(brush, rect, start, start + std::min(shown, 0.5f));
    if (shown > 0.5f) PaintWedge(brush, rect, start + 0.5f, start + shown);
    return;
  }

  // A bar keeps both its round ends once it is long enough for them.
  const Rect filled = FilledPart(rect, fill, shown);
  if (!picture_) {
    const float ends = std::min({2 * cornerRadius, rect.width(), rect.height()});
    const float length = fill == Fill::Rightward || fill == Fill::Leftward ? rect.width() : rect.height();
    // In a bar of 200 by 20 with a radius of 10, a fill of 0.05 is 10 long. The shape is still
    // painted 20 long, with both ends round, and cut to 10 below.
    rect = FilledPart(rect, fill, std::max(shown, ends / length));
  }
  if (rect != filled) brush.KeepWithin(filled);
  PaintShape(brush, rect);
}

// Turns count clockwise from twelve o'clock, and span a half at most.
void Image::PaintWedge(Brush& brush, const Rect& rect, float fromTurn, float toTurn) {
  const auto onwards = [](float turn) { return Vec2{std::cos(2 * kPi * turn), -std::sin(2 * kPi * turn)}; };
  // Two half-planes through the centre, each with a direction into its kept side; only their
  // overlap is painted. Past half a turn the overlap would shrink again.
  brush.kept = {{rect.center(), onwards(fromTurn)}, {rect.center(), -onwards(toTurn)}};
  PaintShape(brush, rect);
}

void Image::PaintShape(Brush& brush, const Rect& rect) { picture_ ? PaintPicture(brush, rect) : PaintBox(brush, rect); }

void Image::PaintBox(Brush& brush, Rect rect) {
  const float radius = std::min({cornerRadius, rect.width() / 2, rect.height() / 2});
  // The fill ends under the middle of the outline, so that its soft edge never shows outside.
  const float inset = std::max(outlineWidth, 0.f) / 2;
  PaintRounded(brush, texture_, Edges(inset).Inset(rect), radius - inset, 0, color);
  if (outlineWidth <= 0) return;
  PaintRounded(brush, outlineTexture_, rect, std::max(radius, outlineWidth), outlineWidth,
               outlineColor.WithAlpha(outlineColor.a * color.a));
}

void Image::PaintPicture(Brush& brush, const Rect& rect) {
  const Vec2 native = picture_->size;
  const bool ownSize = fit == Fit::Sliced || fit == Fit::Tiled;
  // Cover takes the larger ratio: 100 by 50 in a square of 80 becomes 160 by 80, of which the
  // middle is kept.
  const Vec2 size = native * (ownSize ? 1 : std::max(rect.width() / native.x, rect.height() / native.y));
  const Vec2 pixels = size * brush.pixelsPerUnit();
  const Texture& texture = brush.textures.OfPicture(texture_, *picture_, RoundToInt(pixels.x), RoundToInt(pixels.y));

  if (fit == Fit::Contain || fit == Fit::Stretch) return brush.Quad(texture, rect, color);
  if (fit == Fit::Sliced) {
    const auto& [left, top, right, bottom] = border;
    auto rows = Slices(rect.min.y, rect.max.y, bottom, top, bottom / native.y, top / native.y);
    // Rows run upwards from the bottom, but the texture's coordinate runs downwards, so a bottom
    // border of 0.2 ends at 0.8.
    for (Brush::GridLine& row : rows) row.texture = 1 - row.texture;
    return brush.Grid(texture.id, Slices(rect.min.x, rect.max.x, left, right, left / native.x, right / native.x), rows,
                      color);
  }

  brush.KeepWithin(rect);
  if (fit == Fit::Cover) return brush.Quad(texture, Around(rect.center(), size), color);
  const Vec2 tile{std::max(size.x, kSmallestTile), std::max(size.y, kSmallestTile)};
  // A whole number of tiles lies left of the centre, so a seam falls on it: in a width of 100,
  // tiles of 30 start 60 to the left, and the clipping cuts the overhang.
  const float left = rect.center().x - tile.x * std::ceil(rect.width() / 2 / tile.x);
  for (float y = rect.min.y; y < rect.max.y; y += tile.y) {
    for (float x = left; x < rect.max.x; x += tile.x) brush.Quad(texture, {{x, y}, Vec2{x, y} + tile}, color);
  }
}

}  // namespace potluck
