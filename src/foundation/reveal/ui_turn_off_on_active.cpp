/*
 * Sets a whole list of objects active or inactive on enable or on disable, at once or at the end
 * of the frame. ShowEverything and HideEverything also overwrite ShowInstead, so later activations
 * follow the last call.
 */
#include "foundation/reveal/ui_turn_off_on_active.h"

namespace potluck {

void UI_TurnOffOnActive::Awake() {
  if (CollectChildren) AppendChildren(object(), gameObjects);
}

void UI_TurnOffOnActive::OnEnable() {
  if (!DoOnDisableInstead) Act();
}

void UI_TurnOffOnActive::OnDisable() {
  if (DoOnDisableInstead) Act();
}

void UI_TurnOffOnActive::ShowEverything() {
  ShowInstead = true;
  Act();
}

void UI_TurnOffOnActive::HideEverything() {
  ShowInstead = false;
  Act();
}

void UI_TurnOffOnActive::Act() {
  if (!DoItOnNextFrame) return SetAllActive(gameObjects, ShowInstead);
  StartRoutine(ActAtEndOfFrame());
}

Routine UI_TurnOffOnActive::ActAtEndOfFrame() {
  co_await EndOfFrame();
  // ShowInstead is read only now, so a change made during the wait counts.
  SetAllActive(gameObjects, ShowInstead);
}

}  // namespace potluck
