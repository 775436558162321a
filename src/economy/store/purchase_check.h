#pragma once

#include <vector>

#include "economy/items/item_unlock_requirement.h"
#include "engine/core/core.h"
#include "foundation/common/objects.h"

namespace potluck {

class Bundle;
class Coupon;
class CosmeticData;
class Currency;
class HardCurrency;
class Image;
class MarketSlot;
class Purchasable;
class SoftCurrency;
class Text;
class ToolSkinData;
class UI_PageBase;

// One row of a price in the purchase dialog: what is needed, what is held, and whether it is enough.
class CostBar : public Component {
 public:
  // Set by the scene. Exactly one of the two looks is shown; both texts say the same.
  Ref<Object> requirmentsMet, requirmentsNotMet;
  Ref<Text> requirmentMetText, requirmentNotMetText;

  ItemUnlockRequirement thisRequirement;
  ItemType type = ItemType::Cosmetic;
  Coupon* thisCoupon = nullptr;
  bool cleared = false;

  void UpdateRequirmentsUI(const ItemUnlockRequirement& condition);
  void SetAsFree();

 private:
  void Show(const std::string& text, bool met);
};

// The dialog through which single items are bought. Fill it, then open its page. It never closes itself: the scene
// closes it after a purchase, so that a second tap cannot charge again.
class PurchaseCheck : public Component {
 public:
  static inline StaticEvent<Purchasable&> OnItemPurchased;
  static void invokeItemPurchase(Purchasable& item) { OnItemPurchased(item); }

  // An upsell button and its price.
  struct ObjWithText {
    Ref<Object> obj;
    Ref<Text> text;
  };

  Ref<UI_PageBase> pageBase;  // on the same object

  // What is being sold, and for whom. The opener sets the flags just before it fills the dialog.
  Purchasable* currentItem = nullptr;
  bool isStoreItem = false;  // charge the store price
  bool isMarketSlot = false;
  Ref<MarketSlot> currentMarketSlot;
  int itemIndex = 0;
  bool isFromCosmetic = false;

  // Set by the scene.
  Ref<Text> itemName, itemDescription;
  Ref<Image> itemImage;
  Ref<Text> itemAmount;                     // how many one purchase brings, when more than one
  std::vector<Ref<CostBar>> conditionBars;  // at least one
  Ref<Object> purchasableUI, free, watchVideoAd, tryItButton, iapButton;  // the last four may be absent
  ObjectList notPurchasableUI;
  ObjWithText GemUpsell, CoinUpsell, IapUpsell;
  Ref<UI_PageBase> storePage;
  Hook OnPlayerCantAffordItem, OnPlayerCanAffordItem, OnInventoryUpdatedEvent, openMarket, openStore,
      openStoreFromMarket;
  Hook OnVideoPaid;  // at the end of a video's payout
  Hook closeDialog;  // before the player is sent where the price can be got

  // Fills. None opens the page.
  void AssignUI(Purchasable* item, CosmeticData* cosmeticData, bool purchasableWithVideoAd);
  void AssignStoreUI(Purchasable* item, CosmeticData* cosmeticData);
  void AssignToolSkin(Purchasable* item, ToolSkinData* toolskin);
  void AssignBundle(Bundle& bundle);  // the price alone; the bundle page sells the bundle

  // Buttons.
  void Purchased();
  void WatchVideo();
  void UpsellButtonPressed();
  void DontHaveEnoughItem();
  void TryThisItem();
  void PurchaseCheckClosed();

 private:
  enum class State { Purchasable, Free, NotAffordable, WatchVideo };

  void Awake() override;

  // Both give the item that the dialog will sell, or none when there is nothing to show.
  Purchasable* FillHeader(Purchasable* item, CosmeticData* cosmeticData);
  void FillPrice(Purchasable& item, bool purchasableWithVideoAd);
  bool ShowRows(const std::vector<ItemUnlockRequirement>& rows);  // whether every row is met
  void ShowUpsell(const Purchasable& item);
  void HideBarsAndUpsells();
  void SetState(State state);
  bool Sell();  // whether the item was paid for and given
  void CountMarketPurchase(Purchasable& item);
  void OnVideoWatched(bool success);

  bool sold_ = false;  // the item shown was bought; the next fill offers one again
};

}  // namespace potluck
