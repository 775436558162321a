#pragma once

#include <limits>
#include <map>
#include <vector>

#include "hosts/sdl/sdl_painter.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Vertex;

namespace potluck {

// Draws with a window's renderer, which must outlive it. Presenting the frame is left to the window's owner.
class WindowPainter : public SdlPainter {
 public:
  explicit WindowPainter(SDL_Renderer* renderer);
  ~WindowPainter() override;

  void Release(TextureId texture) override;
  // Draws again only where the picture changed from the list drawn last, into a picture kept between frames, and
  // copies that to the renderer's; a still screen costs no drawing. `drewNew` tells whether there is a new picture
  // to present. A page whose only motion is a small ambient loop so costs a sliver of the window a frame, not many
  // layers of all of it, which a renderer without a graphics card spends most of a core on.
  void Draw(const DrawList& list) override;
  bool drewNew() const { return drewNew_; }
  void PictureLost() { pictureLost_ = true; }  // the window was exposed or resized: draw in full next time

 private:
  void Keep(TextureId id, Bitmap bitmap) override;
  bool KeepsPicture(int width, int height);
  void DrawWithin(const DrawList& list, const std::vector<SDL_Vertex>& corners, const std::vector<size_t>& firsts,
                  const SDL_Rect& region);

  SDL_Renderer* renderer_;
  std::map<TextureId, SDL_Texture*> textures_;
  float largestTriangle_ = std::numeric_limits<float>::infinity();  // pixels across; larger ones are drawn in parts
  bool trianglesApart_ = false;                                     // each in a call of its own
  bool pictureLost_ = true;
  bool drewNew_ = false;
  SDL_Texture* picture_ = nullptr;  // what is on screen, as drawn last
  int pictureWidth_ = 0, pictureHeight_ = 0;
  DrawList last_;  // the triangles of that picture
};

}  // namespace potluck
