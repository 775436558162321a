/*
 * Raises the button's onClick directly, without looking at interactable itself.
 */
#include "foundation/buttons/button_involk.h"

#include "engine/ui/button.h"

namespace potluck {

void ButtonInvolk::bInvolk() {
  if (button) button->onClick();
}

}  // namespace potluck
