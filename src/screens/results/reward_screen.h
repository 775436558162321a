#pragma once

#include "engine/core/core.h"

namespace potluck {

// Works out what a match has earned.
class RewardScreen : public Component {
 public:
  void AssignAmounts();    // at the set-up: chooses the match's reward tables
  void AssignStarCount();  // at the score board: counts the stars and announces the rewards
};

}  // namespace potluck
