#pragma once

#include "engine/core/core.h"

namespace potluck {

// Keeps the button of its object from being pressed again for a while.
class ButtonCoolDown : public Component {
 public:
  float coolDownDuration = 0;  // seconds

  void OnClickButton();  // starts the cool-down, from its beginning

 private:
  void Start() override;
  void OnDisable() override { SetInteractable(true); }
  void SetInteractable(bool interactable);
  Routine CoolDown();
};

// Restarts the cool-down on its object when the player leaves a room, so that the next is not hosted too soon.
class HostButtonCoolDown : public Component {
 private:
  void Awake() override;
};

}  // namespace potluck
