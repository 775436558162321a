#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/painter.h"

namespace potluck {

struct SvgPicture;

enum class TextureKind { Picture, Text, Box };

struct CachedTexture {
  Texture texture;
  std::tuple<TextureKind, int, int, std::string> key;  // with two measures and a name, as the kind has them
  int64_t lastUsed = 0;                                // the frame
  double lastUsedAt = 0;                               // real seconds
  bool released = false;
};

// The textures that a device has had its painter make. Each request takes the asker's own handle on the texture that
// it got last time, so that an unchanged graphic needs no look-up. All measures are in pixels.
class TextureCache {
 public:
  using Handle = std::shared_ptr<CachedTexture>;

  static constexpr int kLargestSide = 4096;

  explicit TextureCache(Painter& painter) : painter_(painter) {}
  TextureCache(const TextureCache&) = delete;
  ~TextureCache();

  const Texture& OfPicture(Handle& handle, const SvgPicture& picture, int width, int height);
  const Texture& OfText(Handle& handle, std::string_view text, int size, float grow);
  // A white square with round corners, solid or (with a line width) hollow. Its corners are all but the middle two rows
  // and columns, and its outermost pixels are clear.
  const Texture& OfBox(Handle& handle, int radius, float lineWidth);

  // While set, every texture asked for is added to it.
  std::vector<Handle>* uses = nullptr;
  // Counts a texture as drawn in this frame; false if it has been released.
  bool Use(const Handle& handle);

  void BeginFrame();
  // Releases what has not been drawn for twenty seconds, or not in this frame if memory is short.
  void EndFrame();

 private:
  template <class Make>
  const Texture& Get(Handle& handle, TextureKind kind, int first, int second, std::string_view name, Make make);

  Painter& painter_;
  std::map<decltype(CachedTexture::key), Handle> textures_;
  int64_t frame_ = 0;
  double frameStart_ = 0;           // real seconds
  int largest_ = 1, halvings_ = 0;  // of a picture's side, from the screen
  double nextSweep_ = 0;            // real seconds
  int64_t pixels_ = 0;
};

// Lets go of every texture that the next drawn frame does not need.
void ReleaseUnusedTextures();

}  // namespace potluck
