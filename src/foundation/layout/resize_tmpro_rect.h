#pragma once

#include "engine/core/core.h"

namespace potluck {

// Makes a box as tall as the text on this object, plus a padding.
class ResizeTMProRect : public Component {
 public:
  void UpdateSize();
  void CalculatePaddingForMe();  // takes the padding that the box has now

  // Set by the scene.
  bool resizeOnEnabled = false;
  float verticalPadding = 0;
  Ref<Object> target;

 private:
  void OnEnable() override;
  Routine ResizeAtEndOfFrame();
};

}  // namespace potluck
