#pragma once

#include "engine/core/core.h"

namespace potluck {

// Puts the scroll view of its object back to its top or right end whenever it is shown.
class NormaliseScroll : public Component {
 public:
  enum class ScrollType { Horizontal, Vertical };

  ScrollType type = ScrollType::Horizontal;
  bool revert = false;  // to the bottom or left end instead

  void NormaliseScrollRect();

 private:
  void OnEnable() override { StartRoutine(NormaliseTwice()); }
  void Start() override { StartRoutine(NormaliseTwice()); }
  Routine NormaliseTwice();
};

}  // namespace potluck
