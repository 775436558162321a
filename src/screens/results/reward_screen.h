#pragma once

#include <vector>

#include "engine/core/core.h"
#include "foundation/common/del.h"
#include "foundation/data/level_reward_data.h"
#include "screens/results/rewards_data.h"

namespace potluck {

class LevelData;

// Works out what a match has earned, and records its stars. It grants nothing: the room's lobby does, on the return.
class RewardScreen : public Component {
 public:
  using WithRewardsData = StaticEvent<const RewardsData&>;
  // With the match id, the level id, the score, and the orders there are, those shown and those delivered here.
  using RewardAnalytic = StaticEvent<const RewardsData&, const std::string&, const std::string&, int, int, int, int>;

  // In this order. A tutorial raises none.
  static inline Del::NoArg OnScoresAssigned;
  static inline WithRewardsData OnRewardsCounted;
  static inline RewardAnalytic OnRewardsCountedAnalytic;

  void AssignAmounts();    // at the set-up: chooses the match's reward rows
  void AssignStarCount();  // at the score board: counts the stars and announces the rewards

  std::vector<LevelRewardData> rankRewards;  // row 0 is earned by finishing, each further one by a star
  RewardsData rewardsData;
  int starCount = 0;
  int goldStarCount = 0, amberStarCount = 0, purpleStarCount = 0;

 private:
  void CountStars();
  void AssignHighScores();
  void AssignMissionScores(LevelData& level) const;
  void CountStarScoreRewards();
  void CountBoosterRewards();
  void Report() const;
};

}  // namespace potluck
