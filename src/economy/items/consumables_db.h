#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/asset.h"

namespace potluck {

class Booster;
class BoosterVariance;
class Bundle;
class ConsumableBooster;
class CosmeticDB;
class Coupon;
class Purchasable;
class ToolSkin;
class UpgradeComponent;
class UpgradeComponentVariance;

// Something that the market board may offer.
struct MarketItem {
  Purchasable* item = nullptr;  // a copy, with this entry's amount and price
  std::string itemID;
  int itemAmount = 0;
  int spawnWeight = 0;
  bool purchasableWithVideoAd = false;
};

// What a saved market slot remembers of its entry.
struct SavedMarketOffer {
  std::string_view marketItemID;
  int amount = 0;
  int coinCost = 0;
  int gemCost = 0;
};

// The catalogue of items. It turns any item id into the item.
class ConsumablesDB : public Asset {
 public:
  std::vector<Booster*> boosterDatas;
  std::vector<Coupon*> couponDatas;
  std::vector<UpgradeComponent*> upgradeComponentDatas;
  std::vector<ConsumableBooster*> consumableBoostersDatas;
  CosmeticDB* cosmeticDB = nullptr;
  std::vector<Bundle*> bundles;
  FIELDS(boosterDatas, couponDatas, upgradeComponentDatas, consumableBoostersDatas, cosmeticDB, bundles)

  std::vector<MarketItem> allMarketItems;  // from the title data

  // An id of an unknown kind gives the fallback item; an unknown id of a known kind may give none.
  Purchasable* returnPurchasable(std::string_view itemID) const;
  BoosterVariance* returnBoosterVar(std::string_view boosterID) const;
  Coupon* returnCoupon(std::string_view couponID) const;
  ConsumableBooster* returnConsumableBooster(std::string_view consumableBoosterID) const;
  UpgradeComponentVariance* returnUpgradeComponentVar(std::string_view upgradeComponentID) const;
  UpgradeComponent* returnUpgradeComponent(std::string_view upgradeComponentID) const;
  ToolSkin* returnToolSkin(std::string_view tsID) const;

  std::vector<BoosterVariance*> GetAllBoosters() const;
  std::vector<Coupon*> GetAllCoupons() const { return couponDatas; }
  std::vector<ConsumableBooster*> GetAllConsumableBoosters() const { return consumableBoostersDatas; }
  std::vector<UpgradeComponentVariance*> GetAllUpgradeComponents() const;

  // The entry that a saved slot stands for. When the table has changed since, any entry of the same item.
  const MarketItem* FindMarketItem(const SavedMarketOffer& saved, bool adSlot) const;

  void OnValidate() override;
};

}  // namespace potluck
