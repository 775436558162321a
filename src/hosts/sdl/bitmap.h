#pragma once

#include <vector>

#include "engine/render/painter.h"

namespace potluck {

// Pixels in memory, row by row from the top.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<Rgba> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Rgba fill)
      : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

  Rgba& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Rgba& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace potluck
