#pragma once

#include "engine/core/core.h"
#include "screens/results/rewards_data.h"

namespace potluck {

// Works out what a match has earned.
class RewardScreen : public Component {
 public:
  // Match id, level id, score, and the orders there are, those shown and those that this player delivered.
  static inline StaticEvent<const RewardsData&, const std::string&, const std::string&, int, int, int, int>
      OnRewardsCountedAnalytic;

  void AssignAmounts();    // at the set-up: chooses the match's reward tables
  void AssignStarCount();  // at the score board: counts the stars and announces the rewards
};

}  // namespace potluck
