#pragma once

#include "engine/core/core.h"
#include "foundation/common/objects.h"

namespace potluck {

// Switches a set of objects off, or on, all at once when it is enabled.
class UI_TurnOffOnActive : public Component {
 public:
  void ShowEverything();
  void HideEverything();

  // Set by the scene.
  ObjectList gameObjects;
  bool CollectChildren = false;
  bool ShowInstead = false;
  bool DoOnDisableInstead = false;
  bool DoItOnNextFrame = false;  // at the end of this frame

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Act();
  Routine ActAtEndOfFrame();
};

}  // namespace potluck
