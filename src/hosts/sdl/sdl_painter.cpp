/*
 * Turns text and SVG documents into bitmaps in memory and hands each to the derived painter
 * through Keep, under a new id. Text passes through Fonts: Split cuts it into runs by face, Width
 * measures a run at one large size, and RasterizeText renders the runs along a common baseline,
 * thickening the whole line when asked. SVG is rewritten by WithGradientsInPercent before
 * SDL_image reads it. Measuring and rendering share one cache of open fonts, so each font is
 * fetched again just before its use.
 */
#include "hosts/sdl/sdl_painter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/strings.h"
#include "engine/text/utf8.h"
#include "hosts/native/folders.h"

namespace potluck {
namespace {

constexpr const char* kFaceFiles[] = {"Quicksand-Bold.ttf", "DejaVuSans-Bold.ttf"};
constexpr int kMeasuringSize = 1000;  // large, so that whole pixels are precise enough
constexpr size_t kMaxOpenFonts = 64;
// Cover raises alpha and leaves colour alone, so the line must be white from the start for its
// letters to be white.
constexpr Rgba kClearWhite = {255, 255, 255, 0};

// Takes over the surface, which may be null.
Bitmap ToBitmap(SDL_Surface* surface) {
  // A null surface and a failed conversion both end as an empty Bitmap, which RasterizeSvg tests
  // for. SDL_FreeSurface accepts null.
  SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  SDL_FreeSurface(surface);
  if (!rgba) return {};
  Bitmap bitmap(rgba->w, rgba->h, {});
  // SDL may pad its rows to `pitch` bytes, while the bitmap's are packed at four bytes a pixel, so
  // one plain copy of the block would not do.
  SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                    bitmap.pixels.data(), rgba->w * 4);
  SDL_FreeSurface(rgba);
  return bitmap;
}

// Keeps the larger alpha instead of adding, so overlapping glyphs or discs never overflow or
// darken their seams. Pixels outside are dropped, so callers need not clip.
void Cover(Bitmap& bitmap, int x, int y, uint8_t alpha) {
  if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) return;
  bitmap.At(x, y).a = std::max(bitmap.At(x, y).a, alpha);
}

// Stamps a soft-edged disc on every pixel of the shapes' rims. The bitmap has a clear margin wider than the radius.
Bitmap Swell(const Bitmap& shapes, float radius) {
  // Stamps go into a copy while the rim is read from the original; otherwise new pixels would
  // count as rim and the shape would go on growing.
  Bitmap swollen = shapes;
  const int reach = static_cast<int>(std::ceil(radius));
  const auto solid = [&](int x, int y) { return shapes.At(x, y).a == 255; };
  for (int y = 1; y < shapes.height - 1; ++y) {
    for (int x = 1; x < shapes.width - 1; ++x) {
      const float coverage = static_cast<float>(shapes.At(x, y).a) / 255;
      if (coverage == 0) continue;
      // A pixel with four solid neighbours is inside the shape: the copy already holds it, and the
      // discs of the rim do the widening. Skipping it saves a whole disc.
      if (solid(x, y) && solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1)) continue;
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          // A fainter rim pixel gets a smaller disc, which keeps the edge smooth. With radius 3
          // and coverage 1, a pixel 3 away gets 255; one at (3, 1), about 3.16 away, has 0.84 left
          // and gets 213.
          const float inside = radius + coverage - std::sqrt(static_cast<float>(dx * dx + dy * dy));
          if (inside > 0) Cover(swollen, x + dx, y + dy, static_cast<uint8_t>(std::min(inside, 1.f) * 255));
        }
      }
    }
  }
  return swollen;
}

// SDL's reader takes a gradient's plain numbers for lengths, where the standard means fractions of the shape.
std::string WithGradientsInPercent(std::string_view document) {
  std::string svg(document);
  // The trailing space finds opening tags that have attributes and passes over closing ones, where
  // '>' follows the name at once.
  for (size_t at = svg.find("Gradient "); at != svg.npos; at = svg.find("Gradient ", at + 1)) {
    const size_t length = svg.find('>', at) - at;
    std::string tag = svg.substr(at, length);
    if (HasText(tag, "userSpaceOnUse")) continue;
    for (const std::string_view name : {"x1", "y1", "x2", "y2", "cx", "cy", "fx", "fy", "r"}) {
      // The space before the name keeps "r" from matching the end of a longer attribute name. The
      // 3 added below counts that space, the equals sign and the opening quote.
      const size_t attribute = tag.find(Format(" {}=\"", name));
      if (attribute == tag.npos) continue;
      const size_t start = attribute + name.size() + 3;
      const std::string value = tag.substr(start, tag.find('"', start) - start);
      // For example, x2="0.25" becomes x2="25%". A value that does not parse stays as it is.
      if (const auto fraction = ParseFloat(value)) tag.replace(start, value.size(), Format("{}%", *fraction * 100));
    }
    svg.replace(at, length, tag);
  }
  return svg;
}

}  // namespace

// The game's face and its fallback, opened at the sizes in use.
class SdlPainter::Fonts {
 public:
  // A stretch of text that one face has all the glyphs of.
  struct Piece {
    int face;
    std::string text;
  };

  Fonts() { TTF_Init(); }
  ~Fonts() {
    // Fonts must be closed while SDL_ttf is still running; left to the member's own destructor,
    // they would be closed after TTF_Quit.
    open_.clear();
    TTF_Quit();
  }

  // Valid until the next call; null when the face is not installed.
  TTF_Font* Get(int face, int size) {
    if (const auto found = open_.find({face, size}); found != open_.end()) return found->second.get();
    // A full cache is emptied at once, which closes every font handed out before. That is why no
    // caller may hold a pointer across another Get.
    if (open_.size() >= kMaxOpenFonts) open_.clear();
    TTF_Font* font = TTF_OpenFont((FontFolder() / kFaceFiles[face]).c_str(), size);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    // A failed open is stored as null too, so a missing file is not looked for again at each call.
    open_[{face, size}].reset(font);
    return font;
  }

  std::vector<Piece> Split(std::string_view text) {
    std::vector<Piece> pieces;
    for (char32_t codePoint : DecodeUtf8(text)) {
      // The fallback is taken only for a character that it has and the first face lacks. One that
      // neither has stays with face 0.
      const int face = !Has(0, codePoint) && Has(1, codePoint) ? 1 : 0;
      if (pieces.empty() || pieces.back().face != face) pieces.push_back({face, ""});
      AppendUtf8(pieces.back().text, codePoint);
    }
    return pieces;
  }

  // At a font size of 1.
  float Width(const Piece& piece) {
    int width = 0;
    if (TTF_Font* font = Get(piece.face, kMeasuringSize)) TTF_SizeUTF8(font, piece.text.c_str(), &width, nullptr);
    // A piece 1500 pixels wide at the measuring size gives 1.5, so 30 pixels at size 20. A face
    // that cannot be opened gives 0.
    return static_cast<float>(width) / kMeasuringSize;
  }

 private:
  struct Close {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
  };

  bool Has(int face, char32_t codePoint) {
    TTF_Font* font = Get(face, kMeasuringSize);
    return font && TTF_GlyphIsProvided32(font, codePoint);
  }

  std::map<std::pair<int, int>, std::unique_ptr<TTF_Font, Close>> open_;
};

SdlPainter::SdlPainter() : fonts_(std::make_unique<Fonts>()) {
  if (!fonts_->Get(0, kMeasuringSize)) problem_ = std::string("cannot open the font ") + kFaceFiles[0];
}

// Defined here, where Fonts is a complete type, as the unique_ptr needs to delete it.
SdlPainter::~SdlPainter() = default;

float SdlPainter::MeasureText(std::string_view text) {
  float width = 0;
  for (const Fonts::Piece& piece : fonts_->Split(text)) width += fonts_->Width(piece);
  return width;
}

Texture SdlPainter::RasterizeText(std::string_view text, float size, float grow) {
  // The margin must exceed `grow`, or Swell would lose the outline at the border. Size 32 with
  // grow 3 gives ceil(3 + 2) + 2 = 7, and the baseline lies at 7 + 32 = 39.
  const int margin = static_cast<int>(std::ceil(grow + size / 16)) + 2;
  const int baseline = margin + static_cast<int>(size);
  Bitmap line(static_cast<int>(MeasureText(text) * size * 1.02f) + 2 * margin,
              baseline + static_cast<int>(size / 4) + margin, kClearWhite);

  float pen = 0;
  for (const Fonts::Piece& piece : fonts_->Split(text)) {
    if (TTF_Font* font = fonts_->Get(piece.face, static_cast<int>(std::lround(size)))) {
      const Bitmap glyphs = ToBitmap(TTF_RenderUTF8_Blended(font, piece.text.c_str(), {255, 255, 255, 255}));
      const int left = margin + static_cast<int>(std::lround(pen));
      // The rendered surface has its baseline one ascent below its top, so faces of different
      // ascents still line up.
      const int top = baseline - TTF_FontAscent(font);
      for (int y = 0; y < glyphs.height; ++y) {
        for (int x = 0; x < glyphs.width; ++x) Cover(line, left + x, top + y, glyphs.At(x, y).a);
      }
    }
    // The pen moves by the measured width, not the bitmap's, so that pieces stand where
    // MeasureText puts them.
    pen += fonts_->Width(piece) * size;
  }

  Texture texture = Add(grow > 0 ? Swell(line, grow) : std::move(line));
  texture.originX = static_cast<float>(margin);
  texture.originY = static_cast<float>(baseline);
  return texture;
}

Texture SdlPainter::RasterizeSvg(std::string_view document, int /*width*/, int /*height*/) {
  const std::string svg = WithGradientsInPercent(document);
  // SDL reads straight from `svg` without copying it, so the string must live until the source is
  // closed.
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!source) return {};
  Bitmap bitmap = ToBitmap(IMG_LoadSVG_RW(source));
  // IMG_LoadSVG_RW leaves its source open, so it is closed here whether or not the loading worked.
  SDL_RWclose(source);
  return bitmap.pixels.empty() ? Texture{} : Add(std::move(bitmap));
}

Texture SdlPainter::Add(Bitmap bitmap) {
  // Ids count up from kNoTexture, so none of them equals it. The size is read here, before the
  // bitmap is moved away.
  const Texture texture{++lastTexture_, bitmap.width, bitmap.height};
  Keep(texture.id, std::move(bitmap));
  return texture;
}

}  // namespace potluck
