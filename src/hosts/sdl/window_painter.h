#pragma once

#include <limits>
#include <map>

#include "hosts/sdl/sdl_painter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace potluck {

// Draws with a window's renderer, which must outlive it. Presenting the frame is left to the window's owner.
class WindowPainter : public SdlPainter {
 public:
  explicit WindowPainter(SDL_Renderer* renderer);
  ~WindowPainter() override;

  void Release(TextureId texture) override;
  // Leaves the renderer's picture as it is when the list is the one drawn last, so that a still screen costs no
  // drawing; `drewNew` tells whether there is a new picture to present.
  void Draw(const DrawList& list) override;
  bool drewNew() const { return drewNew_; }
  void PictureLost() { pictureLost_ = true; }  // the window was exposed or resized: draw in full next time

 private:
  void Keep(TextureId id, Bitmap bitmap) override;

  SDL_Renderer* renderer_;
  std::map<TextureId, SDL_Texture*> textures_;
  float largestTriangle_ = std::numeric_limits<float>::infinity();  // pixels across; larger ones are drawn in parts
  bool trianglesApart_ = false;                                     // each in a call of its own
  bool pictureLost_ = true;
  bool drewNew_ = false;
};

}  // namespace potluck
