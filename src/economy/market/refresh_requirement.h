#pragma once

#include "engine/data/record.h"

namespace potluck {

enum class RefreshType { Free, Ads, Coins, Gems };

// The price of one early refresh of the market board.
struct RefreshRequirement {
  RefreshType type = RefreshType::Free;
  int amount = 0;
  FIELDS(type, amount)
};

}  // namespace potluck
