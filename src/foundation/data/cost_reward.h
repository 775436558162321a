#pragma once

#include <string>

#include "engine/data/record.h"

namespace potluck {

// A product of the phone's store.
struct IapProduct {
  static constexpr int kConsumable = 0;
  static constexpr int kNonConsumable = 1;

  float iapPrice = 0;
  std::string iapProductId;
  int iapProductType = kConsumable;
  FIELDS(iapPrice, iapProductId, iapProductType)
};

// A price or a reward. An amount of -1, or an empty id, means that there is none of that kind.
struct CostReward {
  int tokens = 0;  // coins
  int gems = 0;
  IapProduct iapProduct;
  std::string itemID;
  int itemAmount = 0;
  bool free = false;
  std::string item2ID;
  int item2Amount = 0;
  FIELDS(tokens, gems, iapProduct, itemID, itemAmount, free, item2ID, item2Amount)
};

// Some of one item. The login calendar knows it as `LoginRewardData::ItemReward`.
struct ItemAmount {
  std::string itemID;
  int amount = 0;
  FIELDS(itemID, amount)
};

}  // namespace potluck
