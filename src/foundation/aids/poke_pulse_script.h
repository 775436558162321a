#pragma once

#include "engine/core/core.h"

namespace potluck {

// Destroys its object after a time.
class PokePulseScript : public Component {
 public:
  float timeUntilDestroy = 0;  // seconds

 private:
  void Update() override {
    countdownUntilDestroy += Time::Delta();
    if (countdownUntilDestroy >= timeUntilDestroy) object().Destroy();
  }

  float countdownUntilDestroy = 0;
};

}  // namespace potluck
