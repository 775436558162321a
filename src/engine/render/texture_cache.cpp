/*
 * Makes textures on request, shares them between askers through a map, and releases those that
 * have gone unused. The three `Of` methods round their measures and pass them to `Get`, which
 * tries the asker's handle, then the map, and only then the painter. `BeginFrame` must come before
 * the requests, since it sets the picture limits and the time that `Use` stamps. `EndFrame` sweeps
 * by those stamps.
 */
#include "engine/render/texture_cache.h"

#include "engine/core/per_device.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/render/svg_picture.h"

namespace potluck {
namespace {

constexpr int64_t kPixelBudget = 12'000'000;  // 48 MB: a page and a match's kitchen, with room to spare
// On the clock, so that a phone that draws few frames keeps no more than one that draws many.
constexpr double kSecondsKept = 20;
constexpr double kSecondsBetweenSweeps = 1;
constexpr float kStepsPerPixel = 4;  // for line widths

PerDevice<bool> releaseWanted;

int64_t PixelsOf(const Texture& texture) { return int64_t{texture.width} * texture.height; }

std::string BoxDocument(int side, float radius, float lineWidth) {
  const float inset = 1 + lineWidth / 2;
  const std::string paint =
      lineWidth > 0 ? Format(R"(fill="none" stroke="#fff" stroke-width="{}")", lineWidth) : R"(fill="#fff")";
  return Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 {0} {0}">)"
                R"(<rect x="{1}" y="{1}" width="{2}" height="{2}" rx="{3}" {4}/></svg>)",
                side, inset, static_cast<float>(side) - 2 * inset, std::max(radius - lineWidth / 2, 0.f), paint);
}

}  // namespace

TextureCache::~TextureCache() {
  for (const auto& [key, cached] : textures_) painter_.Release(cached->texture.id);
}

template <class Make>
const Texture& TextureCache::Get(Handle& handle, TextureKind kind, int first, int second, std::string_view name,
                                 Make make) {
  // Comparing through `tie` avoids building a string for the usual case of an unchanged handle. A
  // released texture must be asked for anew even when its key still matches.
  if (!handle || handle->released || handle->key != std::tie(kind, first, second, name)) {
    const auto [entry, isNew] = textures_.try_emplace({kind, first, second, std::string(name)});
    if (isNew) {
      entry->second = std::make_shared<CachedTexture>(CachedTexture{make(), entry->first});
      pixels_ += PixelsOf(entry->second->texture);
    }
    handle = entry->second;
  }
  Use(handle);
  if (uses) uses->push_back(handle);
  return handle->texture;
}

// The handle must not be null. The frame serves the sweep when memory is short, the time the
// ordinary one.
bool TextureCache::Use(const Handle& handle) {
  if (handle->released) return false;
  handle->lastUsed = frame_;
  handle->lastUsedAt = frameStart_;
  return true;
}

const Texture& TextureCache::OfPicture(Handle& handle, const SvgPicture& picture, int width, int height) {
  // Of a picture wider than the screen's diagonal only a part is ever seen, as a turning burst behind a page is: the
  // whole is drawn at the diagonal and magnified, which costs little sharpness and a fraction of the memory.
  width = std::clamp(width >> halvings_, 1, largest_);
  height = std::clamp(height >> halvings_, 1, largest_);
  // The key has the limited sizes, so all requests beyond the limit share one texture.
  return Get(handle, TextureKind::Picture, width, height, picture.name,
             [&] { return painter_.RasterizeSvg(picture.DocumentAt(width, height), width, height); });
}

const Texture& TextureCache::OfText(Handle& handle, std::string_view text, int size, float grow) {
  // Rounds to the nearest quarter pixel: 0.3 becomes 1 step, or 0.25. The texture is made from the
  // steps and not from `grow`, so that it matches its key whoever asks first.
  const int steps = static_cast<int>(grow * kStepsPerPixel + 0.5f);
  return Get(handle, TextureKind::Text, size, steps, text, [&] {
    return painter_.RasterizeText(text, static_cast<float>(size), static_cast<float>(steps) / kStepsPerPixel);
  });
}

const Texture& TextureCache::OfBox(Handle& handle, int radius, float lineWidth) {
  // Rounds up, so that a very thin line never becomes 0 steps, which would mean a solid box.
  const int steps = lineWidth > 0 ? CeilToInt(lineWidth * kStepsPerPixel) : 0;
  return Get(handle, TextureKind::Box, radius, steps, {}, [&] {
    const float line = static_cast<float>(steps) / kStepsPerPixel;
    const int side = 2 * std::max(radius, CeilToInt(line)) + 4;
    return painter_.RasterizeSvg(BoxDocument(side, static_cast<float>(radius), line), side, side);
  });
}

void ReleaseUnusedTextures() { releaseWanted = true; }

void TextureCache::BeginFrame() {
  frameStart_ = Time::PreciseRealNow();
  // The screen's diagonal: 1080 by 1920 gives 2203.
  largest_ = std::clamp(CeilToInt(Screen::PixelSize().magnitude()), 1, kLargestSide);
  halvings_ = Screen::TextureLimit();
}

void TextureCache::EndFrame() {
  // The exchange stands first so that the request is cleared even when the budget is exceeded too;
  // otherwise it would force another strict sweep at the next frame.
  const bool thrifty = std::exchange(*releaseWanted, false) || pixels_ > kPixelBudget;
  const double now = Time::PreciseRealNow();
  if (thrifty || now >= nextSweep_) {
    nextSweep_ = now + kSecondsBetweenSweeps;
    std::erase_if(textures_, [&](const auto& entry) {
      CachedTexture& cached = *entry.second;
      if (thrifty ? cached.lastUsed == frame_ : cached.lastUsedAt >= now - kSecondsKept) return false;
      painter_.Release(cached.texture.id);
      pixels_ -= PixelsOf(cached.texture);
      // Askers may still hold this entry; the flag tells them that its texture is gone.
      return cached.released = true;
    });
  }
  // Must follow the sweep, which compares `lastUsed` with the frame that is ending.
  ++frame_;
}

}  // namespace potluck
