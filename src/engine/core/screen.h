#pragma once

#include <string>

#include "engine/core/math.h"

// The current device's screen. The canvas is the design size, 1080 x 1920, grown along one axis to the screen's shape.
namespace potluck::Screen {

inline constexpr Vec2 kDesignSize{1080, 1920};

// Pixels that a notch or a system bar covers.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

void Resize(Vec2 pixels, Insets insets = {});  // for the host

Vec2 PixelSize();
float Scale();  // pixels per canvas unit
Rect Canvas();
Rect SafeArea();  // in canvas units

// How many times the resolution of pictures is halved, to save memory.
int TextureLimit();
void SetTextureLimit(int halvings);

// A wish to the host, to save power: a quality level by name, and the share of the screen's resolution to draw at.
struct Quality {
  std::string level = "High";
  float resolutionScale = 1;
};
Quality& WishedQuality();

// Pixels count from the top left corner, as hosts do; canvas units from the bottom left.
Vec2 ToCanvas(Vec2 pixel);
Vec2 ToPixel(Vec2 point);

}  // namespace potluck::Screen
