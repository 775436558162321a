/*
 * Takes one market slot from locked to on sale to bought. InitMarketSlot fills the widgets from
 * the slot's fields; after that the buttons either open the slot or hand its offer to the purchase
 * dialog, and SetPurchasedUI closes the sale. The slots share the open-slot count and the saved
 * offers in LocalSaveLoad. Opening one slot raises OnMarketSlotUnlocked, on which the others work
 * out afresh which of them is next. AssignItem does not open a slot whose `locked` is still true,
 * so that flag has to be right before InitMarketSlot is called.
 */
#include "economy/market/market_slot.h"

#include "economy/currencies/experience.h"
#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "economy/items/coupon.h"
#include "economy/items/purchasable.h"
#include "economy/locks/feature_locker.h"
#include "economy/market/market_board.h"
#include "economy/store/purchase_check.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/common/objects.h"
#include "foundation/data/data_base.h"
#include "foundation/localization/localization.h"
#include "foundation/pages/ui_page_base.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

// Clicks and payouts are reported under the same title and detail, so the two can be matched.
constexpr std::string_view kTitle = "Market Board";
constexpr std::string_view kDetail = "Ad Slot";

int PlayerLevel() { return LocalSaveLoad::data->player.experience.playerLevel; }

std::string FreeText() { return ToUpper(Localization::Term("Transaction/Free", "FREE")); }

}  // namespace

void MarketSlot::Awake() {
  Experience::OnPlayerLevelUp.Add(this, &MarketSlot::OnLevelUp);
  // Opening a slot makes another one the next in line without any level-up, so both events have to
  // be heard.
  OnMarketSlotUnlocked.Add(this, &MarketSlot::OnAnySlotUnlocked);
}

void MarketSlot::OnEnable() {
  // WriteTexts marks a slot without an offer as bought, so a slot enabled before its offer is set
  // must not reach it.
  if (marketItem) WriteTexts();
}

void MarketSlot::InitMarketSlot(int index, int unlockLevel) {
  itemIndex = index;
  marketSlotLevel = unlockLevel;
  AssignItem();
}

void MarketSlot::AssignItem() {
  if (itemIcon && itemSprite) {
    itemIcon->sprite = itemSprite;
    if (purchasedImage) purchasedImage->sprite = itemSprite;
  }
  const int amount = marketItem ? marketItem->amountSelling : 0;
  for (Text* quantity : {itemQuantity, purchasedQuantity}) {
    if (!quantity) continue;
    // A single item shows no quantity: an amount of 1 hides the label, 5 shows "x5".
    quantity->object().SetActive(amount >= 2);
    quantity->text = "x" + std::to_string(amount);
  }
  WriteTexts();
  SetTextIfPresent(slotUnlockLevel, std::to_string(marketSlotLevel));
  UpdateLockedFill();
  SetActiveIfPresent(purchasedOverlay, false);
  SetActiveIfPresent(purchasedBoard, false);
  SetActiveIfPresent(watchAdObj, adSlot);
  // Reaching the level is not enough: a slot that is still locked stays so until the player opens
  // it through OpenLockedTip.
  if (PlayerLevel() >= marketSlotLevel && !locked) UnlockSlot();
}

// A slot whose saved offer is no longer in the catalogue reads as bought until the next refresh.
void MarketSlot::WriteTexts() {
  if (!marketItem) {
    purchased = true;
    SetActiveIfPresent(purchasedOverlay, true);
    SetActiveIfPresent(purchasedBoard, true);
    SetTextIfPresent(itemPrice, "");
    return;
  }
  SetTextIfPresent(itemPrice, purchased ? "" : GetItemPrice());
  SetTextIfPresent(itemName, marketItem->locName());
  SetTextIfPresent(itemDescription, marketItem->locCategory());
}

// Needs an offer, which WriteTexts has checked. The video test comes first, so an ad slot never
// shows a currency price even if its item has one. Otherwise only the first purchase condition is
// shown, and a missing condition or a cost of 0 or less reads as free.
std::string MarketSlot::GetItemPrice() const {
  if (adSlot) return ToUpper(Localization::Term("Transaction/Watch_Video", "WATCH VIDEO"));
  if (marketItem->purchaseConditions.empty()) return FreeText();
  const ItemUnlockRequirement& row = marketItem->purchaseConditions.front();
  if (row.cost <= 0) return FreeText();
  switch (row.type) {
    case ItemType::Coupon: return Format("<sprite={}> {}", row.coupon ? row.coupon->spriteSheetID : 0, row.cost);
    case ItemType::Gem: return Format("<sprite={}> {}", DataBase::instance->gems->spriteSheetID, row.cost);
    case ItemType::Coin: return Format("<sprite={}> {}", DataBase::instance->coins->spriteSheetID, row.cost);
    default: Log::Error("Invalid currency type"); return "";
  }
}

void MarketSlot::LockSlot() {
  locked = true;
  SetActiveIfPresent(unlocked, false);
  SetActiveIfPresent(lockedUI, true);
  if (requirementText) requirementText->SetParameter("num", Format("{0}", marketSlotLevel));
  UpdateUnlockNow();
}

void MarketSlot::UnlockSlot() {
  locked = false;
  SetActiveIfPresent(unlocked, true);
  SetActiveIfPresent(lockedUI, false);
  if (requirementText) requirementText->SetParameter("num", "");
  UpdateUnlockNow();
}

// The save counts the open slots from the first, so they open in that order: the first locked one is the next.
bool MarketSlot::IsNextToOpen() const { return locked && itemIndex == LocalSaveLoad::data->market.unlockedSlots; }

// Tells apart three locked states. With 3 slots open and the player at level 6, a locked slot at
// index 3 for level 5 is ready; index 4 for level 6 has its level but must wait for index 3; index
// 5 for level 8 still lacks the level. Only the ready one shows the unlock buttons and raises the
// home screen notification.
void MarketSlot::UpdateUnlockNow() {
  const bool reached = locked && PlayerLevel() >= marketSlotLevel;
  const bool ready = reached && IsNextToOpen();
  if (requirementText && locked) {
    requirementText->SetTerm(ready ? "Market/Slot_Ready" : reached ? "Market/Slot_After" : "Market/Slot_Level");
  }
  if (ready && marketBoard && marketBoard->homeScreenNotification) {
    marketBoard->homeScreenNotification->SetNotification(true);
  }
  SetActiveIfPresent(unlockNow, ready);
  SetActiveIfPresent(unlockNowLower, ready);
}

void MarketSlot::UpdateLockedFill() {
  // The casts keep the fraction: level 3 of 12 fills 0.25, where integer division would give 0. A
  // level of 0 is left out to avoid dividing by it.
  if (lockedFill && marketSlotLevel > 0) lockedFill->fillAmount = float(PlayerLevel()) / float(marketSlotLevel);
}

void MarketSlot::OnLevelUp() {
  UpdateUnlockNow();
  UpdateLockedFill();
}

void MarketSlot::OnAnySlotUnlocked() {
  if (marketBoard && marketBoard->homeScreenNotification) marketBoard->homeScreenNotification->SetNotification(false);
  UpdateUnlockNow();
}

// One button with two outcomes: it opens the slot if it is next and the level is reached,
// otherwise a locked slot shows the tip.
void MarketSlot::OpenLockedTip() {
  if (IsNextToOpen() && PlayerLevel() >= marketSlotLevel) {
    ++LocalSaveLoad::data->market.unlockedSlots;  // first, so that the other slots see which is next
    // This slot hears the event too, while still locked. As the count has gone from, say, 3 to 4,
    // index 3 no longer counts as next and index 4 does.
    OnMarketSlotUnlocked(marketItem);
    UnlockSlot();
    LocalSaveLoad::TrySave();
    return;
  }
  if (locked && marketBoard && marketBoard->lockedTip) marketBoard->lockedTip->OpenPage();
}

void MarketSlot::OpenPurchaseCheck() {
  // The dialog works on the slot it is given, so a bought, locked or empty slot must not get that
  // far.
  if (purchased || locked || !marketItem || !marketBoard || !marketBoard->purchaseCheck) return;
  PurchaseCheck& dialog = *marketBoard->purchaseCheck;
  dialog.currentMarketSlot = this;
  dialog.itemIndex = itemIndex;
  dialog.isMarketSlot = true;
  if (adSlot) OnEngagementTriggered(kTitle, EngagementState::Clicks, EngagementType::ADS, kDetail);
  dialog.AssignUI(marketItem, nullptr, adSlot);
  dialog.pageBase->OpenPage();
}

void MarketSlot::SetPurchasedUI() {
  std::vector<SaveRecords::MarketItem>& saved = LocalSaveLoad::data->market.marketItems;
  // Changes the save in memory only; writing it out is left to the caller. An index beyond the
  // saved offers changes just the widgets.
  if (InRange(saved, itemIndex)) saved[itemIndex].purchased = true;
  SetActiveIfPresent(purchasedOverlay, true);
  SetActiveIfPresent(purchasedBoard, true);
  SetTextIfPresent(itemPrice, "");
  // Keeps the price blank when OnEnable writes the texts again.
  purchased = true;
  if (adSlot) SetActiveIfPresent(watchAdObj, false);
}

void MarketSlot::EngagementPayout() {
  OnEngagementTriggered(kTitle, EngagementState::Payout, EngagementType::ADS, kDetail);
}

}  // namespace potluck
