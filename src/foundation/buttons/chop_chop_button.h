#pragma once

#include "engine/core/core.h"

namespace potluck {

class Button;
class Image;

// A button that takes several taps, with a bar that fills. Once full, every tap counts.
class ChopChopButton : public Component {
 public:
  Ref<Button> button;
  Ref<Image> fill;
  float TapHowManyTimes = 1;
  Hook buttonFunction;

 private:
  void Awake() override;
  void OnEnable() override { SetAmount(0); }
  void OnTap();
  void SetAmount(float share);

  float amount = 0;  // 0 to 1
};

}  // namespace potluck
