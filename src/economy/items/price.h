#pragma once

#include <optional>
#include <vector>

#include "economy/items/item_unlock_requirement.h"
#include "engine/core/callback.h"

namespace potluck {

// What a list of price rows comes to. A later row of a kind replaces an earlier one.
struct Price {
  explicit Price(const std::vector<ItemUnlockRequirement>& rows);

  std::optional<int> gems, coins;
  std::optional<ItemUnlockRequirement> coupon, component;

  bool isEmpty() const { return !gems && !coins && !coupon && !component; }
  bool Covered() const;  // by the player's coins and gems
  // Takes it from the player, whatever the balances; coupons and components that are not held are skipped. False when
  // nothing was taken.
  bool Charge(const Callback<>& onCouponSpent = nullptr) const;
};

}  // namespace potluck
