#pragma once

#include "engine/ui/node.h"

namespace potluck {
class ToTargetPosition;
}  // namespace potluck

namespace potluck::scenes {

// A finger and a pulsing ring that follow their target and pass taps on to it, and a bubble that says why. The
// bubble's text is the term "Guidance/<name>".
struct Hint {
  Node root;  // hidden
  Node bubble;
  Ref<ToTargetPosition> ring, finger;

  void ShowOn(Hook& hook) const;
  void HideOn(Hook& hook) const;
  void AimAt(Node target) const;
};

// It goes inside what it explains, and so comes and goes with that.
Hint BuildHint(Node parent, const char* name, Vec2 ringSize);

}  // namespace potluck::scenes
