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

  explicit Brush(Painter& painter) : textures(painter), painter_(painter) {}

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

  TextureCache textures;
  std::vector<HalfPlane> kept;  // what lies outside any of these is cut away, until the next object

 private:
  Vertex VertexAt(GridLine column, GridLine row, Rgba tint) const;
  void AddCutCell(GridLine left, GridLine right, GridLine bottom, GridLine top, Rgba tint);
  void ExtendBatch(TextureId texture, size_t firstIndex);

  Painter& painter_;
  DrawList list_, last_;  // this frame's and the last one's
  Affine worldToPixels_, toPixels_;
  Rect clip_;  // pixels
  Color tint_;
  float pixelsPerUnit_ = 1;
};

}  // namespace potluck
