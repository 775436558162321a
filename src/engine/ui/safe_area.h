#pragma once

#include "engine/core/component.h"

namespace potluck {

// Keeps its object clear of notches and system bars. Its parent is expected to fill the screen.
class SafeArea : public Component {
 private:
  void OnEnable() override { Update(); }
  void Update() override;
};

}  // namespace potluck
