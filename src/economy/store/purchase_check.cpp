/*
 * Runs the purchase dialog: it shows an item, compares its price with what the player owns, and
 * sells it. An Assign method fills the header and the cost bars, whose cleared flags decide
 * between the states free, purchasable and not affordable. The buttons then act on currentItem,
 * with isStoreItem choosing which of its two prices counts. Purchased sells through Sell, as do
 * gem and coin upsells, while an ad or a store upsell takes its own path. Flags for the market and
 * the cosmetics steer the counting and the way out.
 */
#include "economy/store/purchase_check.h"

#include "economy/cosmetics/character_customisation_panel.h"
#include "economy/cosmetics/cosmetic_data.h"
#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "economy/items/coupon.h"
#include "economy/items/inventory_manager.h"
#include "economy/items/price.h"
#include "economy/items/purchasable.h"
#include "economy/items/upgrade_component.h"
#include "economy/market/market_slot.h"
#include "economy/shop/bundle.h"
#include "economy/store/iap_purchaser.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/data_base.h"
#include "foundation/data/tool_skin_data.h"
#include "foundation/pages/ui_page_base.h"
#include "match/gm.h"
#include "services/ads/ads_manager.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

constexpr const char* kFree = "FREE";
constexpr const char* kMisfill = "Something is wrong here, please check.";

// Tagged(3, 50) gives "<sprite=3> 50"; the tag puts the currency's icon into the text.
std::string Tagged(int spriteSheetID, auto amount) { return Format("<sprite={}> {}", spriteSheetID, amount); }

// The inventory tells whether the item is held, and the amount is read from the item itself. An
// item not held counts as 0, whatever its amount says.
int Owned(const auto& held, const auto* item) { return Contains(held, item) ? RoundToInt(item->amount) : 0; }

void Show(Object* object, bool on) {
  if (object) object->SetActive(on);
}

void Show(const PurchaseCheck::ObjWithText& upsell, bool on) { Show(upsell.obj, on); }

}  // namespace

// Cost bars.

void CostBar::UpdateRequirmentsUI(const ItemUnlockRequirement& condition) {
  // Each case writes the row's text and, through Show, sets cleared, which ShowRows and
  // AssignStoreUI read straight after this call.
  thisRequirement = condition;
  const SaveRecords::Inventory& inventory = LocalSaveLoad::data->player.inventory;
  const int cost = condition.cost;
  switch (condition.type) {
    case ItemType::UpgradeComponent: {
      type = condition.type;
      const UpgradeComponent* component = condition.component;
      const int owned = Owned(inventory.upgradeComponents, component);
      const int sprite = component ? component->spriteSheetID : 0;
      // With 3 owned and a cost of 5 the row reads "3 / 5" and is not met. A row without a
      // component is never met, even at cost 0.
      return Show(Format("<sprite={}> {} / {}", sprite, owned, cost), component && owned >= cost);
    }
    case ItemType::Coin: {
      type = condition.type;
      const float coins = LocalSaveLoad::data->softCurrency.coins;
      const int sprite = DataBase::instance->coins->spriteSheetID;
      return Show(cost <= 0 ? kFree : Format("<sprite={}> {} / {}", sprite, coins, cost), coins >= cost);
    }
    case ItemType::Gem:
    // Tool skins are paid for in gems, so they share the gem row.
    case ItemType::ToolSkin: {
      type = condition.type;
      const float gems = DataBase::instance->gems->amount;
      const int sprite = DataBase::instance->gems->spriteSheetID;
      return Show(cost == 0 ? kFree : Format("<sprite={}> {} / {}", sprite, gems, cost), gems >= cost);
    }
    case ItemType::Coupon: {
      type = condition.type;
      thisCoupon = condition.coupon;
      const int owned = Owned(inventory.coupons, thisCoupon);
      const int sprite = thisCoupon ? thisCoupon->couponData.couponSpriteSheetID : 0;
      return Show(Format("<sprite={}> {} / {}", sprite, owned, cost), thisCoupon && owned >= cost);
    }
    default:
      // A row that nobody can pay keeps the item out of reach.
      cleared = false;
      potluck::Show(requirmentsMet, false);
      potluck::Show(requirmentsNotMet, true);
  }
}

void CostBar::SetAsFree() { Show(kFree, true); }

void CostBar::Show(const std::string& text, bool met) {
  // Both labels get the text, since just one of the two objects is visible and the next update may
  // swap them.
  SetTextIfPresent(requirmentMetText, text);
  SetTextIfPresent(requirmentNotMetText, text);
  potluck::Show(requirmentsMet, met);
  potluck::Show(requirmentsNotMet, !met);
  cleared = met;
}

// The dialog.

void PurchaseCheck::Awake() {
  pageBase = GetComponent<UI_PageBase>();
  InventoryManager::OnInventoryUpdated.Add(this, [this] { OnInventoryUpdatedEvent(); });
}

// Returns the item that is really for sale, or null if there is none. Cosmetic data takes
// precedence over the item passed in and sells its default variant, so callers must go on with the
// result and not with their own argument.
Purchasable* PurchaseCheck::FillHeader(Purchasable* item, CosmeticData* cosmeticData) {
  if (cosmeticData) {
    item = cosmeticData->returnDefaultVariance();
    SetTextIfPresent(itemName, cosmeticData->locName());
    SetTextIfPresent(itemDescription, cosmeticData->locDesc());
  } else if (item) {
    SetTextIfPresent(itemName, item->locName());
    SetTextIfPresent(itemDescription, item->locDesc());
  }
  if (!item) {
    Log::Error(kMisfill);
    return nullptr;
  }
  const Sprite cosmetic = item->GetCosmeticImage();
  const bool expression = item->category == "Expression Cosmetic";
  // A cosmetic shows its own picture, but an expression, or an item without such a picture, falls
  // back to the general image.
  if (itemImage) itemImage->sprite = expression || !cosmetic ? item->GetImage() : cosmetic;
  if (itemAmount) {
    // A single piece needs no count; from two on it reads "x2" and so forth.
    itemAmount->object().SetActive(item->amountSelling >= 2);
    itemAmount->text = "x" + std::to_string(item->amountSelling);
  }
  return item;
}

void PurchaseCheck::AssignUI(Purchasable* item, CosmeticData* cosmeticData, bool purchasableWithVideoAd) {
  if (Purchasable* sold = FillHeader(item, cosmeticData)) FillPrice(*sold, purchasableWithVideoAd);
}

void PurchaseCheck::AssignToolSkin(Purchasable* item, ToolSkinData* toolskin) {
  if (toolskin) {
    SetTextIfPresent(itemName, toolskin->objName());
    SetTextIfPresent(itemDescription, toolskin->locDesc());
    if (itemImage) itemImage->sprite = toolskin->GetIcon();
  } else if (item) {
    SetTextIfPresent(itemName, item->locName());
    SetTextIfPresent(itemDescription, item->locDesc());
    if (itemImage) itemImage->sprite = item->GetImage();
  }
  if (!item) {
    // A skin without an item is a valid call that shows the header alone; having neither is an
    // error.
    if (!toolskin) Log::Error(kMisfill);
    return;  // with nothing to sell, the dialog has no price to show
  }
  FillPrice(*item, false);
}

void PurchaseCheck::FillPrice(Purchasable& item, bool purchasableWithVideoAd) {
  Show(tryItButton, item.itemType == ItemType::Cosmetic);
  // The dialog is reused, so bars and upsells of the previous item must go before the new ones are
  // shown.
  HideBarsAndUpsells();
  currentItem = &item;
  isStoreItem = false;
  // Arms the buy button again after an earlier sale.
  sold_ = false;

  // An item offered for an ad returns before ShowRows, so no price rows appear.
  if (purchasableWithVideoAd) {
    SetState(State::WatchVideo);
    Show(tryItButton, false);
    return;
  }
  // The rows are filled even for an item that cannot be bought in any way, so its conditions can
  // still be read.
  const bool affordable = ShowRows(item.purchaseConditions);
  if (affordable && !item.notPurchasableInAnyway) {
    SetState(item.isFree() ? State::Free : State::Purchasable);
    Show(tryItButton, false);
    return;
  }
  SetState(State::NotAffordable);
  // Must follow SetState, which hides the gem and store upsells in this state.
  if (!item.notPurchasableInAnyway) ShowUpsell(item);
}

// Tells whether all the rows shown are met: 20 / 10 coins together with 1 / 3 coupons gives false.
// No rows means free. The dialog needs at least one bar, as the first is used without a check.
bool PurchaseCheck::ShowRows(const std::vector<ItemUnlockRequirement>& rows) {
  if (rows.empty()) {
    conditionBars.front()->SetAsFree();  // its object stays hidden
    return true;
  }
  bool met = true;
  for (int i = 0; i < Count(rows); ++i) {
    if (!InRange(conditionBars, i)) break;  // the dialog shows as many rows as it has bars
    CostBar& bar = *conditionBars[i];
    bar.object().SetActive(true);
    bar.UpdateRequirmentsUI(rows[i]);
    met = met && bar.cleared;
  }
  return met;
}

void PurchaseCheck::ShowUpsell(const Purchasable& item) {
  const UpsellCondition& upsell = item.upsellCondition;
  if (upsell.gemPrice <= 0 && upsell.iapPrice.empty()) return;
  switch (upsell.type) {
    case ItemType::Coin:
      SetTextIfPresent(CoinUpsell.text, Tagged(DataBase::instance->coins->spriteSheetID, upsell.tokenPrice));
      Show(CoinUpsell, true);
      break;
    case ItemType::Gem:
      SetTextIfPresent(GemUpsell.text, Tagged(DataBase::instance->gems->spriteSheetID, upsell.gemPrice));
      Show(GemUpsell, true);
      break;
    case ItemType::IAP:
      // The price text comes from the store, so without a product id or a purchaser there is
      // nothing to show.
      if (!item.iapProduct || item.iapProduct->iapProductId.empty() || !IapPurchaser::instance) break;
      SetTextIfPresent(IapUpsell.text, IapPurchaser::instance->GetProductPrice(item.iapProduct->iapProductId));
      Show(IapUpsell, true);
      break;
    default: break;
  }
}

void PurchaseCheck::HideBarsAndUpsells() {
  for (CostBar* bar : conditionBars) bar->object().SetActive(false);
  for (const ObjWithText* upsell : {&GemUpsell, &CoinUpsell, &IapUpsell}) Show(*upsell, false);
}

// The four states exclude each other: showing one hides the parts of the other three.
void PurchaseCheck::SetState(State state) {
  Show(purchasableUI, state == State::Purchasable);
  Show(free, state == State::Free);
  SetAllActive(notPurchasableUI, state == State::NotAffordable);
  Show(watchVideoAd, state == State::WatchVideo);
  if (state == State::NotAffordable || state == State::WatchVideo) {
    Show(GemUpsell, false);
    Show(IapUpsell, false);
  }
}

void PurchaseCheck::AssignStoreUI(Purchasable* item, CosmeticData* cosmeticData) {
  Purchasable* sold = FillHeader(item, cosmeticData);
  if (!sold) return;
  HideBarsAndUpsells();
  CostBar& bar = *conditionBars.front();
  // The bar serves here as a calculator: it sets cleared from the store price, and is then kept
  // hidden.
  bar.UpdateRequirmentsUI(sold->storePurchaseCondition);
  bar.object().SetActive(false);
  SetState(bar.cleared ? (sold->isFree() ? State::Free : State::Purchasable) : State::NotAffordable);
  currentItem = sold;
  isStoreItem = true;
  sold_ = false;
}

// Shows the price of a bundle without touching currentItem, so Sell and the upsell button do not
// act on the bundle.
void PurchaseCheck::AssignBundle(Bundle& bundle) {
  Show(iapButton, false);
  Show(IapUpsell, false);
  for (CostBar* bar : conditionBars) bar->object().SetActive(false);
  if (bundle.iapPurchase) {
    // For a real-money bundle none of the ordinary states applies. If its product or the purchaser
    // is missing, no buy button is left showing.
    Show(purchasableUI, false);
    Show(free, false);
    SetAllActive(notPurchasableUI, false);
    Show(watchVideoAd, false);
    if (!bundle.iapProduct) return;
    if (bundle.iapProduct->iapProductId.empty()) {
      Log::Error("no product id for this iap, please check both values are not null.");
      return;
    }
    if (!IapPurchaser::instance) return;
    SetTextIfPresent(IapUpsell.text, IapPurchaser::instance->GetBundlePrice(bundle));
    Show(IapUpsell, true);
    return;
  }
  // Handled apart from the line below, because ShowRows also answers true for an empty list and
  // the state would become Purchasable instead of Free.
  if (bundle.purchaseConditions.empty()) {
    conditionBars.front()->SetAsFree();
    return SetState(State::Free);
  }
  SetState(ShowRows(bundle.purchaseConditions) ? State::Purchasable : State::NotAffordable);
}

// Buttons.

void PurchaseCheck::Purchased() {
  // A second tap on Buy while the dialog fades out buys nothing more, even while the balance still covers it.
  if (sold_) return;
  // A refused sale leaves the flag false, so the player can try again.
  sold_ = Sell();
}

bool PurchaseCheck::Sell() {
  if (!currentItem) return false;
  Purchasable& item = *currentItem;
  // The balance is checked anew, since it may have changed after the dialog was filled. The store
  // price is a single condition and is wrapped in a list to be checked like the others.
  if (!(isStoreItem ? Price({item.storePurchaseCondition}) : Price(item.purchaseConditions)).Covered()) return false;
  item.Purchase(isStoreItem);
  // Counted before the flags are cleared, since isMarketSlot decides whether it counts at all.
  if (isMarketSlot) CountMarketPurchase(item);
  isMarketSlot = isFromCosmetic = false;
  LocalSaveLoad::TrySave();
  return true;
}

void PurchaseCheck::CountMarketPurchase(Purchasable& item) {
  if (currentMarketSlot) currentMarketSlot->SetPurchasedUI();
  SaveRecords::Player& player = LocalSaveLoad::data->player;
  auto& counts = player.analytic;
  ++player.tracker.timesPurchasedFromMarket;
  // The first two characters of the id choose the counter. Selling five pieces of a "UC" item adds
  // 5 to both component counters, but 1 to the number of market purchases.
  const std::string_view kind = std::string_view(item.itemID).substr(0, 2);
  const int n = item.amountSelling;
  if (kind == "UC") {
    counts.marketPurchaseComponents += n;
    counts.compEarnedMarket += n;
  } else if (kind == "B0") {
    counts.marketPurchaseCurrency += n;
  } else if (kind == "CP") {
    counts.marketPurchaseCosmetic += n;
  } else if (kind == "CB") {
    counts.marketPurchaseBoosters += n;
  }
  // One way of paying is counted per purchase: free comes before gems, and gems before coins.
  if (item.isFree()) {
    ++counts.marketPurchasedByFree;
  } else if (item.chargeGems) {
    ++counts.marketPurchasedByGems;
  } else if (item.chargeCoins) {
    ++counts.marketPurchasedByCoins;
  }
}

void PurchaseCheck::WatchVideo() {
  if (!currentItem || !AdsManager::instance) return;
  AdsManager::instance->ShowRewardedAd({this, &PurchaseCheck::OnVideoWatched});
}

void PurchaseCheck::OnVideoWatched(bool success) {
  // The answer comes after the ad, so currentItem is checked again. An ad that did not succeed
  // grants nothing and leaves the flags alone.
  if (!success || !currentItem) return;
  Purchasable& item = *currentItem;
  item.PurchasedWithVideoAd();
  if (isMarketSlot) {
    MarketSlot::EngagementPayout();
    if (currentMarketSlot) currentMarketSlot->SetPurchasedUI();
    SaveRecords::Player& player = LocalSaveLoad::data->player;
    ++player.tracker.timesPurchasedFromMarket;
    if (item.itemID.starts_with("UC")) player.analytic.compEarnedMarket += item.amountSelling;
    ++player.analytic.marketPurchasedByAd;
  }
  isMarketSlot = false;
  LocalSaveLoad::TrySave();
  // Raised after the item is granted and the save is tried.
  OnVideoPaid();
}

void PurchaseCheck::UpsellButtonPressed() {
  if (!currentItem) return;
  Purchasable& item = *currentItem;
  const UpsellCondition& upsell = item.upsellCondition;
  // Only a store upsell is bought with real money; a gem or coin upsell is bought here.
  if (upsell.type == ItemType::IAP && item.iapProduct && item.iapProduct->iapPrice > 0) {
    if (item.iapProduct->iapProductId.empty() || !IapPurchaser::instance) return;
    IapPurchaser::instance->BuyPurchsable(item);
    OnPlayerCanAffordItem();
    return;
  }

  ItemUnlockRequirement price;
  // Gems are tried first. With prices of 10 gems and 500 coins, a player with 4 gems and 800 coins
  // pays the 500 coins. A price of 0 means that this currency is not offered.
  if (upsell.gemPrice != 0 && DataBase::instance->gems->amount >= upsell.gemPrice) {
    price = {.type = ItemType::Gem, .cost = upsell.gemPrice};
  } else if (upsell.tokenPrice != 0 && DataBase::instance->coins->amount >= upsell.tokenPrice) {
    price = {.type = ItemType::Coin, .cost = upsell.tokenPrice};
  } else {
    OnPlayerCantAffordItem();
    return;
  }
  // Sell charges whatever the item's price rows say, so the upsell price stands in for them during
  // the call. isStoreItem is switched off as well, or Sell would charge the store price. Both must
  // be put back afterwards, or the item would keep the upsell price.
  std::vector<ItemUnlockRequirement> ownPrice = std::exchange(item.purchaseConditions, {price});
  const bool storeItem = std::exchange(isStoreItem, false);
  Sell();  // the dialog stays open after an upsell, for the next
  item.purchaseConditions = std::move(ownPrice);
  isStoreItem = storeItem;
  OnPlayerCanAffordItem();
}

void PurchaseCheck::DontHaveEnoughItem() {
  Hook* destination = &openStoreFromMarket;
  // The way out is chosen before the dialog closes, because PurchaseCheckClosed clears this flag.
  // From the cosmetics it leads to the market, from an open store page to the store, and otherwise
  // to the store by way of the market.
  if (isFromCosmetic) {
    isFromCosmetic = false;
    destination = &openMarket;
  } else if (storePage && storePage->isOpened) {
    destination = &openStore;
  }
  closeDialog();
  (*destination)();
}

void PurchaseCheck::TryThisItem() {
  if (currentItem && GM::instance && GM::instance->customisationPanel) {
    GM::instance->customisationPanel->TryCosmetic(*currentItem);
  }
}

// The flags hold for one opening. Left set, they would count the next item sold as a market
// purchase.
void PurchaseCheck::PurchaseCheckClosed() { isMarketSlot = isFromCosmetic = false; }

}  // namespace potluck
