/*
 * Fills a single popup with what was received and opens it. Currency from missions and cats goes
 * straight to ShowCurrency, and a purchase to ShowItem unless the queue is showing. Bundles and
 * login rewards join grantedBundleList, which TryOpenItemsWithDelay works through: a run shows at
 * most one popup and ends, and TryOpenPage starts the next run on a dismissal. Between runs, the
 * two currency flags and showIndex hold the place within the front bundle.
 */
#include "screens/obtained/item_obtained.h"

#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "economy/items/purchasable.h"
#include "economy/market/market_slot.h"
#include "economy/missions/mission.h"
#include "economy/rewards/cat_rewards.h"
#include "economy/rewards/login_reward_slot.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/data_base.h"
#include "foundation/localization/localization.h"
#include "foundation/pages/ui_page_base.h"
#include "services/player_data/play_fab_data.h"

namespace potluck {
namespace {

// An item without a cosmetic image falls back on its ordinary one.
Sprite CosmeticPicture(const Purchasable& item) {
  const Sprite cosmetic = item.GetCosmeticImage();
  return !cosmetic ? item.GetImage() : cosmetic;
}

}  // namespace

void ItemObtained::Awake() {
  page_ = GetComponent<UI_PageBase>();
  for (auto* coins : {&MissionReward::onMissionCompletedSoft, &DailyCatData::OnCoinGranted, &AdCatData::OnCoinGranted})
    coins->Add(this, &ItemObtained::SoftCurrency_OnSoftCurrencyReceieved);
  for (auto* gems : {&MissionReward::onMissionCompletedHard, &DailyCatData::OnGemGranted, &AdCatData::OnGemGranted})
    gems->Add(this, &ItemObtained::HardCurrency_OnHardCurrencyReceieved);
  PlayFabData::OnPurchaseAction.Add(this, &ItemObtained::PlayFabData_OnPurchaseAction);
  Bundle::OnBundleItemsGranted.Add(this, &ItemObtained::Bundle_OnBundleItemsGranted);
  LoginRewardSlot::OnItemGranted.Add(this, &ItemObtained::Bundle_OnBundleItemsGranted);
}

void ItemObtained::SoftCurrency_OnSoftCurrencyReceieved(int amount) { ShowCurrency(false, amount); }

void ItemObtained::HardCurrency_OnHardCurrencyReceieved(int amount) { ShowCurrency(true, amount); }

void ItemObtained::ShowCurrency(bool gems, int amount) {
  const DataBase& db = *DataBase::instance;
  if (image) image->sprite = gems ? db.gems->icon : db.coins->icon;
  SetTextIfPresent(quantity, std::to_string(amount));
  SetTextIfPresent(itemCategory, Localization::Term("Transaction/Category_Currency", "Currency"));
  SetTextIfPresent(itemName, gems ? db.gems->locName() : db.coins->locName());
  const std::string description = gems ? Localization::Term("Transaction/Obtain_Gems_Desc", hardCurrencyDescription)
                                       : Localization::Term("Transaction/Obtain_Coins_Desc", softCurrencyDescription);
  // With the default text, an amount of 50 coins reads "You got 50 coins to spend."
  SetTextIfPresent(itemDescription, Replace(description, "{0}", std::to_string(amount)));
  page_->OpenPage();
}

void ItemObtained::OpenItemObtained(Purchasable& item) { ShowItem(item, item.amountSelling, false); }

void ItemObtained::OpenBundleItemObtained(const Bundle::BundleItem& bi) {
  if (bi.item) ShowItem(*bi.item, bi.amountToGrant, true);
}

// A cosmetic shows its cosmetic image, but an "Expression Cosmetic" does so only when it comes
// from the queue; as a single grant it shows its ordinary image.
void ItemObtained::ShowItem(Purchasable& item, int amount, bool cosmeticPictureForExpressions) {
  if (item.doNotShowUI) return;
  const bool cosmetic =
      item.itemType == ItemType::Cosmetic && (cosmeticPictureForExpressions || item.category != "Expression Cosmetic");
  if (image) image->sprite = cosmetic ? CosmeticPicture(item) : item.GetImage();
  SetTextIfPresent(quantity, std::to_string(amount));
  SetTextIfPresent(itemCategory, item.locCategory());
  SetTextIfPresent(itemDescription, item.locDesc());
  SetTextIfPresent(itemName, item.locName());
  page_->OpenPage();
}

// Everything here shares one page, so a purchase during the queue gets no popup of its own rather
// than overwriting the queue's.
void ItemObtained::PlayFabData_OnPurchaseAction(Purchasable& item) {
  if (!showing) OpenItemObtained(item);
}

void ItemObtained::Bundle_OnBundleItemsGranted(const Bundle::GrantedBundleItems& grantedBundle) {
  grantedBundleList.push_back(grantedBundle);
  // While the queue is showing, the new bundle just waits at the back, and the player's dismissals
  // lead up to it.
  if (!showing) StartRoutine(TryOpenItemsWithDelay());
}

void ItemObtained::TryOpenPage() {
  // Closes the popup, or brings the next one of the queue. A dismissal while that is on its way starts no second run.
  if (!waiting_) StartRoutine(TryOpenItemsWithDelay());
}

// Resets the place for the next bundle and removes the front one. References into the list are
// invalid after the erase, so callers must not use theirs any more.
void ItemObtained::FinishBundle() {
  softCurrencyShown = hardCurrencyShown = false;
  showIndex = 0;
  if (!grantedBundleList.empty()) grantedBundleList.erase(grantedBundleList.begin());
}

// A bundle of 100 coins and two items takes four runs: coins, the first item, the second item, and
// a last one that finds nothing left, removes the bundle and, if the queue is then empty, closes
// the page.
Routine ItemObtained::TryOpenItemsWithDelay() {
  for (;;) {
    if (grantedBundleList.empty()) {
      softCurrencyShown = hardCurrencyShown = false;
      showIndex = 0;
      // The queue counts as showing until its last popup is dismissed, not just opened.
      showing = false;
      page_->ClosePage();
      co_return;
    }
    showing = true;
    const Bundle::GrantedBundleItems& bundle = grantedBundleList.front();
    Next next = Next::Done;
    if (bundle.softCurrencyAmount > 0 && !softCurrencyShown) {
      next = Next::Coins;
      softCurrencyShown = true;
    } else if (bundle.hardCurrencyAmount > 0 && !hardCurrencyShown) {
      next = Next::Gems;
      hardCurrencyShown = true;
    } else if (showIndex < Count(bundle.grantedItems)) {
      next = Next::Item;
    }
    if (next == Next::Done) {
      FinishBundle();
      continue;  // the next bundle, at once
    }

    page_->ClosePage();
    // Keeps TryOpenPage from starting a second run during the delay, which would advance the same
    // queue twice.
    waiting_ = true;
    co_await Seconds(itemDelay);
    waiting_ = false;
    // The queue may have been shown from the start again while this run waited.
    if (grantedBundleList.empty()) continue;
    // The front is looked up afresh, since a bundle added during the wait may have moved the
    // vector's storage and left the earlier reference dangling.
    const Bundle::GrantedBundleItems& shown = grantedBundleList.front();
    if (next == Next::Coins) {
      ShowCurrency(false, shown.softCurrencyAmount);
      // A bundle of coins alone is done with now; one that also has gems or items stays in front
      // for the next runs.
      if (shown.grantedItems.empty() && shown.hardCurrencyAmount <= 0) FinishBundle();
    } else if (next == Next::Gems) {
      ShowCurrency(true, shown.hardCurrencyAmount);
      if (shown.grantedItems.empty()) FinishBundle();
    } else if (InRange(shown.grantedItems, showIndex)) {
      // Copied, and the index moved on, before the popup opens, so neither depends on the list
      // after that.
      const Bundle::BundleItem item = shown.grantedItems[showIndex++];
      // An item that shows no popup gets no dismissal, so the queue moves on by itself.
      if (item.item && item.item->doNotShowUI) continue;
      OpenBundleItemObtained(item);
    }
    co_return;
  }
}

void MarketSlotUnlocked::Awake() { MarketSlot::OnMarketSlotUnlocked.Add(this, &MarketSlotUnlocked::Open); }

// The quantity is written from 2 upwards: 3 gives "x3", while 1 gives an empty text. Without an
// item the page opens with its contents unchanged.
void MarketSlotUnlocked::Open(Purchasable* item) {
  if (item) {
    if (marketSlotImage) marketSlotImage->sprite = CosmeticPicture(*item);
    SetTextIfPresent(marketSlotQuantity, item->amountSelling >= 2 ? "x" + std::to_string(item->amountSelling) : "");
  }
  GetComponent<UI_PageBase>()->OpenPage();
}

}  // namespace potluck
