// How reports spell the kinds of items and bundles.
#pragma once

#include "economy/shop/bundle_type.h"
#include "engine/core/lists.h"
#include "foundation/data/item_type.h"

namespace potluck {

constexpr const char* ReportedName(ItemType type) {
  // Indexed by the value of ItemType, so the order must match that enum: value 1 is reported as
  // "UpgradeComponent". A value past the end of the list becomes "UNKNOWN".
  constexpr const char* kNames[] = {"Cosmetic", "UpgradeComponent",  "Coin", "Gem",      "Coupon",
                                    "Booster",  "ConsumableBooster", "EXP",  "ToolSkin", "IAP",
                                    "Special"};
  return InRange(kNames, static_cast<int>(type)) ? kNames[static_cast<int>(type)] : "UNKNOWN";
}

constexpr const char* ReportedName(BundleType type) {
  // Needs a name for every BundleType, in the enum's order, because the value is used directly as
  // the index.
  constexpr const char* kNames[] = {"PROMOTION", "GEM", "SINGULAR", "SPECIALOFFER", "SPECIALOFFERCOSMETIC"};
  return kNames[static_cast<int>(type)];
}

}  // namespace potluck
