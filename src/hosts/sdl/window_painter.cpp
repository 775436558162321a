#include "hosts/sdl/window_painter.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <ranges>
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

// The pixels that a triangle may touch, with a pixel to spare for the sampling at its edges; the whole screen when a
// corner is not a number.
SDL_Rect Around(const Vertex& a, const Vertex& b, const Vertex& c, int width, int height) {
  const auto [left, right] = std::minmax({a.x, b.x, c.x});
  const auto [top, bottom] = std::minmax({a.y, b.y, c.y});
  if (!std::isfinite(left + right + top + bottom)) return {0, 0, width, height};
  const int x0 = std::clamp(static_cast<int>(std::floor(left)) - 1, 0, width);
  const int y0 = std::clamp(static_cast<int>(std::floor(top)) - 1, 0, height);
  const int x1 = std::clamp(static_cast<int>(std::ceil(right)) + 1, 0, width);
  const int y1 = std::clamp(static_cast<int>(std::ceil(bottom)) + 1, 0, height);
  return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both;
  SDL_UnionRect(&a, &b, &both);
  return both;
}

bool Near(const SDL_Rect& a, const SDL_Rect& b) {
  constexpr int kGap = 32;  // pixels between regions worth drawing apart
  const SDL_Rect grown{a.x - kGap, a.y - kGap, a.w + 2 * kGap, a.h + 2 * kGap};
  return SDL_HasIntersection(&grown, &b) == SDL_TRUE;
}

// Adds a region that changed, joining it with those near it; past a few, all become one.
void AddRegion(std::vector<SDL_Rect>& regions, SDL_Rect added) {
  constexpr size_t kMostRegions = 6;
  if (added.w <= 0 || added.h <= 0) return;
  for (size_t i = 0; i < regions.size();) {
    if (!Near(regions[i], added)) {
      ++i;
      continue;
    }
    added = Union(added, regions[i]);
    regions.erase(regions.begin() + ptrdiff_t(i));
    i = 0;
  }
  regions.push_back(added);
  if (regions.size() > kMostRegions) {
    for (size_t i = 1; i < regions.size(); ++i) regions[0] = Union(regions[0], regions[i]);
    regions.resize(1);
  }
}

// The k-th triangle of a list, in drawing order: its texture and its corners.
struct Triangle {
  TextureId texture;
  const Vertex *a, *b, *c;
};

// Whether a batch paints every pixel of the screen opaquely: an untextured rectangle of full tint, whose two triangles
// meet on a diagonal, its corners on or beyond the screen's.
bool Covers(const DrawList& list, const DrawList::Batch& batch) {
  if (batch.texture != kNoTexture || batch.indexCount != 6) return false;
  int missed[2] = {0, 0};  // the corner of the screen that each triangle leaves out
  for (uint32_t t = 0; t < 2; ++t) {
    int corners = 0;
    for (uint32_t i = 0; i < 3; ++i) {
      const Vertex& v = list.vertices[list.indices[batch.firstIndex + 3 * t + i]];
      const bool left = v.x <= 0, right = v.x >= float(list.width), top = v.y <= 0, bottom = v.y >= float(list.height);
      if (v.tint.a != 255 || left == right || top == bottom) return false;
      corners |= 1 << (int(right) + 2 * int(bottom));
    }
    if (std::popcount(unsigned(corners)) != 3) return false;
    missed[t] = std::countr_zero(unsigned(~corners & 15));
  }
  return (missed[0] ^ missed[1]) == 3;
}

// The first batch that shows: the last that covers the screen, which hides all before it.
size_t FirstShown(const DrawList& list) {
  for (size_t b = list.batches.size(); b-- > 0;) {
    if (Covers(list, list.batches[b])) return b;
  }
  return 0;
}

std::vector<Triangle> TrianglesOf(const DrawList& list) {
  std::vector<Triangle> triangles;
  triangles.reserve(list.indices.size() / 3);
  for (const DrawList::Batch& batch : list.batches | std::views::drop(FirstShown(list))) {
    for (uint32_t i = 0; i + 2 < batch.indexCount; i += 3) {
      const uint32_t* index = &list.indices[batch.firstIndex + i];
      triangles.push_back(
          {batch.texture, &list.vertices[index[0]], &list.vertices[index[1]], &list.vertices[index[2]]});
    }
  }
  return triangles;
}

bool SameVertex(const Vertex* a, const Vertex* b) { return std::memcmp(a, b, sizeof(Vertex)) == 0; }

// Where two lists of one screen may differ. A pixel that no triangle which differs between them touches, in either,
// is covered by the same triangles in the same order, and so is the same. What a cover of the whole screen hides
// counts for nothing, so that a still page over a moving one is still.
std::vector<SDL_Rect> ChangedRegions(const DrawList& before, const DrawList& after) {
  const int width = after.width, height = after.height;
  const std::vector<Triangle> old = TrianglesOf(before), now = TrianglesOf(after);
  std::vector<SDL_Rect> regions;
  const auto add = [&](const Triangle& t) { AddRegion(regions, Around(*t.a, *t.b, *t.c, width, height)); };
  for (size_t k = 0; k < std::max(old.size(), now.size()); ++k) {
    if (k < old.size() && k < now.size() && old[k].texture == now[k].texture && SameVertex(old[k].a, now[k].a) &&
        SameVertex(old[k].b, now[k].b) && SameVertex(old[k].c, now[k].c)) {
      continue;
    }
    if (k < old.size()) add(old[k]);
    if (k < now.size()) add(now[k]);
  }
  return regions;
}

bool Reaches(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c, const SDL_Rect& region) {
  const auto [left, right] = std::minmax({a.x, b.x, c.x});
  const auto [top, bottom] = std::minmax({a.y, b.y, c.y});
  if (!std::isfinite(left + right + top + bottom)) return true;  // for SDL to judge
  return right >= float(region.x) - 1 && left <= float(region.x + region.w) + 1 && bottom >= float(region.y) - 1 &&
         top <= float(region.y + region.h) + 1;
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
  if (picture_) SDL_DestroyTexture(picture_);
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
  const bool wholly = !KeepsPicture(list.width, list.height) || std::exchange(pictureLost_, false);
  const std::vector<SDL_Rect> changed =
      wholly ? std::vector<SDL_Rect>{{0, 0, list.width, list.height}} : ChangedRegions(last_, list);
  drewNew_ = !changed.empty();
  if (!drewNew_) return;

  // SDL checks every vertex that it is given, so each batch gets only its own.
  std::vector<SDL_Vertex> corners;
  std::vector<size_t> firsts;  // of each batch's corners, and the end
  for (const DrawList::Batch& batch : list.batches) {
    firsts.push_back(corners.size());
    const auto corner = [&](uint32_t i) {
      const Vertex& v = list.vertices[list.indices[batch.firstIndex + i]];
      return SDL_Vertex{{v.x, v.y}, {v.tint.r, v.tint.g, v.tint.b, v.tint.a}, {v.u, v.v}};
    };
    for (uint32_t i = 0; i + 2 < batch.indexCount; i += 3) {
      AddTriangle(corners, corner(i), corner(i + 1), corner(i + 2), largestTriangle_);
    }
  }
  firsts.push_back(corners.size());

  SDL_SetRenderTarget(renderer_, picture_);
  for (const SDL_Rect& region : changed) DrawWithin(list, corners, firsts, region);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
  last_.width = list.width;
  last_.height = list.height;
  last_.vertices = list.vertices;
  last_.indices = list.indices;
  last_.batches = list.batches;
}

// A picture the size of the screen, kept from the last frame, or a new one, empty, to be drawn whole.
bool WindowPainter::KeepsPicture(int width, int height) {
  if (picture_ && width == pictureWidth_ && height == pictureHeight_) return true;
  if (picture_) SDL_DestroyTexture(picture_);
  picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, std::max(width, 1),
                               std::max(height, 1));
  pictureWidth_ = width;
  pictureHeight_ = height;
  if (picture_) {
    SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(picture_, SDL_ScaleModeNearest);
  }
  return false;
}

// Clears the region to black and blends over it every triangle that reaches into it, clipped to it.
void WindowPainter::DrawWithin(const DrawList& list, const std::vector<SDL_Vertex>& corners,
                               const std::vector<size_t>& firsts, const SDL_Rect& region) {
  SDL_RenderSetClipRect(renderer_, &region);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderFillRect(renderer_, &region);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  std::vector<SDL_Vertex> reaching;
  for (size_t b = FirstShown(list); b < list.batches.size(); ++b) {
    const auto found = textures_.find(list.batches[b].texture);
    if (list.batches[b].texture != kNoTexture && found == textures_.end()) continue;
    SDL_Texture* texture = found != textures_.end() ? found->second : nullptr;
    reaching.clear();
    for (size_t i = firsts[b]; i + 2 < firsts[b + 1]; i += 3) {
      if (!Reaches(corners[i].position, corners[i + 1].position, corners[i + 2].position, region)) continue;
      if (trianglesApart_) {
        SDL_RenderGeometry(renderer_, texture, &corners[i], 3, nullptr, 0);
      } else {
        reaching.insert(reaching.end(), corners.begin() + ptrdiff_t(i), corners.begin() + ptrdiff_t(i) + 3);
      }
    }
    if (!reaching.empty()) {
      SDL_RenderGeometry(renderer_, texture, reaching.data(), static_cast<int>(reaching.size()), nullptr, 0);
    }
  }
}

}  // namespace potluck
