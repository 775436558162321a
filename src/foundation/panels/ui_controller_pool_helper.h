#pragma once

#include <vector>

#include "engine/core/core.h"

namespace potluck {

class UIController;

// On a pooled effect: replays its panels whenever it is taken from the pool.
class UIController_PoolHelper : public Component {
 public:
  void Despawn();  // wire it to the end of the effect

 private:
  void Awake() override;
  void OnEnable() override;

  std::vector<Ref<UIController>> controllers;
};

}  // namespace potluck
