#pragma once

#include "engine/core/core.h"

namespace potluck {

class Button;
class UIController;

// Moves an onboarding step on by itself, by pressing the ButtonInvolk of its object after a wait.
class AutoProgression : public Component {
 public:
  // The wait starts at the first of these events; with none set, when the component is enabled.
  struct MetaListener {
    Ref<UIController> targetOnShow;
    Ref<UIController> targetOnHide;
    Ref<Button> targetButton;
  };

  float waitTime = 1.5f;  // seconds
  MetaListener listener;
  Hook onAutoProgress;

 private:
  void OnEnable() override;
  void ShowingNextPanel();
  void StopListening();
  Routine CountDown();
};

}  // namespace potluck
