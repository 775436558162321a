#include "engine/render/brush.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/core/screen.h"

namespace potluck {
namespace {

// A convex outline. Each cut adds one corner at most.
struct Polygon {
  struct Corner {
    Vec2 place, texture;
  };

  void Keep(const Brush::HalfPlane& side) {
    std::array<float, 16> depths;
    bool allKept = true;
    for (size_t i = 0; i < count; ++i) {
      const Vec2 product = (corners[i].place - side.point) * side.normal;
      depths[i] = product.x + product.y;
      allKept = allKept && depths[i] >= 0;
    }
    if (allKept && count < corners.size()) return;  // as the cut would leave it, most cells and most sides
    std::array<Corner, 16> before;
    const size_t had = count;
    std::copy_n(corners.begin(), had, before.begin());
    count = 0;
    for (size_t i = 0; i < had && count + 2 <= corners.size(); ++i) {
      const size_t next = (i + 1) % had;
      const Corner &from = before[i], &to = before[next];
      if (depths[i] >= 0) corners[count++] = from;
      if ((depths[i] >= 0) == (depths[next] >= 0)) continue;
      const float t = depths[i] / (depths[i] - depths[next]);
      corners[count++] = {Lerp(from.place, to.place, t), Lerp(from.texture, to.texture, t)};
    }
  }

  std::array<Corner, 16> corners;
  size_t count = 0;
};

std::array<Brush::HalfPlane, 4> SidesOf(const Rect& rect) {
  return {{{rect.min, {1, 0}}, {rect.min, {0, 1}}, {rect.max, {-1, 0}}, {rect.max, {0, -1}}}};
}

Rgba ToRgba(Color color) {
  const auto byte = [](float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// The power of two that serves for a scale: a texture is magnified by a quarter at most.
float Octave(float squaredScale) {
  float octave = 0.25f;
  while (octave < 4 && squaredScale > octave * octave * 1.25f * 1.25f) octave *= 2;
  return octave;
}

template <class Item>
bool SameBytes(const std::vector<Item>& a, const std::vector<Item>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Item)) == 0);
}

}  // namespace

void Brush::BeginFrame() {
  std::swap(list_, last_);  // so that the buffers that the last frame grew serve again
  const Vec2 pixels = Screen::PixelSize();
  list_.width = RoundToInt(pixels.x);
  list_.height = RoundToInt(pixels.y);
  list_.vertices.clear();
  list_.indices.clear();
  list_.batches.clear();
  worldToPixels_ = {{Screen::Scale(), 0}, {0, -Screen::Scale()}, {0, pixels.y}};
}

void Brush::EndFrame() {
  list_.sameAsLast = list_.width == last_.width && list_.height == last_.height &&
                     SameBytes(list_.vertices, last_.vertices) && SameBytes(list_.indices, last_.indices) &&
                     SameBytes(list_.batches, last_.batches);
  painter_.Draw(list_);
  textures.EndFrame();
}

void Brush::MoveTo(const Affine& toWorld, const Affine& restToWorld, const Rect& clip, Color tint) {
  toPixels_ = worldToPixels_ * toWorld;
  clip_ = {worldToPixels_({clip.min.x, clip.max.y}), worldToPixels_({clip.max.x, clip.min.y})};
  tint_ = tint;
  pixelsPerUnit_ =
      worldToPixels_.xAxis.x * Octave(std::max(restToWorld.xAxis.sqrMagnitude(), restToWorld.yAxis.sqrMagnitude()));
  kept.clear();
}

void Brush::KeepWithin(const Rect& rect) {
  for (const HalfPlane& side : SidesOf(rect)) kept.push_back(side);
}

void Brush::Quad(const Texture& texture, const Rect& rect, Color color) {
  const GridLine columns[] = {{rect.min.x, 0}, {rect.max.x, 1}};
  const GridLine rows[] = {{rect.min.y, 1}, {rect.max.y, 0}};
  Grid(texture.id, columns, rows, color);
}

void Brush::Grid(TextureId texture, std::span<const GridLine> columns, std::span<const GridLine> rows, Color color) {
  const Rgba tint = ToRgba(color * tint_);
  const Rect bounds =
      toPixels_.Bounds({{columns.front().place, rows.front().place}, {columns.back().place, rows.back().place}});
  const Rect shown = bounds.Intersection(clip_);
  if (tint.a == 0 || shown.empty()) return;

  const size_t firstIndex = list_.indices.size();
  if (shown != bounds || !kept.empty()) {
    for (size_t y = 1; y < rows.size(); ++y) {
      for (size_t x = 1; x < columns.size(); ++x) AddCutCell(columns[x - 1], columns[x], rows[y - 1], rows[y], tint);
    }
    return ExtendBatch(texture, firstIndex);
  }

  const auto first = static_cast<uint32_t>(list_.vertices.size());
  const auto stride = static_cast<uint32_t>(columns.size());
  for (const GridLine& row : rows) {
    for (const GridLine& column : columns) list_.vertices.push_back(VertexAt(column, row, tint));
  }
  list_.indices.resize(firstIndex + 6 * (rows.size() - 1) * (stride - 1));
  uint32_t* index = &list_.indices[firstIndex];
  for (uint32_t y = 0; y + 1 < rows.size(); ++y) {
    for (uint32_t x = 0; x + 1 < stride; ++x) {
      for (uint32_t corner : {0u, 1u, stride + 1, 0u, stride + 1, stride}) *index++ = first + y * stride + x + corner;
    }
  }
  ExtendBatch(texture, firstIndex);
}

Vertex Brush::VertexAt(GridLine column, GridLine row, Rgba tint) const {
  const Vec2 pixel = toPixels_({column.place, row.place});
  return {pixel.x, pixel.y, tint, column.texture, row.texture};
}

void Brush::AddCutCell(GridLine left, GridLine right, GridLine bottom, GridLine top, Rgba tint) {
  Polygon cell;
  for (const auto& [x, y] : {std::pair{left, bottom}, {right, bottom}, {right, top}, {left, top}}) {
    cell.corners[cell.count++] = {{x.place, y.place}, {x.texture, y.texture}};
  }
  for (const HalfPlane& side : kept) cell.Keep(side);
  for (size_t i = 0; i < cell.count; ++i) cell.corners[i].place = toPixels_(cell.corners[i].place);
  for (const HalfPlane& side : SidesOf(clip_)) cell.Keep(side);

  const auto first = static_cast<uint32_t>(list_.vertices.size());
  for (uint32_t i = 0; i < cell.count; ++i) {
    const auto& [pixel, texture] = cell.corners[i];
    list_.vertices.push_back({pixel.x, pixel.y, tint, texture.x, texture.y});
  }
  for (uint32_t i = 2; i < cell.count; ++i) {
    list_.indices.push_back(first);
    list_.indices.push_back(first + i - 1);
    list_.indices.push_back(first + i);
  }
}

void Brush::ExtendBatch(TextureId texture, size_t firstIndex) {
  const auto added = static_cast<uint32_t>(list_.indices.size() - firstIndex);
  if (added == 0) return;
  if (list_.batches.empty() || list_.batches.back().texture != texture) {
    list_.batches.push_back({texture, static_cast<uint32_t>(firstIndex), 0});
  }
  list_.batches.back().indexCount += added;
}

}  // namespace potluck
