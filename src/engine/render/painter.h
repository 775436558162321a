#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace potluck {

// Names a texture of a painter. kNoTexture draws as plain white.
using TextureId = uint32_t;
inline constexpr TextureId kNoTexture = 0;

struct Texture {
  TextureId id = kNoTexture;
  int width = 0, height = 0;  // pixels
  // For text: where its baseline starts, in pixels from the top left corner.
  float originX = 0, originY = 0;
};

struct Rgba {
  uint8_t r = 255, g = 255, b = 255, a = 255;  // not premultiplied
};

struct Vertex {
  float x, y;  // pixels from the top left corner of the screen
  Rgba tint;   // multiplies the texture; the same at the three corners of a triangle
  float u, v;  // 0 to 1 from the top left corner of the texture
};

// One frame's triangles, back to front. They are already clipped, and may wind either way. The vertices of a batch
// run from the one that its first index names to the one that the next batch's first index names.
struct DrawList {
  struct Batch {
    TextureId texture;
    uint32_t firstIndex, indexCount;
  };

  int width = 0, height = 0;  // pixels of the screen
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Batch> batches;
  bool sameAsLast = false;  // the same triangles as the last list of the same device's drawing
};

// What a host does for the engine's drawing. The engine caches the textures and releases those it no longer shows, so
// a painter only makes, keeps and draws them. It may serve several devices, and must outlive them.
class Painter {
 public:
  virtual ~Painter() = default;

  // The width of one line of UTF-8 text, at a font size of 1.
  virtual float MeasureText(std::string_view text) = 0;

  // One line in white, `size` pixels to the em, its glyphs swollen all round by `grow` pixels (for outlines).
  virtual Texture RasterizeText(std::string_view text, float size, float grow) = 0;
  // An SVG document whose root gives this same width and height. No texture when it cannot be read.
  virtual Texture RasterizeSvg(std::string_view svg, int width, int height) = 0;
  virtual void Release(TextureId texture) = 0;

  // Clears the screen to black and blends the triangles over it, sampling linearly and clamping at the edges.
  virtual void Draw(const DrawList& list) = 0;
};

}  // namespace potluck
