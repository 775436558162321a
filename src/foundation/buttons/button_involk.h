#pragma once

#include "engine/core/core.h"

namespace potluck {

class Button;

// Presses a button on the player's behalf.
class ButtonInvolk : public Component {
 public:
  Ref<Button> button;

  void bInvolk();
};

}  // namespace potluck
