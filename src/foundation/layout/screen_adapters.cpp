/*
 * Fits the layout and the texture detail to the device. Each component does its work once, in
 * Start, so a later change of screen size has no effect on it. Several choose between two settings
 * through IsTallScreen, while the canvas adapter computes a scale from the screen and the design
 * size.
 */
#include "foundation/layout/screen_adapters.h"

#include "engine/core/device.h"
#include "engine/core/screen.h"
#include "engine/ui/layout.h"

namespace potluck {
namespace {

constexpr float kTallRatio = 0.5f;
constexpr float kNarrowRatio = 0.7f;
constexpr float kHeightWeightWhenNarrow = 0.75f;

float AspectRatio() { return Screen::PixelSize().x / Screen::PixelSize().y; }

}  // namespace

// A screen of 1125 by 2436 has a ratio of about 0.46 and is tall; 1080 by 2160 is exactly 0.5 and
// is not.
bool IsTallScreen() { return AspectRatio() < kTallRatio; }

void TallScreenPadding::Start() {
  auto* group = GetComponent<LayoutGroup>();
  if (!group) return;
  group->padding.top = IsTallScreen() ? PaddingOffset_Top_iPhoneX : PaddingOffset_Top_notX;
  group->padding.bottom = IsTallScreen() ? PaddingOffset_Bottom_iPhoneX : PaddingOffset_Bottom_notX;
}

void iPhoneX_Adjust_LayoutElement::Start() {
  auto* element = GetComponent<LayoutElement>();
  if (!element) return;
  const float height = IsTallScreen() ? PreferredHeight_X : PreferredHeight_notX;
  const float width = IsTallScreen() ? PreferredWidth_X : PreferredWidth_notX;
  // The two flags are independent, and each sets the width along with the height.
  if (Do_Height) {
    element->preferredHeight = height;
    element->preferredWidth = width;
  }
  if (Do_MinHeight) {
    element->minHeight = height;
    element->minWidth = width;
  }
}

void iPhoneX_Adjust_ObjectScale::Start() {
  const float scale = IsTallScreen() ? Scale_X : Scale_notX;
  for (Object* scaled : gameObjects) {
    if (scaled) scaled->transform.localScale = {scale, scale};
  }
}

void CanvasResolutionAdapter::Start() {
  const float weight = AspectRatio() <= kNarrowRatio ? kHeightWeightWhenNarrow : 1;
  const Vec2 screen = Screen::Canvas().size();
  // At weight 1 the width's factor is a power of 0, so only the height counts. At 0.75, a screen
  // of the design's width and 1.5 times its height gives about 1.36.
  const float scale =
      std::pow(screen.x / Screen::kDesignSize.x, 1 - weight) * std::pow(screen.y / Screen::kDesignSize.y, weight);
  transform().localScale = {scale, scale};
  // Dividing by the scale keeps the object covering the screen once it is scaled: 1000 at scale 2
  // becomes 500.
  object().SetSize(screen / scale);
}

void TextureQualityManager::Start() { Screen::SetTextureLimit(App::System().memoryMegabytes <= MINIMUM_RAM ? 1 : 0); }

}  // namespace potluck
