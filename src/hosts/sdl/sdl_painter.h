#pragma once

#include <memory>
#include <string>

#include "engine/render/painter.h"
#include "hosts/sdl/bitmap.h"

namespace potluck {

// The part that the window's painter and the off-screen one share: fonts and SVG. It needs no display.
class SdlPainter : public Painter {
 public:
  SdlPainter();
  ~SdlPainter() override;

  // Why no text can be drawn (the font is missing); empty when all is well.
  const std::string& problem() const { return problem_; }

  float MeasureText(std::string_view text) override;
  Texture RasterizeText(std::string_view text, float size, float grow) override;
  Texture RasterizeSvg(std::string_view svg, int width, int height) override;

 protected:
  virtual void Keep(TextureId id, Bitmap bitmap) = 0;

 private:
  class Fonts;

  Texture Add(Bitmap bitmap);

  std::unique_ptr<Fonts> fonts_;
  std::string problem_;
  TextureId lastTexture_ = kNoTexture;
};

}  // namespace potluck
