#pragma once

#include <string>
#include <vector>

#include "economy/shop/iapdb.h"
#include "engine/core/core.h"
#include "services/save/save_records.h"

namespace potluck {

class Bundle;
class ConsumableBooster;
class ConsumablesDB;
class Image;
class Purchasable;
class PurchaseCheck;
class StoreItem;
class Text;
class UI_PageBase;
class UpgradeComponent;

using ActiveBundle = SaveRecords::ActiveBundle;

// The time left on a limited bundle, as a clock shows it; none once it has run out.
std::optional<std::string> BundleCountdown(DateTime expiry);

// One tile of the store's bundles.
class StoreBundle : public Component {
 public:
  static inline StaticEvent<const ActiveBundle&> OnStoreBundleOpen;

  ActiveBundle thisBundle;
  Ref<Text> timer;
  Ref<Text> bundleName;  // above a countdown
  Ref<Image> icon;

  void SetBundle(const ActiveBundle& bundle);
  void OpenStoreBundle() { OnStoreBundleOpen(thisBundle); }

 private:
  void Update() override;
};

// The store page: the catalogue's bundles, gem packs, boosters and upgrade components, each on its own shelf.
class Store : public Component {
 public:
  // Set by the scene.
  IAPDB* iAPDB = nullptr;
  ConsumablesDB* consumablesDB = nullptr;
  Template storeBundlePrefab, storeItemPrefab;
  Ref<Object> bundleParent, softCurrencyParent, hardCurrencyParent, consumableBoosterParent, upgradeComponentParent;

  // What has a tile.
  std::vector<std::pair<ActiveBundle, Ref<StoreBundle>>> storeBundles;
  std::vector<IAPDB::IAP> softCurrencyIAP, hardCurrencyIAP;
  std::vector<ConsumableBooster*> storeConsumableBoosters;
  std::vector<UpgradeComponent*> storeUpgradeComponents;

  void UpdateStore();
  void UpdatePromotions(const ActiveBundle& bundle);

 private:
  void Awake() override;
  StoreItem* MakeItem(Object* shelf, std::string_view name);
};

// The page of a currency pack.
class Upsell : public Component {
 public:
  // Set by the scene.
  Ref<UI_PageBase> page;
  Ref<Text> costText;
  SoftCurrency* coins = nullptr;
  HardCurrency* gems = nullptr;

  IAPDB::IAP pack;

  void AssignUI(const IAPDB::IAP& shown);
  void BuyPack();  // through the store, as the shop's gem pack of the same product

 private:
  void Awake() override;
};

// One line of what a limited bundle contains.
struct PackageContentSlot {
  Ref<Text> content;
  Ref<Object> activeSlot;
};

// The page of a bundle of the store: what it contains, how long it lasts, and its price.
class LimitedBundleUI : public Component {
 public:
  // Set by the scene.
  Ref<UI_PageBase> page;
  Ref<PurchaseCheck> purchaseCheck;  // the price rows
  Ref<Text> title, timer, description;
  Ref<Image> bundleImage;
  std::vector<PackageContentSlot> contentSlots;
  Ref<Object> IapPurchaseButton, NonIapPurchaseButton;

  ActiveBundle thisBundle;

  void OpenBundlePage(const ActiveBundle& bundle);
  void PurchaseBundle();  // for coins or gems

 private:
  void Awake() override;
  void Update() override;
  void FillContents(const Bundle& bundle);

  Purchasable* priceItem_ = nullptr;  // the dialog shows its price rows
};

// A badge for a limited bundle, until it runs out or is granted.
class BundleNotification : public Component {
 public:
  static inline StaticEvent<const ActiveBundle&> OnBundleNotifcationPressed;

  Ref<Image> bundleImage;
  Ref<Text> timer;
  Ref<Object> alertNotification;

  ActiveBundle thisActiveBundle;
  DateTime expireTime;
  bool initalised = false;

  void Init(const ActiveBundle& bundle, DateTime expiry);
  void OnNotificationPressed();

 private:
  void Awake() override;
  void Update() override;
  void Retire();
};

// Tells of a bundle that has just become active.
class BundleObtained : public Component {
 public:
  Ref<UI_PageBase> page;
  Ref<LimitedBundleUI> bundlePage;
  ActiveBundle thisBundle;

  void BundleManager_OnBundleActivated(const ActiveBundle& bundle);
  void SeeNow();
};

}  // namespace potluck
