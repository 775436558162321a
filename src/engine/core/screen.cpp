/*
 * Turns the host's pixel size and insets into a single scale, from which the canvas, the safe area
 * and both point conversions follow. They are right only for the last size given to Resize.
 */
#include "engine/core/screen.h"

#include "engine/core/per_device.h"

namespace potluck::Screen {
namespace {

struct Shape {
  Vec2 pixels = kDesignSize;
  Insets insets;
  float scale = 1;
};

const PerDevice<Shape> shape;
const PerDevice<int> textureLimit;
const PerDevice<Quality> quality;

}  // namespace

void Resize(Vec2 pixels, Insets insets) {
  pixels = {std::max(pixels.x, 1.f), std::max(pixels.y, 1.f)};
  // The design size fits inside the safe area, so a notch never squeezes a page.
  const Vec2 safe{std::max(pixels.x - insets.left - insets.right, 1.f),
                  std::max(pixels.y - insets.top - insets.bottom, 1.f)};
  // At 2160 x 4200 with 120 covered at the top, the safe 2160 x 4080 gives min(2, 2.125) = 2: a
  // canvas of 1080 x 2100 whose safe area ends at 2040.
  shape = {pixels, insets, std::min(safe.x / kDesignSize.x, safe.y / kDesignSize.y)};
}

Vec2 PixelSize() { return shape->pixels; }
float Scale() { return shape->scale; }
Rect Canvas() { return {{}, PixelSize() / Scale()}; }

Rect SafeArea() {
  const Insets& insets = shape->insets;
  return {Vec2{insets.left, insets.bottom} / Scale(), (PixelSize() - Vec2{insets.right, insets.top}) / Scale()};
}

int TextureLimit() { return textureLimit; }
void SetTextureLimit(int halvings) { textureLimit = halvings; }

Quality& WishedQuality() { return quality; }

Vec2 ToCanvas(Vec2 pixel) { return Vec2{pixel.x, PixelSize().y - pixel.y} / Scale(); }
Vec2 ToPixel(Vec2 point) { return {point.x * Scale(), PixelSize().y - point.y * Scale()}; }

}  // namespace potluck::Screen
