#pragma once

#include "engine/ui/control.h"

namespace potluck {

// A switch that each tap flips.
class Toggle : public Control {
 public:
  bool isOn = false;            // assigning it tells nobody
  Ref<Object> onMark, offMark;  // each is active in its state; both are optional
  HookOf<bool> onValueChanged;

  void SetIsOn(bool on);

 private:
  void OnTap() override { SetIsOn(!isOn); }
  void Update() override;
};

}  // namespace potluck
