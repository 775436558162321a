#pragma once

#include "engine/core/core.h"
#include "foundation/common/objects.h"

namespace potluck {

// Switches a row of objects on or off one after another, or steps through them one at a time.
class UI_TurnOnDelayOrder : public Component {
 public:
  // Sequences.
  void ShowUpEverythingWithDelay();  // switches nothing off first
  void HideUpEverythingWithDelay();  // always from the last to the first
  void HideEverything();

  // Stepping.
  void ShowNext();  // past the end, hides everything
  void ShowSpecific(int order);
  void SkipCurrentCountBy(int num);

  void CollectChild();  // appends every child, unfiltered

  // Set by the scene.
  ObjectList gameObjects;
  float delayPerObject = 0.05f;           // seconds
  bool CollectChildrenOnAwake = false;    // appends to the list
  bool CollectChildrenOnEnabled = false;  // replaces the list
  bool CollectChildOfChild = false;       // each child's first child instead
  bool CollectOnlyActiveChild = false;
  bool DoOnEnable = false;
  bool turnOffInstead = false;
  bool reverseOrder = false;
  bool showFirstOnEnable = false;
  bool resetCountOnEnable = true;
  bool loopNext = false;

  int currentCount = 0;

 protected:
  void Awake() override;
  void OnEnable() override;
  Object* ObjectAt(int step, bool fromTheEnd) const;

 private:
  void CollectFiltered();
  Routine SwitchInTurn(bool on, bool fromTheEnd);
  Routine HideInTurn();

  float wait = 0;  // game seconds between two steps
};

// The tutorial's tap markers, which go out as the player taps.
class UI_TurnOnDelayOrder_Tutorial : public UI_TurnOnDelayOrder {
 public:
  void HideSomeWithDelay(int amount) { StartRoutine(HideSome(amount)); }  // at least one

  int maximum = 0;  // lowered by each one hidden

 private:
  Routine HideSome(int amount);
};

}  // namespace potluck
