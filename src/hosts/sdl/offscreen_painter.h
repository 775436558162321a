#pragma once

#include <map>
#include <string>

#include "hosts/sdl/sdl_painter.h"

namespace potluck {

// Draws into memory as a graphics card would, with no display, and with the same pixels on every run.
class OffscreenPainter : public SdlPainter {
 public:
  void Release(TextureId texture) override { textures_.erase(texture); }
  void Draw(const DrawList& list) override;

  // What was drawn last.
  const Bitmap& picture() const { return picture_; }
  bool SavePng(const std::string& path);

 private:
  void Keep(TextureId id, Bitmap bitmap) override { textures_[id] = std::move(bitmap); }
  void FillTriangle(Vertex a, Vertex b, Vertex c, const Bitmap* texture);

  std::map<TextureId, Bitmap> textures_;
  Bitmap picture_;
};

}  // namespace potluck
