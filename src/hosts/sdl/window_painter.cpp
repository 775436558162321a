#include "hosts/sdl/window_painter.h"

#include <SDL.h>

#include <utility>

namespace potluck {

WindowPainter::~WindowPainter() {
  for (const auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
}

void WindowPainter::Keep(TextureId id, Bitmap bitmap) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
  if (!texture) return;
  SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  textures_[id] = texture;
}

void WindowPainter::Release(TextureId texture) {
  if (const auto entry = textures_.extract(texture)) SDL_DestroyTexture(entry.mapped());
}

void WindowPainter::Draw(const DrawList& list) {
  drewNew_ = std::exchange(pictureLost_, false) || !list.sameAsLast;
  if (!drewNew_) return;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  // SDL checks every vertex that it is given, so each batch gets only its own.
  std::vector<SDL_Vertex> corners;
  for (const DrawList::Batch& batch : list.batches) {
    const auto found = textures_.find(batch.texture);
    if (batch.texture != kNoTexture && found == textures_.end()) continue;
    corners.clear();
    for (uint32_t i = 0; i < batch.indexCount; ++i) {
      const Vertex& v = list.vertices[list.indices[batch.firstIndex + i]];
      corners.push_back({{v.x, v.y}, {v.tint.r, v.tint.g, v.tint.b, v.tint.a}, {v.u, v.v}});
    }
    SDL_RenderGeometry(renderer_, found != textures_.end() ? found->second : nullptr, corners.data(),
                       static_cast<int>(corners.size()), nullptr, 0);
  }
}

}  // namespace potluck
