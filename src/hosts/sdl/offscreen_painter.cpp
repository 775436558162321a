/*
 * Draws a list of textured triangles into a bitmap on the processor, and saves it as a PNG. Draw
 * starts a fresh opaque black picture and sends each triangle, in list order, to FillTriangle,
 * which walks it row by row. Each covered pixel takes a smoothed texture sample, tinted and
 * blended over what is already there, so later triangles lie on top. SavePng writes the picture of
 * the last Draw.
 */
#include "hosts/sdl/offscreen_painter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace potluck {
namespace {

// Colour channels from 0 to 255, already multiplied by an alpha from 0 to 1.
struct Premultiplied {
  float r = 0, g = 0, b = 0, a = 0;

  // Weighs colour by alpha, so that clear texels do not bleed their hidden colour into an edge. A
  // red of 200 with alpha 51 at weight 0.5 has an alpha of 0.1 and adds 20 to the red.
  void Add(Rgba texel, float weight) {
    const float alpha = texel.a * weight / 255;
    r += texel.r * alpha;
    g += texel.g * alpha;
    b += texel.b * alpha;
    a += alpha;
  }
};

Premultiplied Sample(const Bitmap& texture, float u, float v) {
  const float x = std::clamp(u * texture.width - 0.5f, 0.f, texture.width - 1.f);
  const float y = std::clamp(v * texture.height - 0.5f, 0.f, texture.height - 1.f);
  const int left = static_cast<int>(x), right = std::min(left + 1, texture.width - 1);
  const int top = static_cast<int>(y), bottom = std::min(top + 1, texture.height - 1);
  const float across = x - left, down = y - top;
  Premultiplied sum;
  sum.Add(texture.At(left, top), (1 - across) * (1 - down));
  sum.Add(texture.At(right, top), across * (1 - down));
  sum.Add(texture.At(left, bottom), (1 - across) * down);
  sum.Add(texture.At(right, bottom), across * down);
  return sum;
}

void Blend(Rgba& pixel, const Premultiplied& texel, Rgba tint) {
  const float opacity = tint.a / 255.f;
  const float behind = 1 - texel.a * opacity;
  const auto mix = [&](uint8_t back, float front, uint8_t shade) {
    // The texel is premultiplied already, so only the tint's opacity is applied to it. White at
    // full alpha, with shade 200 and opacity 0.2 over 100, gives 80 + 40, and the 0.5 rounds to
    // the nearest.
    return static_cast<uint8_t>(back * behind + front * shade / 255 * opacity + 0.5f);
  };
  pixel = {mix(pixel.r, texel.r, tint.r), mix(pixel.g, texel.g, tint.g), mix(pixel.b, texel.b, tint.b), 255};
}

// The first pixel whose centre is at or past the coordinate. Triangles that share an edge thus share no pixel.
int FirstPixel(float coordinate, int limit) {
  // A coordinate of 2.5 gives pixel 2, and 2.6 gives 3. The result runs from 0 to the limit
  // itself, so it serves as a loop's start and as its excluded end.
  return static_cast<int>(std::ceil(std::clamp(coordinate, 0.f, static_cast<float>(limit)) - 0.5f));
}

// The point of an edge, given from top to bottom, at a height.
Vertex AtHeight(const Vertex& from, const Vertex& to, float y) {
  // The ends must differ in height. FillTriangle asks only for rows whose middle lies within the
  // edge, which rules out flat ones.
  const float t = (y - from.y) / (to.y - from.y);
  return {from.x + (to.x - from.x) * t, y, from.tint, from.u + (to.u - from.u) * t, from.v + (to.v - from.v) * t};
}

}  // namespace

void OffscreenPainter::Draw(const DrawList& list) {
  picture_ = Bitmap(list.width, list.height, {0, 0, 0, 255});
  for (const DrawList::Batch& batch : list.batches) {
    const auto found = textures_.find(batch.texture);
    // A batch whose texture is not known is drawn in its plain tint.
    const Bitmap* texture = found != textures_.end() ? &found->second : nullptr;
    for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
      const auto corner = [&](uint32_t n) { return list.vertices[list.indices[i + n]]; };
      FillTriangle(corner(0), corner(1), corner(2), texture);
    }
  }
}

void OffscreenPainter::FillTriangle(Vertex a, Vertex b, Vertex c, const Bitmap* texture) {
  // The sum is finite only if no corner is infinite or NaN, which could not be turned into pixel
  // numbers.
  if (!std::isfinite(a.x + a.y + b.x + b.y + c.x + c.y)) return;
  // Three swaps sort the corners from top to bottom: a, b, c.
  if (a.y > b.y) std::swap(a, b);
  if (b.y > c.y) std::swap(b, c);
  if (a.y > b.y) std::swap(a, b);

  for (int y = FirstPixel(a.y, picture_.height), bottom = FirstPixel(c.y, picture_.height); y < bottom; ++y) {
    const float middle = y + 0.5f;
    // The edge from a to c spans every row; the other side changes from a-b to b-c at the height
    // of b.
    Vertex left = AtHeight(a, c, middle);
    Vertex right = middle < b.y ? AtHeight(a, b, middle) : AtHeight(b, c, middle);
    if (left.x > right.x) std::swap(left, right);
    for (int x = FirstPixel(left.x, picture_.width), end = FirstPixel(right.x, picture_.width); x < end; ++x) {
      // Within this loop the pixel's centre lies between the two sides, so the width divided by is
      // not zero.
      const float t = (x + 0.5f - left.x) / (right.x - left.x);
      const Premultiplied texel =
          texture ? Sample(*texture, left.u + (right.u - left.u) * t, left.v + (right.v - left.v) * t)
                  : Premultiplied{255, 255, 255, 1};
      // One tint serves the whole triangle, that of its topmost corner after the sort.
      if (texel.a > 0) Blend(picture_.At(x, y), texel, a.tint);
    }
  }
}

bool OffscreenPainter::SavePng(const std::string& path) {
  // The surface borrows the picture's pixels without a copy, and freeing it leaves them in place.
  // The row length is in bytes, four to a pixel.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture_.pixels.data(), picture_.width, picture_.height, 32,
                                                            picture_.width * 4, SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace potluck
