/*
 * Runs the action only if no enabled check objects. The isCalled flags of a group work as a shared
 * lock that holds until ResetAllGateIsCalled.
 */
#include "foundation/buttons/action_gate.h"

#include "engine/core/input.h"
#include "kitchen/touch/touch_manager.h"

namespace potluck {

void ActionGate::CallingActionAttempt() {
  if (Input::Touches().size() > 1) return;
  if (usePreventDoubleCall) {
    // Only the gates in the list are asked, so the winner can be called again while the others
    // stay blocked.
    isCalled = std::ranges::none_of(gates, [](const ActionGate* gate) { return gate && gate->isCalled; });
    if (!isCalled) return;
  }
  if (usePreventHoldingItemCall && TouchManager::instance && TouchManager::instance->draggingItem) return;
  action();
}

void ActionGate::ResetAllGateIsCalled() {
  isCalled = false;
  for (ActionGate* gate : gates) {
    if (gate) gate->isCalled = false;
  }
}

}  // namespace potluck
