#pragma once

#include <string>
#include <vector>

#include "economy/shop/bundle.h"
#include "engine/core/core.h"

namespace potluck {

class Image;
class Purchasable;
class Text;
class UI_PageBase;

// Tells the player what has just been received. Coins and gems from missions and cats, and single grants, show at
// once; the contents of bundles and login rewards queue up and show one popup at a time, each a moment after the
// player dismissed the one before.
class ItemObtained : public Component {
 public:
  float itemDelay = 1.5f;  // seconds between a dismissal and the next queued popup

  // Set by the scene.
  Ref<Image> image;
  Ref<Text> quantity, itemCategory, itemName, itemDescription;
  std::string softCurrencyDescription = "You got {0} coins to spend.";
  std::string hardCurrencyDescription = "You got {0} gems to spend.";

  bool showing = false;                                       // the queue is being shown
  std::vector<Bundle::GrantedBundleItems> grantedBundleList;  // oldest first
  bool softCurrencyShown = false, hardCurrencyShown = false;
  int showIndex = 0;  // the next item of the first bundle

  void SoftCurrency_OnSoftCurrencyReceieved(int amount);
  void HardCurrency_OnHardCurrencyReceieved(int amount);
  void OpenItemObtained(Purchasable& item);
  void OpenBundleItemObtained(const Bundle::BundleItem& bi);
  void Bundle_OnBundleItemsGranted(const Bundle::GrantedBundleItems& grantedBundle);
  void TryOpenPage();  // the player dismissed the popup

 private:
  enum class Next { Coins, Gems, Item, Done };

  void Awake() override;
  void PlayFabData_OnPurchaseAction(Purchasable& item);
  void ShowItem(Purchasable& item, int amount, bool cosmeticPictureForExpressions);
  void ShowCurrency(bool gems, int amount);
  void FinishBundle();
  Routine TryOpenItemsWithDelay();

  Ref<UI_PageBase> page_;
  bool waiting_ = false;  // between a dismissal and the next popup
};

// Opens its page, with the slot's offer, when the player opens a market slot.
class MarketSlotUnlocked : public Component {
 public:
  Ref<Image> marketSlotImage;
  Ref<Text> marketSlotQuantity;

 private:
  void Awake() override;
  void Open(Purchasable* item);
};

}  // namespace potluck
