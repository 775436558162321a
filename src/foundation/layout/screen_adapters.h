#pragma once

#include "engine/core/core.h"
#include "foundation/common/objects.h"

namespace potluck {

// The iPhoneX_ components choose between two settings when they start: "X" on a tall screen, "notX" on any other.
bool IsTallScreen();  // more than twice as high as wide

// The top and bottom padding of the layout group on its object.
class TallScreenPadding : public Component {
 public:
  int PaddingOffset_Top_iPhoneX = 0;
  int PaddingOffset_Top_notX = 0;
  int PaddingOffset_Bottom_iPhoneX = 0;
  int PaddingOffset_Bottom_notX = 0;

 private:
  void Start() override;
};

using iPhoneX_Adjust_HorizontalLayout = TallScreenPadding;
using iPhoneX_Adjust_VerticalLayout = TallScreenPadding;

// The sizes of the layout element on its object.
class iPhoneX_Adjust_LayoutElement : public Component {
 public:
  int PreferredHeight_notX = 0;
  int PreferredHeight_X = 0;
  int PreferredWidth_notX = 0;
  int PreferredWidth_X = 0;
  bool Do_Height = true;      // sets the preferred size
  bool Do_MinHeight = false;  // sets the minimum size

 private:
  void Start() override;
};

class iPhoneX_Adjust_ObjectScale : public Component {
 public:
  ObjectList gameObjects;
  float Scale_notX = 0.9f;
  float Scale_X = 1;

 private:
  void Start() override;
};

// Makes its object, which must cover the screen, a canvas of its own: one that follows the screen's height on a wide
// screen, and mostly so on a narrow one.
class CanvasResolutionAdapter : public Component {
 private:
  void Start() override;
};

// Has pictures drawn at half resolution on a phone with little memory.
class TextureQualityManager : public Component {
 public:
  static constexpr int MINIMUM_RAM = 1024;  // megabytes

 private:
  void Start() override;
};

}  // namespace potluck
