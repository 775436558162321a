/*
 * Compares the button's interactable flag with the remembered one on every Update and raises a
 * hook when they differ.
 */
#include "foundation/buttons/custom_button_transitions.h"

#include "engine/ui/button.h"

namespace potluck {

void CustomButtonTransitions::Awake() {
  if (getButtonFromThisObjectOrChild || !targetButton) targetButton = GetComponentInChildren<Button>();
  // Update alone would miss a button that starts out disabled, since lastInteractableState begins
  // as false.
  if (targetButton) Announce();
}

void CustomButtonTransitions::Update() {
  if (targetButton && targetButton->interactable != lastInteractableState) Announce();
}

void CustomButtonTransitions::Announce() {
  lastInteractableState = targetButton->interactable;
  lastInteractableState ? onInteractable() : onDisabled();
}

}  // namespace potluck
