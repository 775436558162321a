#pragma once

namespace potluck {

class Animator;

// Ties an animator to the UIController on its object: entering "Init" shows or hides the panel as it asks, and the
// ends of "Show" and "Hide" are reported to it.
struct UIControllerStateMachine {
  static void AttachTo(Animator& animator);  // once its states are set
};

}  // namespace potluck
