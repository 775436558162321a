#pragma once

#include <string>

#include "engine/data/record.h"

namespace potluck {

// What a match pays. An amount of -1 means none of that kind.
struct LevelRewardData {
  struct ItemReward {
    std::string id;
    int amount = 0;
    FIELDS(id, amount)
  };

  int softCurrency = -1;  // coins
  int hardCurrency = -1;  // gems
  int experience = -1;
  ItemReward itemReward;
  FIELDS(softCurrency, hardCurrency, experience, itemReward)
};

struct GameModeRewardData {
  LevelRewardData party;
  LevelRewardData online;
  LevelRewardData solo;
  FIELDS(party, online, solo)
};

}  // namespace potluck
