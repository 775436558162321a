#pragma once

#include "engine/core/core.h"

namespace potluck {

// Lets touches pass through everything that is drawn under its object.
class ClearAllChildRaycast : public Component {
 public:
  bool DoOnStart = true;

  void DisableAllRaycast();  // not on its own object
  void AllAnimatorUnscaledTime();

 private:
  void Start() override;
};

}  // namespace potluck
