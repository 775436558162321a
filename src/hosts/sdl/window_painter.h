#pragma once

#include <map>

#include "hosts/sdl/sdl_painter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace potluck {

// Draws with a window's renderer, which must outlive it. Presenting the frame is left to the window's owner.
class WindowPainter : public SdlPainter {
 public:
  explicit WindowPainter(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~WindowPainter() override;

  void Release(TextureId texture) override;
  void Draw(const DrawList& list) override;

 private:
  void Keep(TextureId id, Bitmap bitmap) override;

  SDL_Renderer* renderer_;
  std::map<TextureId, SDL_Texture*> textures_;
};

}  // namespace potluck
