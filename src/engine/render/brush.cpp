/*
 * Turns textured quads and grids into vertices and indices in pixels, batched by texture, and
 * hands them to the painter once a frame. Calls go BeginFrame, then MoveTo before whatever it
 * places, with KeepWithin after it, and EndFrame last. A small grid wholly in view is written
 * straight out; others are cut cell by cell against the kept sides and the clip. The last frame's
 * lists stay readable in last_, so that a cut grid or a whole drawing with an unchanged key is
 * copied from there instead of being worked out again.
 */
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

  // Drops what lies behind the side, keeping the order of the corners. A depth is the dot product
  // with the side's normal; zero counts as inside, so an outline that only touches the side
  // survives.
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
    // One step may add two corners, a kept one and a crossing, so the loop goes on only while two
    // places are free.
    for (size_t i = 0; i < had && count + 2 <= corners.size(); ++i) {
      const size_t next = (i + 1) % had;
      const Corner &from = before[i], &to = before[next];
      if (depths[i] >= 0) corners[count++] = from;
      if ((depths[i] >= 0) == (depths[next] >= 0)) continue;
      // The signs differ here, so the divisor is never zero. Depths of 3 and -1 cross at t = 0.75;
      // as t is a ratio, the normal need not have length 1.
      const float t = depths[i] / (depths[i] - depths[next]);
      corners[count++] = {Lerp(from.place, to.place, t), Lerp(from.texture, to.texture, t)};
    }
  }

  std::array<Corner, 16> corners;
  size_t count = 0;
};

// The normals point inward, so that a depth is positive inside the rectangle.
std::array<Brush::HalfPlane, 4> SidesOf(const Rect& rect) {
  return {{{rect.min, {1, 0}}, {rect.min, {0, 1}}, {rect.max, {-1, 0}}, {rect.max, {0, -1}}}};
}

Rgba ToRgba(Color color) {
  // Adding 0.5 rounds to the nearest byte instead of down: 0.5 gives 128.
  const auto byte = [](float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// The power of two that serves for a scale: a texture is magnified by a quarter at most.
float Octave(float squaredScale) {
  // Compares squares and so needs no root. A scale of 1.2 squares to 1.44, within 1.5625, and gets
  // 1; a scale of 1.3 squares to 1.69 and gets 2. Results run from 0.25 to 4.
  float octave = 0.25f;
  while (octave < 4 && squaredScale > octave * octave * 1.25f * 1.25f) octave *= 2;
  return octave;
}

constexpr size_t kMostLines = 4;  // of a grid, each way

// The corners of a grid's cells, two triangles a cell, as offsets from its first vertex.
struct CellCorners {
  static constexpr size_t kMost = 6 * (kMostLines - 1) * (kMostLines - 1);
  std::array<uint32_t, kMost> offsets;
  size_t count = 0;
};

// The patterns are built once, at the first call, and looked up after that. Both arguments must be
// at most kMostLines, which Grid ensures. A grid of 2 by 2 lines gives 0, 1, 3, 0, 3, 2.
const CellCorners& CellCornersOf(size_t width, size_t height) {
  static const auto patterns = [] {
    std::array<std::array<CellCorners, kMostLines + 1>, kMostLines + 1> all{};
    for (uint32_t stride = 1; stride <= kMostLines; ++stride) {
      for (uint32_t lines = 1; lines <= kMostLines; ++lines) {
        CellCorners& made = all[stride][lines];
        for (uint32_t y = 0; y + 1 < lines; ++y) {
          for (uint32_t x = 0; x + 1 < stride; ++x) {
            for (uint32_t corner : {0u, 1u, stride + 1, 0u, stride + 1, stride}) {
              made.offsets[made.count++] = y * stride + x + corner;
            }
          }
        }
      }
    }
    return all;
  }();
  return patterns[width][height];
}

template <class Item>
bool SameBytes(const std::vector<Item>& a, const std::vector<Item>& b) {
  // The test for empty keeps memcmp from being handed the null pointer that an empty vector may
  // return.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Item)) == 0);
}

}  // namespace

Brush::Brush(Painter& painter) : textures(painter), painter_(painter) {
  // Each brush gets its own number, so that DrawAgain can tell a repeat recorded by another brush,
  // whose last frame holds other triangles.
  static uint64_t brushes = 0;
  number_ = ++brushes;
}

// Relies on the EndFrame before it having trimmed the lists: after the swap, last_ is exactly what
// was drawn. The list swapped in still holds old vertices and indices, and only the two counts
// tell what belongs to this frame.
void Brush::BeginFrame() {
  ++frame_;
  std::swap(list_, last_);  // so that the buffers that the last frame grew serve again
  std::swap(cuts_, lastCuts_);
  std::swap(cutKeys_, lastCutKeys_);
  cuts_.clear();
  cutKeys_.clear();
  const Vec2 pixels = Screen::PixelSize();
  list_.width = RoundToInt(pixels.x);
  list_.height = RoundToInt(pixels.y);
  vertexCount_ = indexCount_ = 0;  // the lists keep their size until the frame ends
  list_.batches.clear();
  // Pixels count downward while the world's y goes up, hence the negative scale and the offset by
  // the height. With a scale of 2 and a height of 1080, y = 100 lands at 1080 - 200 = 880.
  worldToPixels_ = {{Screen::Scale(), 0}, {0, -Screen::Scale()}, {0, pixels.y}};
  textureLimit_ = Screen::TextureLimit();
  textures.BeginFrame();
}

void Brush::EndFrame() {
  // Trimming must come before the comparison and the drawing, or leftovers beyond the counts would
  // take part in both.
  list_.vertices.resize(vertexCount_);
  list_.indices.resize(indexCount_);
  list_.sameAsLast = list_.width == last_.width && list_.height == last_.height &&
                     SameBytes(list_.vertices, last_.vertices) && SameBytes(list_.indices, last_.indices) &&
                     SameBytes(list_.batches, last_.batches);
  painter_.Draw(list_);
  textures.EndFrame();
}

void Brush::MoveTo(const Affine& toWorld, const Affine& restToWorld, const Rect& clip, Color tint) {
  toPixels_ = worldToPixels_ * toWorld;
  // The y axis flips on the way to pixels, so the world's upper left corner becomes the minimum of
  // the clip.
  clip_ = {worldToPixels_({clip.min.x, clip.max.y}), worldToPixels_({clip.max.x, clip.min.y})};
  tint_ = tint;
  // The octave follows from the rest placement alone, so a change that is only in toWorld leaves
  // pixelsPerUnit_ as it is.
  pixelsPerUnit_ =
      worldToPixels_.xAxis.x * Octave(std::max(restToWorld.xAxis.sqrMagnitude(), restToWorld.yAxis.sqrMagnitude()));
  // Kept sides are in the units of the current placement and mean nothing under another, so each
  // move starts without them.
  kept.clear();
}

void Brush::KeepWithin(const Rect& rect) {
  for (const HalfPlane& side : SidesOf(rect)) kept.push_back(side);
}

void Brush::Quad(const Texture& texture, const Rect& rect, Color color) {
  const GridLine columns[] = {{rect.min.x, 0}, {rect.max.x, 1}};
  // The texture's v runs against y: 1 at the lower edge and 0 at the upper.
  const GridLine rows[] = {{rect.min.y, 1}, {rect.max.y, 0}};
  Grid(texture.id, columns, rows, color);
}

void Brush::Grid(TextureId texture, std::span<const GridLine> columns, std::span<const GridLine> rows, Color color) {
  const Rgba tint = ToRgba(color * tint_);
  // Takes the first and last lines as the outer edges, so both spans must hold at least one line
  // and be in order.
  const Rect bounds =
      toPixels_.Bounds({{columns.front().place, rows.front().place}, {columns.back().place, rows.back().place}});
  const Rect shown = bounds.Intersection(clip_);
  if (tint.a == 0 || shown.empty()) return;

  const size_t firstIndex = indexCount_;
  // The direct way does no cutting, so it is only for grids that lie wholly in the clip, have no
  // kept sides and are small enough for a stored pattern.
  if (shown != bounds || !kept.empty() || columns.size() > kMostLines || rows.size() > kMostLines) {
    AddCutGrid(texture, columns, rows, tint);
    return ExtendBatch(texture, firstIndex);
  }

  // Each vertex sums its column's and its row's part of the placement, in the order that the placement's own
  // product takes, so that it lands where that would put it to the bit.
  const size_t width = columns.size(), height = rows.size();
  std::array<Vec2, kMostLines> across;
  for (size_t x = 0; x < width; ++x) across[x] = toPixels_.xAxis * columns[x].place;
  const auto first = static_cast<uint32_t>(vertexCount_);
  Vertex* vertex = AddVertices(width * height);
  for (const GridLine& row : rows) {
    const Vec2 up = toPixels_.yAxis * row.place;
    for (size_t x = 0; x < width; ++x) {
      const Vec2 pixel = toPixels_.origin + (across[x] + up);
      *vertex++ = {pixel.x, pixel.y, tint, columns[x].texture, row.texture};
    }
  }

  const CellCorners& pattern = CellCornersOf(width, height);
  uint32_t* indices = AddIndices(pattern.count);
  for (size_t i = 0; i < pattern.count; ++i) indices[i] = first + pattern.offsets[i];
  ExtendBatch(texture, firstIndex);
}

// Most cut grids are cut as they were at the last frame, a background wider than the screen say; such a grid takes
// the last frame's triangles again. The n-th cut grid of a frame is compared with the n-th of the last, by all that
// its triangles follow from.
void Brush::AddCutGrid(TextureId texture, std::span<const GridLine> columns, std::span<const GridLine> rows,
                       Rgba tint) {
  // The key is a run of 32-bit words at the end of cutKeys_. The line counts are part of it
  // because 3 columns with 5 rows and 5 with 3 have keys of equal length.
  const size_t keyBegin = cutKeys_.size();
  const auto add = [&](auto value) {
    static_assert(sizeof(value) % sizeof(uint32_t) == 0);
    const size_t at = cutKeys_.size();
    cutKeys_.resize(at + sizeof(value) / sizeof(uint32_t));
    std::memcpy(&cutKeys_[at], &value, sizeof(value));
  };
  add(texture);
  add(tint);
  add(static_cast<uint32_t>(columns.size()));
  add(static_cast<uint32_t>(rows.size()));
  for (const GridLine& column : columns) add(column);
  for (const GridLine& row : rows) add(row);
  add(toPixels_);
  add(clip_);
  for (const HalfPlane& side : kept) add(side);

  const Cut cut{keyBegin, cutKeys_.size() - keyBegin, vertexCount_, indexCount_};
  const size_t number = cuts_.size();
  const Cut* was = number < lastCuts_.size() ? &lastCuts_[number] : nullptr;
  // Equal lengths must be checked first, since std::equal reads as many words of the old key as
  // the new one has. If the numbering has shifted since the last frame, the keys differ and the
  // grid is simply cut again.
  if (was && was->keyLength == cut.keyLength &&
      std::equal(cutKeys_.begin() + static_cast<std::ptrdiff_t>(cut.keyBegin), cutKeys_.end(),
                 lastCutKeys_.begin() + static_cast<std::ptrdiff_t>(was->keyBegin))) {
    CopyFromLast(was->firstVertex, was->vertexCount, was->firstIndex, was->indexCount);
  } else {
    for (size_t y = 1; y < rows.size(); ++y) {
      for (size_t x = 1; x < columns.size(); ++x) AddCutCell(columns[x - 1], columns[x], rows[y - 1], rows[y], tint);
    }
  }
  // Recorded after a copy as well, with this frame's positions, so that the next frame can copy in
  // its turn.
  Cut& made = cuts_.emplace_back(cut);
  made.vertexCount = vertexCount_ - cut.firstVertex;
  made.indexCount = indexCount_ - cut.firstIndex;
}

void Brush::AddCutCell(GridLine left, GridLine right, GridLine bottom, GridLine top, Rgba tint) {
  Polygon cell;
  for (const auto& [x, y] : {std::pair{left, bottom}, {right, bottom}, {right, top}, {left, top}}) {
    cell.corners[cell.count++] = {{x.place, y.place}, {x.texture, y.texture}};
  }
  // Kept sides are cut in the grid's own units and the clip in pixels, so the corners are placed
  // between the two loops.
  for (const HalfPlane& side : kept) cell.Keep(side);
  for (size_t i = 0; i < cell.count; ++i) cell.corners[i].place = toPixels_(cell.corners[i].place);
  for (const HalfPlane& side : SidesOf(clip_)) cell.Keep(side);

  const auto first = static_cast<uint32_t>(vertexCount_);
  Vertex* vertex = AddVertices(cell.count);
  for (uint32_t i = 0; i < cell.count; ++i) {
    const auto& [pixel, texture] = cell.corners[i];
    vertex[i] = {pixel.x, pixel.y, tint, texture.x, texture.y};
  }
  if (cell.count < 3) return;
  // A fan from the first corner covers a convex outline: 5 corners give 3 triangles, 9 indices.
  uint32_t* index = AddIndices(3 * (cell.count - 2));
  for (uint32_t i = 2; i < cell.count; ++i) {
    *index++ = first;
    *index++ = first + i - 1;
    *index++ = first + i;
  }
}

namespace {

// Room at the ends of this frame's lists, which are cut to what they hold only when the frame ends: enlarging a
// list of vertices sets each new one.
template <class Item>
Item* Extend(std::vector<Item>& items, size_t& count, size_t added) {
  // At least doubling keeps reallocations rare. A resize moves the items, so a returned pointer
  // holds only until the same list is extended again.
  if (count + added > items.size()) items.resize(std::max(count + added, 2 * items.size()));
  Item* room = items.data() + count;
  count += added;
  return room;
}

}  // namespace

Vertex* Brush::AddVertices(size_t count) { return Extend(list_.vertices, vertexCount_, count); }
uint32_t* Brush::AddIndices(size_t count) { return Extend(list_.indices, indexCount_, count); }

// Triangles of the last frame again, their indices moved along with their vertices.
void Brush::CopyFromLast(size_t firstVertex, size_t vertexCount, size_t firstIndex, size_t indexCount) {
  // The shift may wrap below zero and still come out right: from vertex 30 to 10 it is 2^32 - 20,
  // and index 35 plus that wraps to 15.
  const auto shift = static_cast<uint32_t>(vertexCount_ - firstVertex);
  if (vertexCount) std::memcpy(AddVertices(vertexCount), &last_.vertices[firstVertex], vertexCount * sizeof(Vertex));
  uint32_t* to = AddIndices(indexCount);
  const uint32_t* from = last_.indices.data() + firstIndex;
  for (size_t i = 0; i < indexCount; ++i) to[i] = from[i] + shift;
}

// Called after the indices are added; `firstIndex` is the count from before. While a repeat is
// being recorded, its own batches grow too, with a start of 0, since DrawAgain works out the
// starts when it replays them.
void Brush::ExtendBatch(TextureId texture, size_t firstIndex) {
  const auto added = static_cast<uint32_t>(indexCount_ - firstIndex);
  if (added == 0) return;
  AddToBatch(texture, firstIndex, added);
  if (!recording_) return;
  std::vector<DrawList::Batch>& batches = recording_->batches_;
  if (batches.empty() || batches.back().texture != texture) batches.push_back({texture, 0, 0});
  batches.back().indexCount += added;
}

void Brush::AddToBatch(TextureId texture, size_t firstIndex, uint32_t indexCount) {
  // Only the newest batch can grow, because a batch is one unbroken run of indices.
  if (list_.batches.empty() || list_.batches.back().texture != texture) {
    list_.batches.push_back({texture, static_cast<uint32_t>(firstIndex), 0});
  }
  list_.batches.back().indexCount += indexCount;
}

// True means that the drawing is already in this frame's lists. After false the caller must draw
// it and then call Recorded, and `repeat` must stay in place until then, as the brush holds
// pointers into it. `look` must cover whatever else the drawing depends on.
bool Brush::DrawAgain(Repeat& repeat, std::span<const std::byte> look) {
  struct Placing {
    Affine toPixels;
    Rect clip;
    Color tint;
    float pixelsPerUnit;
    int32_t width, height, textureLimit;
  };
  // 18 words is the sum of the members, so this proves that there is no padding, whose bytes could
  // differ between equal placings.
  static_assert(sizeof(Placing) == 18 * sizeof(uint32_t));
  const Placing placing{toPixels_, clip_, tint_, pixelsPerUnit_, list_.width, list_.height, textureLimit_};
  const std::span<const std::byte> parts[] = {std::as_bytes(std::span(&placing, 1)), std::as_bytes(std::span(kept)),
                                              look};
  const auto sameKey = [&] {
    if (repeat.key_.size() != parts[0].size() + parts[1].size() + parts[2].size()) return false;
    const std::byte* at = repeat.key_.data();
    for (const auto& part : parts) {
      if (!part.empty() && std::memcmp(at, part.data(), part.size()) != 0) return false;
      at += part.size();
    }
    return true;
  };
  // The positions in `repeat` refer to last_, so it must have been drawn in the very last frame.
  // The textures come at the end, so that Use is called only once all else matches; a false from
  // it has the drawing recorded again.
  const bool same = repeat.brush_ == number_ && repeat.frame_ == frame_ - 1 && sameKey() &&
                    repeat.firstVertex_ + repeat.vertexCount_ <= last_.vertices.size() &&
                    repeat.firstIndex_ + repeat.indexCount_ <= last_.indices.size() &&
                    std::ranges::all_of(repeat.textures_, [&](const auto& texture) { return textures.Use(texture); });
  repeat.brush_ = number_;
  repeat.frame_ = frame_;
  const size_t firstVertex = vertexCount_, firstIndex = indexCount_;
  if (!same) {
    repeat.key_.clear();
    for (const auto& part : parts) repeat.key_.insert(repeat.key_.end(), part.begin(), part.end());
    repeat.firstVertex_ = firstVertex;
    repeat.firstIndex_ = firstIndex;
    repeat.batches_.clear();
    repeat.textures_.clear();
    recording_ = &repeat;
    textures.uses = &repeat.textures_;
    return false;
  }

  CopyFromLast(repeat.firstVertex_, repeat.vertexCount_, repeat.firstIndex_, repeat.indexCount_);
  size_t at = firstIndex;
  for (const DrawList::Batch& batch : repeat.batches_) {
    AddToBatch(batch.texture, at, batch.indexCount);
    at += batch.indexCount;
  }
  // Must wait until CopyFromLast has used the old positions; from here on they point into this
  // frame, ready for the next.
  repeat.firstVertex_ = firstVertex;
  repeat.firstIndex_ = firstIndex;
  return true;
}

// Closes the recording by measuring how far the lists have grown. After a replay it does nothing,
// since DrawAgain sets recording_ only when it returns false.
void Brush::Recorded(Repeat& repeat) {
  if (recording_ != &repeat) return;
  repeat.vertexCount_ = vertexCount_ - repeat.firstVertex_;
  repeat.indexCount_ = indexCount_ - repeat.firstIndex_;
  recording_ = nullptr;
  textures.uses = nullptr;
}

}  // namespace potluck
