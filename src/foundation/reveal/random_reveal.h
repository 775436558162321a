#pragma once

#include "engine/core/core.h"
#include "foundation/common/objects.h"

namespace potluck {

// What the two random sequences share: a list that they use up, one random entry at each step.
class RandomReveal : public Component {
 public:
  void HideEverything() { SetAllActive(Children, false); }

  ObjectList Children;
  float AnimationTime = 0;  // seconds for the whole sequence
  float Delay = 0;          // seconds between two steps

 protected:
  using Action = void (*)(Object&);

  void Collect();  // appends the children and works out Delay
  void StartSteps(Wait (*clock)(float seconds), Action action);

 private:
  Routine Step(Wait wait, Action action);
};

// Switches its children on, or off, in a random order, in game time.
class UI_TurnOnRandomOrder : public RandomReveal {
 public:
  void TurnOnPixel();
  void ShowUpEverythingWithDelay();
  void HideEverythingWithDelay();

  // Set by the scene.
  bool turnOffInstead = false;
  bool DoOnEnable = false;

 private:
  void OnEnable() override;
};

// Switches its children on in a random order whenever it is enabled, in real time, and hides their panels likewise.
class UI_RandomTurnOnChildren : public RandomReveal {
 public:
  void TurnOnPixel();
  void TurnOffPixel();

 private:
  void OnEnable() override { TurnOnPixel(); }
  Routine HideStragglers();
};

}  // namespace potluck
