/*
 * Shows or hides a list of objects in two ways: by routines that switch one after each wait, or by
 * a counter that shows a single object at a time. Both work on gameObjects, which may be collected
 * at Awake, at each activation or on request.
 */
#include "foundation/reveal/ui_turn_on_delay_order.h"

namespace potluck {

void UI_TurnOnDelayOrder::Awake() {
  // Seconds runs in game time, so scaling keeps the real pace: 0.2 at half speed becomes 0.1 game
  // seconds, which last 0.2 real ones. The scale is read just this once.
  wait = delayPerObject * Time::Scale();
  if (CollectChildrenOnAwake) CollectFiltered();
}

void UI_TurnOnDelayOrder::OnEnable() {
  if (resetCountOnEnable) currentCount = 0;
  if (showFirstOnEnable) ShowNext();
  if (CollectChildrenOnEnabled) {
    gameObjects.clear();
    CollectFiltered();
  }
  if (!DoOnEnable) return;
  if (turnOffInstead) return HideUpEverythingWithDelay();
  HideEverything();
  ShowUpEverythingWithDelay();
}

void UI_TurnOnDelayOrder::CollectChild() { AppendChildren(object(), gameObjects); }

void UI_TurnOnDelayOrder::CollectFiltered() {
  for (Object* child : object().children()) {
    if (CollectOnlyActiveChild && !child->activeSelf()) continue;
    if (Object* piece = CollectChildOfChild ? child->GetChild(0) : child) gameObjects.emplace_back(piece);
  }
}

void UI_TurnOnDelayOrder::ShowUpEverythingWithDelay() { StartRoutine(SwitchInTurn(true, reverseOrder)); }
void UI_TurnOnDelayOrder::HideUpEverythingWithDelay() { StartRoutine(HideInTurn()); }
void UI_TurnOnDelayOrder::HideEverything() { SetAllActive(gameObjects, false); }

Object* UI_TurnOnDelayOrder::ObjectAt(int step, bool fromTheEnd) const {
  // From the end of five objects, step 0 is index 4. A step outside the list gives null, which the
  // callers skip.
  return ElementOrDefault(gameObjects, fromTheEnd ? Count(gameObjects) - 1 - step : step);
}

Routine UI_TurnOnDelayOrder::SwitchInTurn(bool on, bool fromTheEnd) {
  for (int step = 0; step < Count(gameObjects); ++step) {
    co_await Seconds(wait);
    if (Object* piece = ObjectAt(step, fromTheEnd)) piece->SetActive(on);
  }
}

Routine UI_TurnOnDelayOrder::HideInTurn() {
  co_await Seconds(wait);
  // Hiding runs from the last object to the first whatever reverseOrder says, and the first to go
  // has waited twice.
  co_await SwitchInTurn(false, true);
}

void UI_TurnOnDelayOrder::ShowNext() {
  // With three objects and no loop, the calls show 0, 1 and 2, and the fourth hides everything;
  // with loopNext the fourth shows 0 again.
  if (!InRange(gameObjects, currentCount)) return HideEverything();
  ShowSpecific(currentCount);
  SkipCurrentCountBy(1);
}

void UI_TurnOnDelayOrder::ShowSpecific(int order) {
  for (int i = 0; i < Count(gameObjects); ++i) {
    if (gameObjects[i]) gameObjects[i]->SetActive(i == order);
  }
  currentCount = order;
}

void UI_TurnOnDelayOrder::SkipCurrentCountBy(int num) {
  currentCount += num;
  // Wrapping goes to the first object and drops the excess: from 2, skipping 2 in a list of three
  // gives 0, not 1.
  if (loopNext && currentCount >= Count(gameObjects)) currentCount = 0;
}

Routine UI_TurnOnDelayOrder_Tutorial::HideSome(int amount) {
  for (int step = 0; step < Count(gameObjects); ++step) {
    Object* marker = ObjectAt(step, reverseOrder);
    // Markers already off cost neither a wait nor any of the amount: if the first two of five are
    // off, HideSome(2) hides the third at once and the fourth after the delay.
    if (!marker || !marker->activeSelf()) continue;
    marker->SetActive(false);
    --maximum;
    if (--amount <= 0) co_return;
    co_await RealSeconds(delayPerObject);
  }
}

}  // namespace potluck
