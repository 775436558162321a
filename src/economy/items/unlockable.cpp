/*
 * Tells whether a locked item can be opened with the coupons of its first price row, ignoring
 * later rows.
 */
#include "economy/items/unlockable.h"

#include "economy/items/coupon.h"

namespace potluck {

bool Unlockable::CanUnlockThisItem() const {
  if (unlocked || purchaseConditions.empty()) return false;
  const ItemUnlockRequirement& row = purchaseConditions.front();
  return row.coupon && row.coupon->isHeld() && row.coupon->amount >= row.cost;
}

}  // namespace potluck
