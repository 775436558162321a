#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/items/item_unlock_requirement.h"
#include "economy/shop/shop_item.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/sprite.h"
#include "engine/data/asset.h"

namespace potluck {

class ConsumableBooster;
class HardCurrency;
class Purchasable;
class SoftCurrency;

// Coins, gems and items that are sold together. An asset, or made by the shop catalogue; either lives as long as the
// device.
class Bundle : public Asset {
 public:
  struct BundleItem {
    Purchasable* item = nullptr;
    int amountToGrant = 0;
    FIELDS(item, amountToGrant)
  };
  struct BundleSoftCurrency {
    SoftCurrency* currency = nullptr;
    int amount = 0;
    FIELDS(currency, amount)
  };
  struct BundleHardCurrency {
    HardCurrency* currency = nullptr;
    int amount = 0;
    FIELDS(currency, amount)
  };
  struct BundleUpgradeComponent {
    UpgradeComponent* component = nullptr;
    int amount = 0;
    FIELDS(component, amount)
  };

  // What one grant gave.
  struct GrantedBundleItems {
    int softCurrencyAmount = 0;
    int hardCurrencyAmount = 0;
    std::vector<BundleItem> grantedItems;
  };

  static inline StaticEvent<const GrantedBundleItems&> OnBundleItemsGranted;
  static inline StaticEvent<const Bundle&> OnBundleGranted;  // its badge goes

  Sprite icon;
  std::string bundleName, bundleDescription, bundleId, comment, visibleBonus;

  // When it is on sale.
  bool alwaysOffer = false;  // even after it has expired
  bool limitedBundle = false;
  int days = 0, hours = 0;  // from its activation
  bool expired = false;
  DateTime expireTime;

  // Its price.
  std::vector<ItemUnlockRequirement> purchaseConditions;
  bool iapPurchase = false;
  std::optional<IapProduct> iapProduct;

  // What it grants.
  bool grantSoftCurrency = false, grantHardCurrency = false;
  int softCurrencyAmount = 0, hardCurrencyAmount = 0;
  std::vector<BundleItem> allBundleItems;
  std::vector<BundleItem> hiddenItems;

  // What the pages list. None of it is granted for standing here.
  bool grantCosmeticSet = false, grantAllLevels = false, grantAllCosmetics = false;
  bool grantCoupons = false, grantUpgradeComponents = false;
  std::vector<BundleSoftCurrency> bundleSoftCurrencies;
  std::vector<BundleHardCurrency> bundleHardCurrencies;
  std::vector<Coupon*> bundleCoupons;
  std::vector<BundleUpgradeComponent> bundleUpgradeComponents;

  FIELDS(icon, bundleName, bundleDescription, bundleId, comment, visibleBonus, alwaysOffer, limitedBundle, days, hours,
         purchaseConditions, iapPurchase, iapProduct, grantSoftCurrency, grantHardCurrency, softCurrencyAmount,
         hardCurrencyAmount, allBundleItems, hiddenItems, grantCosmeticSet, grantAllLevels, grantAllCosmetics,
         grantCoupons, grantUpgradeComponents, bundleSoftCurrencies, bundleHardCurrencies, bundleCoupons,
         bundleUpgradeComponents)

  ShopItem shopItem;  // the entry that it was made from
  bool oneTimePurchased = false;

  std::string locName() const;
  std::string locDesc() const;
  std::string locComment() const;

  // Charges coins, gems or a coupon, without testing the balance, and grants. Not for the store's bundles.
  bool PurchaseBundle();  // false when it is not on offer or the player cannot pay for it
  void GrantBundle() const;
  // A copy of its first item, in the bundle's amount and at the bundle's price; none when it has no items.
  Purchasable* ToPurchasable() const;

  // The end of a limited bundle that was activated at that time.
  DateTime ExpiryFrom(int64_t unixTimeStart) const;
};

}  // namespace potluck
