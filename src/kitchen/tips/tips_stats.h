#pragma once

#include <string>
#include <vector>

#include "engine/core/lists.h"
#include "engine/data/record.h"

namespace potluck {

// How often a tip has been asked for and shown. It is kept in the save, unless its id is empty.
struct TipsStats {
  std::string tipsID;
  int showNum = 0;  // requests since it was last shown
  int currentShowed = 0;
  std::vector<std::string> showedOnLevels;  // one entry for each show
  FIELDS(tipsID, showNum, currentShowed, showedOnLevels)

  bool IsAlreadyShowedOnThisLevel(const std::string& levelUniqueID) const {
    return Contains(showedOnLevels, levelUniqueID);
  }
};

}  // namespace potluck
