#pragma once

#include "economy/shop/iapdb.h"
#include "engine/core/core.h"

namespace potluck {

class ConsumableBooster;
class HardCurrency;
class Image;
class Purchasable;
class SoftCurrency;
class Text;
class UpgradeComponent;

// A tile of the store page: a currency pack, a booster or an upgrade component.
class StoreItem : public Component {
 public:
  static inline StaticEvent<const IAPDB::IAP&> OnIAPStorePurchaseOpen;
  static inline StaticEvent<Purchasable&> OnStoreItemOpen;

  // Set by the scene.
  SoftCurrency* coins = nullptr;
  HardCurrency* gems = nullptr;
  Ref<Object> notTimedObj, timedObj;
  Ref<Image> notTimedIcon, timedIcon;
  Ref<Text> notTimedPrice, timedPrice, quantity;
  Ref<Text> itemName;  // what a booster or a component is called; a pack of coins or gems shows its amount alone

  // What it sells.
  bool isSoftCurrency = false, isHardCurrency = false, isConsumableBooster = false, isUpgradeComponent = false;
  SoftCurrency* thisSoftCurrency = nullptr;
  HardCurrency* thisHardCurrency = nullptr;
  IAPDB::IAP thisIAP;
  ConsumableBooster* thisConsumableBooster = nullptr;
  UpgradeComponent* thisUpgradeComponent = nullptr;

  void SetSoftCurrency(const IAPDB::IAP& pack);
  void SetHardCurrency(const IAPDB::IAP& pack);
  void SetConsumableBooster(ConsumableBooster& booster);
  void SetUpgradeComponent(UpgradeComponent& component);
  void OpenItem();  // tile button

 private:
  void ShowUntimed();
  void SetPack(const IAPDB::IAP& pack, const Sprite& icon);
  void SetItem(const Purchasable& item);
};

}  // namespace potluck
