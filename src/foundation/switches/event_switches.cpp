/*
 * Toggler flips first and raises the new state's hook, while TriggerBoolEventSwitch raises the old
 * state's hook and flips afterwards.
 */
#include "foundation/switches/event_switches.h"

namespace potluck {

void Toggler::ToggleIt() {
  Toggle_Status = !Toggle_Status;
  Announce();
}

void TriggerBoolEventSwitch::TriggerThis() {
  const bool wasSet = TriggerBool;
  wasSet ? OnBool_true() : OnBool_false();
  TriggerBool = !wasSet;
}

void CalledOnceWithCoolDown::InvokeThis() {
  if (coolDownCount > 0) return;
  onInvoke();
  coolDownCount = coolDown;
}

}  // namespace potluck
