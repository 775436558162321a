#pragma once

#include <utility>
#include <vector>

#include "economy/shop/iapdb.h"
#include "economy/store/active_bundle.h"
#include "engine/core/core.h"

namespace potluck {

class ConsumableBooster;
class ConsumablesDB;
class Image;
class StoreItem;
class Text;
class UpgradeComponent;

// One tile of the store's bundles.
class StoreBundle : public Component {
 public:
  static inline StaticEvent<const ActiveBundle&> OnStoreBundleOpen;

  ActiveBundle thisBundle;
  Ref<Text> timer;       // a limited bundle's countdown
  Ref<Text> bundleName;  // above it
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

}  // namespace potluck
