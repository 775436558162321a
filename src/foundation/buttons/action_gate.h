#pragma once

#include <vector>

#include "engine/core/core.h"

namespace potluck {

// Lets an action through unless a second finger, a rival gate or a dragged kitchen object is in the way.
class ActionGate : public Component {
 public:
  void CallingActionAttempt();
  void ResetAllGateIsCalled();  // opens this gate's group again
  void SetIsCalled(bool called) { isCalled = called; }
  bool CheckIsCalled() const { return isCalled; }

  // Set by the scene.
  bool usePreventDoubleCall = true;
  bool usePreventHoldingItemCall = false;
  std::vector<Ref<ActionGate>> gates;  // the others of its group: the first one called blocks the rest
  Hook action;

 private:
  bool isCalled = false;
};

}  // namespace potluck
