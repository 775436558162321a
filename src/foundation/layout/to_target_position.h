#pragma once

#include "engine/core/core.h"

namespace potluck {

// Puts its object where another is, as the onboarding's pointing finger needs.
class ToTargetPosition : public Component {
 public:
  void JumpToTarget();

  // Set by the scene.
  Ref<Object> targetPosition;
  bool doOnEnable = false;
  bool doOnUpdate = false;
  float waitTillCheck = 0;  // seconds after enabling before doOnUpdate begins
  Hook onFailToFollow;      // the target is missing or inactive

 private:
  void OnEnable() override;
  void Update() override;

  float currentWait = 0;
};

}  // namespace potluck
