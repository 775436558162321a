/*
 * Each click disables the button and starts a routine that enables it again.
 */
#include "foundation/buttons/button_cool_down.h"

#include "engine/ui/button.h"

namespace potluck {

void ButtonCoolDown::Start() {
  if (auto* button = GetComponent<Button>()) button->onClick.Add(this, &ButtonCoolDown::OnClickButton);
}

void ButtonCoolDown::OnClickButton() {
  // An earlier routine would otherwise enable the button too soon: with 5 seconds, a restart at
  // second 3 must last until 8, not 5.
  StopAllRoutines();
  StartRoutine(CoolDown());
}

Routine ButtonCoolDown::CoolDown() {
  SetInteractable(false);
  co_await Seconds(coolDownDuration);
  SetInteractable(true);
}

void ButtonCoolDown::SetInteractable(bool interactable) {
  if (auto* button = GetComponent<Button>()) button->interactable = interactable;
}

}  // namespace potluck
