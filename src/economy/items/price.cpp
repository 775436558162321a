/*
 * Folds a list of price rows into at most one entry per kind, then tests it against the balances
 * or takes it from the player. Charge does not call Covered, so a caller that cares about the
 * balance must test it first.
 */
#include "economy/items/price.h"

#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "economy/items/coupon.h"
#include "economy/items/upgrade_component.h"
#include "foundation/data/data_base.h"

namespace potluck {

Price::Price(const std::vector<ItemUnlockRequirement>& rows) {
  for (const ItemUnlockRequirement& row : rows) {
    if (row.type == ItemType::Gem) gems = row.cost;
    if (row.type == ItemType::Coin) coins = row.cost;
    if (row.type == ItemType::Coupon) coupon = row;
    if (row.type == ItemType::UpgradeComponent) component = row;
  }
}

bool Price::Covered() const {
  const auto covers = [](const Currency* held, std::optional<int> price) {
    // A kind without a price is covered even if its currency is missing; a balance equal to the
    // price is enough.
    return !price || (held && held->amount >= static_cast<float>(*price));
  };
  return covers(DataBase::instance->gems, gems) && covers(DataBase::instance->coins, coins);
}

bool Price::Charge(const Callback<>& onCouponSpent) const {
  // What is held is settled before anything is spent, so neither the spending nor onCouponSpent
  // can alter the result.
  const bool takesCoupon = coupon && coupon->coupon && coupon->coupon->isHeld();
  const bool takesComponent = component && component->component && component->component->isHeld();

  if (gems) DataBase::instance->gems->Spend(*gems);
  if (coins) DataBase::instance->coins->Spend(*coins);
  if (takesCoupon) {
    onCouponSpent();
    coupon->coupon->Consume(coupon->cost);
  }
  if (takesComponent) component->component->Consume(component->cost);
  return gems || coins || takesCoupon || takesComponent;
}

}  // namespace potluck
