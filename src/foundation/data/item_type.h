/*
 * Lists the item kinds, numbered from 0 in the order written.
 */
#pragma once

namespace potluck {

enum class ItemType {
  Cosmetic,
  UpgradeComponent,
  Coin,
  Gem,
  Coupon,
  Booster,
  ConsumableBooster,
  EXP,
  ToolSkin,
  IAP,
  Special,
};

}  // namespace potluck
