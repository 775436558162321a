/*
 * Turns one of up to three events into a delayed button press. Enabling subscribes to those that
 * are set, the first to arrive starts CountDown and ends the listening, and with none set the
 * countdown starts at once.
 */
#include "foundation/buttons/auto_progression.h"

#include "engine/ui/button.h"
#include "foundation/buttons/button_involk.h"
#include "foundation/panels/ui_controller.h"

namespace potluck {

void AutoProgression::OnEnable() {
  StopListening();  // it may have been disabled while it listened
  const auto& [shown, hidden, button] = listener;
  if (shown) shown->onShow.Add(this, &AutoProgression::ShowingNextPanel);
  if (hidden) hidden->onHide.Add(this, &AutoProgression::ShowingNextPanel);
  if (button) button->onClick.Add(this, &AutoProgression::ShowingNextPanel);
  if (!shown && !hidden && !button) StartRoutine(CountDown());
}

void AutoProgression::ShowingNextPanel() {
  StartRoutine(CountDown());
  // Dropping all the subscriptions keeps a second event from starting another countdown.
  StopListening();
}

void AutoProgression::StopListening() {
  if (listener.targetOnShow) listener.targetOnShow->onShow.Remove(this);
  if (listener.targetOnHide) listener.targetOnHide->onHide.Remove(this);
  if (listener.targetButton) listener.targetButton->onClick.Remove(this);
}

Routine AutoProgression::CountDown() {
  co_await Seconds(waitTime);
  // The presser is optional; onAutoProgress is raised either way, after the press.
  if (auto* presser = GetComponent<ButtonInvolk>()) presser->bInvolk();
  onAutoProgress();
}

}  // namespace potluck
