#include "hosts/sdl/window_painter.h"

#include <SDL.h>

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

namespace potluck {
namespace {

// SDL's own software renderer reads outside a texture, and crashes, when it fills a textured triangle, or a rectangle
// that it finds in two triangles given together, much larger than this many pixels across; and it draws some of the
// rectangles that it finds among smaller pieces given together from the wrong part of their texture. Triangles of at
// most this size, given one at a time, it fills correctly.
constexpr float kSoftwareTriangleSide = 256;

SDL_Vertex Between(const SDL_Vertex& a, const SDL_Vertex& b) {
  return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
          a.color,
          {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

// Adds the triangle, halving its sides until each piece fits within `side` pixels both ways.
void AddTriangle(std::vector<SDL_Vertex>& corners, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                 float side) {
  const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x});
  const auto [top, bottom] = std::minmax({a.position.y, b.position.y, c.position.y});
  if (!(right - left > side || bottom - top > side)) {  // so that a corner that is not a number ends it too
    corners.insert(corners.end(), {a, b, c});
    return;
  }
  const SDL_Vertex ab = Between(a, b), bc = Between(b, c), ca = Between(c, a);
  AddTriangle(corners, a, ab, ca, side);
  AddTriangle(corners, ab, b, bc, side);
  AddTriangle(corners, ca, bc, c, side);
  AddTriangle(corners, ab, bc, ca, side);
}

}  // namespace

WindowPainter::WindowPainter(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.name && std::string_view(info.name) == "software") {
    largestTriangle_ = kSoftwareTriangleSide;
    trianglesApart_ = true;
  }
}

WindowPainter::~WindowPainter() {
  for (const auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
}

void WindowPainter::Keep(TextureId id, Bitmap bitmap) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
  if (!texture) return;
  SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  textures_[id] = texture;
}

void WindowPainter::Release(TextureId texture) {
  if (const auto entry = textures_.extract(texture)) SDL_DestroyTexture(entry.mapped());
}

void WindowPainter::Draw(const DrawList& list) {
  drewNew_ = std::exchange(pictureLost_, false) || !list.sameAsLast;
  if (!drewNew_) return;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  // SDL checks every vertex that it is given, so each batch gets only its own.
  std::vector<SDL_Vertex> corners;
  for (const DrawList::Batch& batch : list.batches) {
    const auto found = textures_.find(batch.texture);
    if (batch.texture != kNoTexture && found == textures_.end()) continue;
    corners.clear();
    const auto corner = [&](uint32_t i) {
      const Vertex& v = list.vertices[list.indices[batch.firstIndex + i]];
      return SDL_Vertex{{v.x, v.y}, {v.tint.r, v.tint.g, v.tint.b, v.tint.a}, {v.u, v.v}};
    };
    for (uint32_t i = 0; i + 2 < batch.indexCount; i += 3) {
      AddTriangle(corners, corner(i), corner(i + 1), corner(i + 2), largestTriangle_);
    }
    const int count = static_cast<int>(corners.size());
    for (int first = 0; first < count; first += trianglesApart_ ? 3 : count) {
      SDL_RenderGeometry(renderer_, found != textures_.end() ? found->second : nullptr, corners.data() + first,
                         trianglesApart_ ? 3 : count, nullptr, 0);
    }
  }
}

}  // namespace potluck
