#pragma once

#include "engine/core/core.h"

namespace potluck {

class Button;

// Raises a hook for a button's state when it wakes, and again whenever the button becomes pressable or stops being so.
class CustomButtonTransitions : public Component {
 public:
  bool getButtonFromThisObjectOrChild = false;  // also when targetButton is not set
  Ref<Button> targetButton;
  Hook onInteractable, onDisabled;

 private:
  void Awake() override;
  void Update() override;
  void Announce();

  bool lastInteractableState = false;
};

}  // namespace potluck
