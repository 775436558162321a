#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/painter.h"
#include "engine/render/texture_cache.h"

namespace potluck {

// Turns rectangles in an object's own coordinates into the clipped and batched triangles of a frame.
class Brush {
 public:
  // A line of a grid: where it lies in the object, and in the texture.
  struct GridLine {
    float place, texture;
  };
  // The side of a line that its normal points to.
  struct HalfPlane {
    Vec2 point, normal;
  };

  // What one graphic drew at a frame, so that at the next it draws the same again without working it out when all
  // that its triangles follow from is as it was: its placement, the screen, the textures and its own look.
  class Repeat {
   private:
    friend class Brush;
    uint64_t brush_ = 0;  // the brush's number
    int64_t frame_ = -1;
    size_t firstVertex_ = 0, vertexCount_ = 0, firstIndex_ = 0, indexCount_ = 0;
    std::vector<std::byte> key_;
    std::vector<DrawList::Batch> batches_;  // the textures in turn, with their index counts
    std::vector<TextureCache::Handle> textures_;
  };

  explicit Brush(Painter& painter);

  void BeginFrame();
  void EndFrame();  // has the painter draw it

  // Takes up an object; `clip` is in world units. Its graphics are rasterised for the scale of `restToWorld`, where
  // an animation that grows the object in or shrinks it away has not shrunk it, so that they are rasterised once.
  void MoveTo(const Affine& toWorld, const Affine& restToWorld, const Rect& clip, Color tint);
  // How finely to rasterise for it. It moves in octaves, so that a growing object needs few textures.
  float pixelsPerUnit() const { return pixelsPerUnit_; }

  void Quad(const Texture& texture, const Rect& rect, Color color);
  // Columns run left to right, rows bottom to top; four of each at most.
  void Grid(TextureId texture, std::span<const GridLine> columns, std::span<const GridLine> rows, Color color);
  void KeepWithin(const Rect& rect);

  // Draws what `repeat` holds again if it was drawn at the last frame under the same placement and from the same
  // `look` (bytes with no padding), with textures that are still there. Otherwise the graphic draws itself, between
  // this call and `Recorded`, and `repeat` takes what it drew.
  bool DrawAgain(Repeat& repeat, std::span<const std::byte> look);
  void Recorded(Repeat& repeat);

  TextureCache textures;
  std::vector<HalfPlane> kept;  // what lies outside any of these is cut away, until the next object

 private:
  // Where a cut grid's triangles lie in its frame's list, and what they follow from in its frame's keys.
  struct Cut {
    size_t keyBegin, keyLength;
    size_t firstVertex, firstIndex;
    size_t vertexCount = 0, indexCount = 0;
  };

  void AddCutGrid(TextureId texture, std::span<const GridLine> columns, std::span<const GridLine> rows, Rgba tint);
  void AddCutCell(GridLine left, GridLine right, GridLine bottom, GridLine top, Rgba tint);
  Vertex* AddVertices(size_t count);
  uint32_t* AddIndices(size_t count);
  void CopyFromLast(size_t firstVertex, size_t vertexCount, size_t firstIndex, size_t indexCount);
  void ExtendBatch(TextureId texture, size_t firstIndex);
  void AddToBatch(TextureId texture, size_t firstIndex, uint32_t indexCount);

  Painter& painter_;
  DrawList list_, last_;                     // this frame's and the last one's
  size_t vertexCount_ = 0, indexCount_ = 0;  // of this frame's
  std::vector<Cut> cuts_, lastCuts_;
  std::vector<uint32_t> cutKeys_, lastCutKeys_;
  Repeat* recording_ = nullptr;
  uint64_t number_;
  int64_t frame_ = 0;
  Affine worldToPixels_, toPixels_;
  Rect clip_;  // pixels
  Color tint_;
  float pixelsPerUnit_ = 1;
  int textureLimit_ = 0;
};

}  // namespace potluck
