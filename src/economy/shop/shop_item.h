#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/data/cost_reward.h"

namespace potluck {

struct ShopBundleItem {
  std::string itemID;
  int amountToGrant = 0;
  FIELDS(itemID, amountToGrant)
};

// One entry of the shop table. Throughout, -1 means none.
struct ShopItem {
  bool oneTimePurchased = false;
  bool isActive = false;
  int costSoftCurrency = -1;
  int costHardCurrency = -1;
  std::string bundleName, bundleId, visibleBonus, bundleDescription;
  bool isIAP = false;
  std::optional<IapProduct> iapProduct;
  int softCurrency = -1;  // granted
  int hardCurrency = -1;
  bool isEventPack = false, isCosmeticSet = false, isToolSkinSet = false;
  int durationHours = -1;
  std::string replaceText;  // shown in place of a countdown
  std::vector<ShopBundleItem> bundleItems;
  std::vector<ShopBundleItem> additionalItems;  // granted, but not listed
  FIELDS(oneTimePurchased, isActive, costSoftCurrency, costHardCurrency, bundleName, bundleId, visibleBonus,
         bundleDescription, isIAP, iapProduct, softCurrency, hardCurrency, isEventPack, isCosmeticSet, isToolSkinSet,
         durationHours, replaceText, bundleItems, additionalItems)
};

}  // namespace potluck
