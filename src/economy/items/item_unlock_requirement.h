#pragma once

#include <string>

#include "engine/data/record.h"
#include "foundation/data/item_type.h"

namespace potluck {

class Coupon;
class UpgradeComponent;

// One row of a price: so many coins, gems, coupons or upgrade components.
struct ItemUnlockRequirement {
  ItemType type = ItemType::Cosmetic;
  int cost = 0;
  Coupon* coupon = nullptr;
  UpgradeComponent* component = nullptr;
  FIELDS(type, cost, coupon, component)
};

// How an item is offered to a player who lacks its ordinary price.
struct UpsellCondition {
  ItemType type = ItemType::Cosmetic;
  int gemPrice = 0;
  int tokenPrice = 0;
  std::string iapPrice;
  FIELDS(type, gemPrice, tokenPrice, iapPrice)
};

}  // namespace potluck
