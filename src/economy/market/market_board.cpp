/*
 * Fills the market with items drawn at random by weight, keeps them in the save and swaps them for
 * new ones when the player refreshes. ResetMarketSlots draws into the saved list and
 * LoadMarketBoard builds the slot objects from it, so a redraw goes through the save first. Update
 * compares the server time with marketRefreshTime and shows either the countdown or the ready
 * state. The saved refreshCount picks what the next early refresh asks for, and it starts again
 * from 0 on a new day.
 */
#include "economy/market/market_board.h"

#include "economy/currencies/hard_currency.h"
#include "economy/items/booster.h"
#include "economy/items/consumable_booster.h"
#include "economy/items/consumables_db.h"
#include "economy/items/coupon.h"
#include "economy/items/upgrade_component.h"
#include "economy/locks/feature_locker.h"
#include "economy/market/market_slot.h"
#include "economy/shop/shop.h"
#include "economy/shop/shop_db.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/common/objects.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_design_data.h"
#include "foundation/localization/localization.h"
#include "foundation/pages/ui_page_base.h"
#include "services/ads/ads_manager.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

constexpr std::string_view kTitle = "Market Board";
constexpr std::string_view kAlwaysOffered[] = {"B0", "UC", "CB"};
constexpr std::string_view kCouponsAlwaysOffered[] = {"CP01", "CP02", "CP50"};
// The special offers that may hold coupons which the market sells only while the offer is on.
constexpr std::string_view kCouponOffers[] = {"BP", "KP", "LTHWP"};

void Report(EngagementState state, std::string_view detail) {
  MarketBoard::OnEngagementTriggered(kTitle, state, EngagementType::ADS, detail);
}

SaveRecords::Market& Saved() { return LocalSaveLoad::data->market; }
const std::vector<SlotConfig>& SlotConfigs() { return DataBase::instance->levelDesignData->slotConfigs; }
const ShopDB& Catalogue() { return *DataBase::instance->shopDB; }

// Items that a player can hold only once are not offered again once held.
bool MayBeOffered(const MarketItem& entry) {
  const std::string_view id = entry.itemID;
  const auto starts = [id](std::string_view prefix) { return id.starts_with(prefix); };
  // Matched by prefix, so an id such as "B012" passes through "B0" and stays on offer even while
  // the player holds it.
  if (std::ranges::any_of(kAlwaysOffered, starts) || std::ranges::any_of(kCouponsAlwaysOffered, starts)) return true;
  return !LocalSaveLoad::data->player.inventory.containsPurchasable(entry.item);
}

// The last row of the type wins, as it does in Price, and an item without such a row costs 0.
int CostOf(const Purchasable& item, ItemType type) {
  int cost = 0;
  for (const ItemUnlockRequirement& row : item.purchaseConditions) {
    if (row.type == type) cost = row.cost;
  }
  return cost;
}

std::string TwoDigits(int value) { return Format("{:02}", value); }

}  // namespace

void MarketBoard::Awake() { Shop::OnUpdated.Add(this, &MarketBoard::UpdateUnavailableItems); }

void MarketBoard::Destory() { Shop::OnUpdated.Remove(this); }

void MarketBoard::Start() {
  const ConsumablesDB& catalogue = *DataBase::instance->consumablesDB;
  // RefreshMarketBoard resets the purchased flags through these four lists, so they are filled
  // before it can be called below.
  allCoupons = catalogue.GetAllCoupons();
  allBoosters = catalogue.GetAllBoosters();
  allUpgradeComponents = catalogue.GetAllUpgradeComponents();
  allConsumableBoosters = catalogue.GetAllConsumableBoosters();

  if (Saved().marketItems.empty()) return RefreshMarketBoard(false, true);
  // Tops up a save that has fewer items than there are slots: with 4 saved and 6 configured,
  // drawing starts at index 4 and the first four stay as they were.
  if (Saved().marketItems.size() < SlotConfigs().size()) ResetMarketSlots(Count(Saved().marketItems));
  ClearSlots();
  LoadMarketBoard();
}

void MarketBoard::RefreshMarketBoard(bool refreshTimer, bool firsTimeRefresh) {
  // Only a caller that asks for it restarts the wait; the first filling of an empty board leaves
  // the timer alone. With a cooldown of 8 hours, a refresh at 12:00 server time is ready again at
  // 20:00.
  if (refreshTimer) {
    PlayFabData::instance->marketRefreshTime =
        *PlayFabData::serverTime + TimeSpan::FromHours(Catalogue().marketboardCooldownHour);
  }
  // Callers that count a refresh raise refreshCount before they come here, so this already shows
  // the requirement for the next one.
  if (const RefreshRequirement* requirement = CurrentRequirement()) SetRefreshRequirement(requirement->type);

  // The flags sit on the catalogue's own items and would otherwise carry over from the old board
  // to the new one.
  for (Coupon* coupon : allCoupons) coupon->couponData.purchased = false;
  for (BoosterVariance* pack : allBoosters) pack->purchased = false;
  for (UpgradeComponentVariance* component : allUpgradeComponents) component->purchased = false;
  for (ConsumableBooster* booster : allConsumableBoosters) booster->data.purchased = false;

  ClearSlots();
  // Drawing must precede LoadMarketBoard, which builds its slots from whatever the save then
  // holds.
  ResetMarketSlots(0);
  LoadMarketBoard();
  if (!firsTimeRefresh && marketRefreshed) marketRefreshed->OpenPage();
  LocalSaveLoad::TrySave();
}

void MarketBoard::ResetMarketSlots(int from) {
  // The filter below reads unavailableItems, so the list is first matched to the current special
  // offer.
  UpdateUnavailableItems();
  struct Candidates {
    std::vector<const MarketItem*> items;
    int totalWeight = 0;
  } ads, priced;
  for (const MarketItem& entry : DataBase::instance->consumablesDB->allMarketItems) {
    if (Contains(unavailableItems, entry.itemID) || !MayBeOffered(entry)) continue;
    Candidates& list = entry.purchasableWithVideoAd ? ads : priced;
    list.items.push_back(&entry);
    // The total must count weights just as GetMarketItem does, with negative ones as 0, or its
    // draw would not fit the list.
    list.totalWeight += std::max(entry.spawnWeight, 0);
  }

  std::vector<SaveRecords::MarketItem>& saved = Saved().marketItems;
  for (int i = std::max(from, 0); i < Count(SlotConfigs()); ++i) {
    const SlotConfig& config = SlotConfigs()[i];
    // A drawn item is not removed from its list, so the same item can turn up in several slots.
    const Candidates& list = config.adSlot ? ads : priced;
    auto drawn = GetMarketItem(list.items, list.totalWeight, config.unlockLevel);
    // When nothing can be drawn, an item already saved at this index stays in place.
    if (!drawn) continue;
    if (i < Count(saved)) {
      saved[i] = std::move(*drawn);
    } else {
      saved.push_back(std::move(*drawn));
    }
  }
}

std::optional<SaveRecords::MarketItem> MarketBoard::GetMarketItem(const std::vector<const MarketItem*>& items,
                                                                  int totalItemWeight, int unlockLevel) {
  // Covers both an empty list and one in which no item has a positive weight.
  if (totalItemWeight <= 0) return std::nullopt;
  int r = Random::Range(0, totalItemWeight);
  for (const MarketItem* entry : items) {
    if (!MayBeOffered(*entry)) continue;
    const int weight = std::max(entry->spawnWeight, 0);
    // Walks along the weights until the draw falls inside one. With weights 5, 0 and 3, a draw of
    // 6 passes the first item and becomes 1, passes the second unchanged and picks the third. An
    // item of weight 0 is thus never picked.
    if (r >= weight) {
      r -= weight;
      continue;
    }
    SaveRecords::MarketItem chosen;
    chosen.marketItemID = entry->itemID;
    chosen.unlockLevel = unlockLevel;
    chosen.amount = entry->itemAmount;
    if (entry->item) {
      chosen.coinCost = CostOf(*entry->item, ItemType::Coin);
      chosen.gemCost = CostOf(*entry->item, ItemType::Gem);
    }
    return chosen;
  }
  return std::nullopt;
}

void MarketBoard::UpdateUnavailableItems() {
  unavailableItems.clear();
  // Builds nine ids, from "CP0001" to "CP0450", which are withheld unless the current special
  // offer contains them.
  for (const char* kind : {"CP00", "CP03", "CP04"}) {
    for (const char* set : {"01", "05", "50"}) unavailableItems.push_back(std::string(kind) + set);
  }
  const std::string& current = LocalSaveLoad::data->shopInfo.currentSpecialOffer;
  for (std::string_view id : kCouponOffers) {
    const ShopItem* offer = Catalogue().FindSpecialOffer(id);
    if (!offer) continue;
    for (const ShopBundleItem& content : offer->bundleItems) {
      Log::Info("{}", content.itemID);
      // Offers other than the current one free nothing; their contents are only logged.
      if (offer->bundleId == current) RemoveFirst(unavailableItems, content.itemID);
    }
  }
}

void MarketBoard::ClearSlots() {
  if (marketSlotHolder) marketSlotHolder->DestroyChildren();
}

// Adds slots to the holder without emptying it, so callers run ClearSlots first or the old slots
// would stay beside the new ones.
void MarketBoard::LoadMarketBoard() {
  hasAnyAdSlot = false;
  std::vector<SaveRecords::MarketItem>& saved = Saved().marketItems;
  const ConsumablesDB& catalogue = *DataBase::instance->consumablesDB;
  // Stops at the shorter list, so saved items beyond the configured slots are not shown.
  for (int i = 0; i < Count(saved) && i < Count(SlotConfigs()); ++i) {
    const bool adSlot = SlotConfigs()[i].adSlot;
    auto* slot = Instantiate<MarketSlot>(adSlot ? marketAdSlotPrefab : marketSlotPrefab, marketSlotHolder);
    if (!slot) continue;
    slot->marketBoard = this;
    slot->adSlot = adSlot;
    slot->marketItem = saved[i].GenerateItem(adSlot);
    if (const Purchasable* shown = catalogue.returnPurchasable(saved[i].marketItemID)) {
      const Sprite cosmetic = shown->GetCosmeticImage();
      slot->itemSprite = !cosmetic ? shown->GetImage() : cosmetic;
    }
    slot->InitMarketSlot(i, saved[i].unlockLevel);
    // Slots open from the front: with unlockedSlots at 3, indexes 0 to 2 are open and the rest are
    // locked.
    i < Saved().unlockedSlots ? slot->UnlockSlot() : slot->LockSlot();
    if (saved[i].purchased) slot->SetPurchasedUI();
    // Counts an ad slot that is still locked too. ImpressionRefreshAd reads the flag to decide
    // whether to report ad slots.
    if (adSlot && !saved[i].purchased) hasAnyAdSlot = true;
  }
  if (marketScroll) marketScroll->SetVerticalNormalizedPosition(1);
}

void MarketBoard::Update() {
  // Both the saved market and the refresh time are read below, so nothing happens until the save
  // is loaded and the player data exists.
  if (!*LocalSaveLoad::isLoaded || !PlayFabData::instance) return;
  const DateTime now = *PlayFabData::serverTime;
  if (Saved().IsNewDay(now)) {
    Log::Info("Is new day");
    Saved().refreshCount = 0;
    // Stored along with the reset, so that the next frame does not take the same day for a new
    // one.
    Saved().SetDate(now);
    if (const RefreshRequirement* requirement = CurrentRequirement()) SetRefreshRequirement(requirement->type);
    LocalSaveLoad::TrySave();
  }
  const TimeSpan remaining = PlayFabData::instance->marketRefreshTime - now;
  if (remaining.milliseconds <= 0) return SetRefreshable();
  DisplayTimer(remaining.hours(), remaining.minutes(), remaining.seconds());
}

const RefreshRequirement* MarketBoard::CurrentRequirement() const {
  const std::vector<RefreshRequirement>& requirements = Catalogue().refreshRequirements;
  if (requirements.empty()) return nullptr;
  // Once the count has passed the last row, that row stays in force: with 3 rows, counts of 2, 3
  // and 7 all give the row at index 2.
  return &requirements[std::clamp(Saved().refreshCount, 0, Count(requirements) - 1)];
}

void MarketBoard::SetRefreshRequirement(RefreshType type) {
  SetActiveIfPresent(adRefreshObj, type == RefreshType::Ads);
  SetActiveIfPresent(gemRefreshObj, type == RefreshType::Gems);
  SetActiveIfPresent(freeRefreshObj, type == RefreshType::Free);
  for (Text* text : {readyTimeText, adRefreshTimer, gemRefreshTimer}) {
    if (text) text->SetTerm("Transaction/Update_Market");
  }
}

void MarketBoard::SetRefreshable() {
  // With no slot open there is nothing to refresh, so neither the badge nor the free button
  // appears.
  const bool anyOpen = Saved().unlockedSlots > 0;
  if (homeScreenNotification) homeScreenNotification->SetNotification(anyOpen);
  SetActiveIfPresent(freeRefreshObj, anyOpen);
  SetActiveIfPresent(adRefreshObj, false);
  SetActiveIfPresent(gemRefreshObj, false);
  const std::string ready = Localization::Term("Transaction/Update_Market", "Update Market!");
  for (Text* text : {readyTimeText, adRefreshTimer, gemRefreshTimer}) SetTextIfPresent(text, ready);
}

void MarketBoard::DisplayTimer(int hours, int minutes, int seconds) {
  if (homeScreenNotification) homeScreenNotification->SetNotification(false);
  SetActiveIfPresent(freeRefreshObj, false);
  const RefreshRequirement* requirement = CurrentRequirement();
  // This also writes the three timer texts, so it has to come before the countdown is set below.
  // It turns the free button back on if that is what the requirement asks for.
  if (requirement) SetRefreshRequirement(requirement->type);
  SetTextIfPresent(refreshCost, Format("<sprite={}>{}", DataBase::instance->gems->spriteSheetID,
                                       requirement ? requirement->amount : 0));
  const std::string countdown = TwoDigits(hours % 24) + " : " + TwoDigits(minutes) + " : " + TwoDigits(seconds);
  for (Text* text : {readyTimeText, adRefreshTimer, gemRefreshTimer}) SetTextIfPresent(text, countdown);
}

int MarketBoard::refreshCostAmount() const {
  return refreshItem && !refreshItem->purchaseConditions.empty() ? refreshItem->purchaseConditions[0].cost : 0;
}

void MarketBoard::FreeRefreshMarketboard() {
  ++Saved().refreshCount;
  RefreshMarketBoard(true, false);
  ImpressionRefreshAd();
  LocalSaveLoad::TrySave();
}

void MarketBoard::WatchAdToRefreshMarketBoard() {
  Report(EngagementState::Clicks, "Refresh");
  if (AdsManager::instance) AdsManager::instance->ShowRewardedAd({this, &MarketBoard::OnRefreshVideo});
}

void MarketBoard::OnRefreshVideo(bool success) {
  // A video reported as unsuccessful leaves the count, the board and the timer as they were.
  if (!success) return;
  Report(EngagementState::Payout, "Refresh");
  ++Saved().refreshCount;
  RefreshMarketBoard(true, false);
  ImpressionRefreshAd();
  ++LocalSaveLoad::data->player.analytic.marketRefreshAd;
  LocalSaveLoad::TrySave();
}

void MarketBoard::UpdateMarketBoard() {
  const RefreshRequirement* requirement = CurrentRequirement();
  if (!refreshItem || refreshItem->purchaseConditions.empty() || !requirement) return;
  // Both refreshCostAmount and Purchase take the price from this first row, so the current
  // requirement is written into it before either is used.
  refreshItem->purchaseConditions[0].cost = requirement->amount;
  // Tested here because Purchase charges whatever the balance is.
  if (DataBase::instance->gems->amount < refreshCostAmount()) {
    OnPlayerCannotAffordMarketRefresh();
    return;
  }
  ++LocalSaveLoad::data->player.analytic.marketRefreshGems;
  // Raised before the purchase, whose payout is the refresh, so that the refreshed board goes by
  // the new count.
  ++Saved().refreshCount;
  refreshItem->Purchase(false);  // pays out as a refresh
  ImpressionRefreshAd();
}

void MarketBoard::BoosterVariance_OnMarketRefreshed() {
  if (marketRefreshed) marketRefreshed->OpenPage();
}

// Reports the ad button only while it is active, so it is called after a refresh has settled which
// button shows. The ad slots are reported separately, once for the whole board.
void MarketBoard::ImpressionRefreshAd() {
  if (adRefreshObj && adRefreshObj->activeSelf()) {
    ++LocalSaveLoad::data->player.analytic.marketRefreshImpAd;
    Report(EngagementState::Impressions, "Refresh");
  }
  if (hasAnyAdSlot) Report(EngagementState::Impressions, "Ad Slot");
}

void MarketBoard::DelayImpression() { StartRoutine(ImpressionLater()); }

// The buttons and slots are looked at after the wait, so the report reflects the board as it is
// 0.8 seconds after the call.
Routine MarketBoard::ImpressionLater() {
  co_await Seconds(0.8f);
  ImpressionRefreshAd();
}

}  // namespace potluck
