/*
 * Switches or hides children one by one in random order. Collect fills the list and sets the pace,
 * StartSteps starts a routine for every entry at staggered times, and each routine picks and
 * removes one random entry when its wait ends. The two derived classes differ in their clock, in
 * what they do to a piece, and in when they collect.
 */
#include "foundation/reveal/random_reveal.h"

#include "foundation/panels/ui_controller.h"

namespace potluck {
namespace {

constexpr int kFirstStep = 2;  // delays before the first entry acts
constexpr float kStragglerSeconds = 1.5f;

void SwitchOn(Object& piece) { piece.SetActive(true); }
void SwitchOff(Object& piece) { piece.SetActive(false); }

void HidePanel(Object& piece) {
  if (auto* panel = piece.GetComponent<UIController>()) panel->Hide();
}

}  // namespace

void RandomReveal::Collect() {
  AppendChildren(object(), Children);
  // For 2 seconds and 8 entries the delay is 0.25. Entries left from an earlier sequence count
  // too, and the floor of 1 avoids dividing by zero.
  Delay = AnimationTime / std::max(Count(Children), 1);
}

void RandomReveal::StartSteps(Wait (*clock)(float), Action action) {
  // With 8 entries and a delay of 0.25, the steps fall at 0.5, 0.75 and so on up to 2.25 seconds.
  for (int i = 0; i < Count(Children); ++i) StartRoutine(Step(clock(Delay * (kFirstStep + i)), action));
}

Routine RandomReveal::Step(Wait wait, Action action) {
  co_await std::move(wait);
  // Steps of overlapping sequences draw on the same list, so it may be used up before this one
  // wakes.
  if (Children.empty()) co_return;
  const auto entry = Children.begin() + Random::Range(0, Count(Children));
  Object* piece = *entry;
  Children.erase(entry);
  if (piece) action(*piece);
}

void UI_TurnOnRandomOrder::OnEnable() {
  if (DoOnEnable) TurnOnPixel();
}

void UI_TurnOnRandomOrder::TurnOnPixel() {
  Collect();
  if (turnOffInstead) return HideEverythingWithDelay();
  HideEverything();
  ShowUpEverythingWithDelay();
}

void UI_TurnOnRandomOrder::ShowUpEverythingWithDelay() {
  if (Children.empty()) {
    Collect();
    HideEverything();
  }
  StartSteps(Seconds, SwitchOn);
}

void UI_TurnOnRandomOrder::HideEverythingWithDelay() {
  if (Children.empty()) Collect();
  StartSteps(Seconds, SwitchOff);
}

void UI_RandomTurnOnChildren::TurnOnPixel() {
  Collect();
  HideEverything();
  StartSteps(RealSeconds, SwitchOn);
}

void UI_RandomTurnOnChildren::TurnOffPixel() {
  Collect();
  StartSteps(RealSeconds, HidePanel);
  StartRoutine(HideStragglers());
}

Routine UI_RandomTurnOnChildren::HideStragglers() {
  co_await RealSeconds(kStragglerSeconds);
  // Goes through the actual children, whatever is left in the list, and through a copy, so that
  // hiding may change the children meanwhile.
  for (Object* child : std::vector(object().children())) HidePanel(*child);
}

}  // namespace potluck
