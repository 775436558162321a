#pragma once

#include <vector>

#include "engine/data/asset.h"

namespace potluck {

class Challenge;

// The tasks, by what they count. The save and the tasks table know a task by its group and position.
struct ChallengeGroups {
  std::vector<Challenge*> tutorial, levelling, levelCompletion, modeCompletion, toolsUse, cosmeticsUnlocked,
      upgradeTools, purchasedFromMarket, playerCount, adsWatched;
  FIELDS(tutorial, levelling, levelCompletion, modeCompletion, toolsUse, cosmeticsUnlocked, upgradeTools,
         purchasedFromMarket, playerCount, adsWatched)

  std::vector<Challenge*> All() const;
};

// The catalogue of tasks. It carries their state to and from the save record.
class ChallengeDB : public Asset {
 public:
  std::vector<Challenge*> challenges;
  ChallengeGroups challengeGroups;
  FIELDS(challenges, challengeGroups)

  void SaveChallenges() const;
  void LoadChallenges();
  void ResetChallenges();
};

}  // namespace potluck
