#pragma once

#include <string>

#include "engine/data/record.h"

namespace potluck {

// What opens a level or a feature. A field at -1, or empty, asks for nothing.
struct UnlockCondition {
  int stars = -1;  // earned in the building of `levelID`
  int gems = -1;
  int coins = -1;
  std::string levelID;   // must be completed
  int playerLevel = -1;  // for features only
  int reputationLevel = -1;
  std::string toolID;  // must have reached `toolLevel`
  int toolLevel = -1;
  FIELDS(stars, gems, coins, levelID, playerLevel, reputationLevel, toolID, toolLevel)
};

}  // namespace potluck
