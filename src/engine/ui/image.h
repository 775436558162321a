#pragma once

#include <memory>

#include "engine/core/sprite.h"
#include "engine/render/brush.h"
#include "engine/ui/graphic.h"

namespace potluck {

struct CachedTexture;
struct SvgPicture;

// Shows a picture tinted by `color`, or a rounded box filled with it. With neither it shows nothing.
class Image : public UiPart<Image, &UiParts::image, Graphic> {
 public:
  enum class Fit {
    Contain,  // whole, in its own proportions
    Cover,    // in its own proportions, cropped to the rectangle
    Stretch,
    Sliced,  // the corners keep their size; see `border`
    Tiled,   // repeated at its own size, from the bottom centre
  };
  // The way in which the image appears as `fillAmount` grows. The radial ones start at twelve o'clock.
  enum class Fill { Rightward, Leftward, Upward, Downward, Clockwise, Anticlockwise };

  static constexpr float kRound = 1e6f;  // a corner radius that makes a pill or a disc

  Sprite sprite;  // a path that ends in "#rrggbb" gives that value to the picture's "currentColor"
  Fit fit = Fit::Contain;
  Edges border;  // in the picture's own units

  bool isBox = false;  // used when there is no sprite
  float cornerRadius = 0;
  float outlineWidth = 0;  // inside the rectangle
  Color outlineColor = kBlack;

  float fillAmount = 1;
  Fill fill = Fill::Rightward;
  float fillStart = 0;  // a share that shows filled whatever the amount; the amount fills the rest

  // The share of the image that shows.
  float ShownFill() const { return fillStart + fillAmount * (1 - fillStart); }

  // As the picture's file gives it; zero without a sprite.
  Vec2 NativeSize() { return sprite == loaded_ ? nativeSize_ : Load(); }

  // For the toolkit.
  void Paint(Brush& brush, const Rect& rect);
  void CopyLook(const Image& other);

 private:
  void PaintWhole(Brush& brush, const Rect& rect);
  void PaintShape(Brush& brush, const Rect& rect);
  void PaintPicture(Brush& brush, const Rect& rect);
  void PaintBox(Brush& brush, Rect rect);
  void PaintWedge(Brush& brush, const Rect& rect, float fromTurn, float toTurn);

  Vec2 Load();

  Sprite loaded_;
  const SvgPicture* picture_ = nullptr;
  Vec2 nativeSize_;
  std::shared_ptr<CachedTexture> texture_, outlineTexture_;
  Brush::Repeat repeat_;
};

}  // namespace potluck
