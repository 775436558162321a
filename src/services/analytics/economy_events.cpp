// The analytics events of progress, purchases and offers.
#include "economy/currencies/experience.h"
#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "economy/items/purchasable.h"
#include "economy/market/market_board.h"
#include "economy/market/market_slot.h"
#include "economy/rewards/ad_cat_slot.h"
#include "economy/shop/bundle.h"
#include "economy/shop/shop_entry_base.h"
#include "economy/store/confirm_purchase_pack.h"
#include "economy/store/iap_purchaser.h"
#include "economy/store/purchase_check.h"
#include "economy/tasks/challenge.h"
#include "foundation/data/level_data.h"
#include "foundation/data/tool_data.h"
#include "online/phone/store.h"
#include "screens/onboarding/meta_onboarding.h"
#include "screens/results/bonus_rewards_screen.h"
#include "screens/tools/upgrade_panel.h"
#include "services/analytics/ddna_manager.h"
#include "services/analytics/purchase_names.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

using Transaction = phone::Analytics::Transaction;

// A function pointer carries no default arguments, so the free functions here must pass the
// parameters even when there are none. Inside the member functions below, the class's own
// RecordEvent is found first.
constexpr auto RecordEvent = DDNAManager::RecordEvent;
constexpr auto Or = DDNAManager::Or;

// A reference into the save itself: what the handlers add here stays in the player's data and is
// reported at the next level up.
LocalSaveLoad::Analytic& Counters() { return LocalSaveLoad::data->player.analytic; }

// Joins the names in a fixed order. Coins with "item" give "coins item", while coins and gems
// alone give "coins gems " with a space at the end. With nothing set the result is empty, which
// callers replace through Or.
std::string Currencies(bool coins, bool gems, const char* other) {
  return std::string(coins ? "coins " : "") + (gems ? "gems " : "") + other;
}

// ---- Progress ----

void Experience_OnLevelUpAnalytic(int level) {
  RecordEvent("playerLevelUp", {{"levelNumber", level}});
  // The counters are running totals and are not reset here, so activity within one level is the
  // difference between two reports. With 4 tool upgrades reported at level 2 and 7 at level 3,
  // three were made in between.
  const LocalSaveLoad::Analytic& counted = Counters();
  RecordEvent("playerLevelUpgrade", {{"levelNumber", level},
                                     {"marketPurchaseCosmetic", counted.marketPurchaseCosmetic},
                                     {"marketPurchaseComponents", counted.marketPurchaseComponents},
                                     {"marketPurchaseCurrency", counted.marketPurchaseCurrency},
                                     {"marketPurchaseBoosters", counted.marketPurchaseBoosters},
                                     {"marketRefreshAd", counted.marketRefreshAd},
                                     {"marketRefreshImpAd", counted.marketRefreshImpAd},
                                     {"marketRefreshGems", counted.marketRefreshGems},
                                     {"marketPurchasedByFree", counted.marketPurchasedByFree},
                                     {"marketPurchasedByCoins", counted.marketPurchasedByCoins},
                                     {"marketPurchasedByGems", counted.marketPurchasedByGems},
                                     {"marketPurchasedByAd", counted.marketPurchasedByAd},
                                     {"claimsFreeCat", counted.claimsFreeCat},
                                     {"claimsAdCat", counted.claimsAdCat},
                                     {"levelMissionCollected", counted.levelMissionCollected},
                                     {"themeMissionCollected", counted.themeMissionCollected},
                                     {"toolUpgradeTimes", counted.toolUpgradeTimes},
                                     {"compEarnedMarket", counted.compEarnedMarket},
                                     {"compEarnedLobby", counted.compEarnedLobby},
                                     {"compEarnedMission", counted.compEarnedMission},
                                     {"compEarnedGame", counted.compEarnedGame},
                                     {"coinsEarned", counted.coinsEarned},
                                     {"gemsEarned", counted.gemsEarned},
                                     {"iapPurchase", counted.iapPurchaseTimes},
                                     {"cosmeticPurchaseGems", counted.cosmeticPurchaseGems},
                                     {"daysSinceInstall", PlayFabData::DaysSinceCreated()},
                                     {"playHours", counted.playHours}});
}

void UpgradePanel_OnToolUpgradedAnalytic(ToolData& tool, const ItemUnlockRequirement& paid) {
  // Counted before recording, and independent of it: the counter goes out with the level-up
  // report, the event describes this one upgrade. The stars are the tool's level as it stands when
  // the handler runs, while the price comes from the requirement that was passed in.
  ++Counters().toolUpgradeTimes;
  RecordEvent("upgrade", {{"itemID", tool.assetName()},
                          {"stars", tool.upgradeLevel},
                          {"spend_currency", ReportedName(paid.type)},
                          {"spend_quantity", paid.cost}});
}

void Challenge_OnChallengeCompleted(Challenge& task) {
  // The step is looked up by the index in collectedStep; an index without a step gives a default
  // one, so the event is still recorded.
  const ChallengeStep step = ElementOrDefault(task.steps, task.collectedStep);
  const std::string received = Currencies(step.grantSoftCurrency, step.grantHardCurrency, step.grantItem ? "item" : "");
  RecordEvent("collectTask", {{"taskName", task.challengeTitle},
                              {"receive_currency", Or(received, "None")},
                              {"receive_quantity", step.rewardQuantity}});
}

// ---- Purchases ----

void Purchasable_OnItemPurchased(Purchasable& item) {
  // Cosmetics alone are reported as dress-up unlocks; other kinds of item leave here without
  // touching the gem purchase counter either.
  if (item.itemType != ItemType::Cosmetic) return;
  const std::string spent = Currencies(item.chargeCoins, item.chargeGems, item.chargeCoupon ? "coupon" : "");
  // The currency text names each charge, but only one amount fits the event: coupon goes before
  // gems, and gems before coins. An item charged at 500 coins and 20 gems is reported as "coins
  // gems " with a quantity of 20. An item without any charge is "free" with 0.
  const int cost = item.chargeCoupon  ? item.couponCost
                   : item.chargeGems  ? item.gemsCost
                   : item.chargeCoins ? item.coinsCost
                                      : 0;
  RecordEvent(
      "unlockDressUp",
      {{"itemName", Or(item.itemID, "Unknown")}, {"spend_currency", Or(spent, "free")}, {"spend_quantity", cost}});
  // Counts purchases, not gems: an item for 20 gems adds 1.
  if (item.chargeGems) ++Counters().cosmeticPurchaseGems;
}

void RecordPromotion(const Bundle& bundle) {
  // Only the first condition is reported, even if the bundle has several. An empty list gives a
  // default requirement, which is why the next lines look at the list again to tell free from
  // unknown.
  const ItemUnlockRequirement price = ElementOrDefault(bundle.purchaseConditions, 0);
  const bool inCurrency = price.type == ItemType::Gem || price.type == ItemType::Coin;
  // A first price of 300 coins gives "Coin" and 300. Any type other than gems or coins gives
  // "Unknown" and 0, and a bundle without conditions gives "Free" and 0.
  const char* currency = inCurrency ? ReportedName(price.type) : bundle.purchaseConditions.empty() ? "Free" : "Unknown";
  RecordEvent("purchasePromotion", {{"itemID", bundle.bundleId},
                                    {"itemName", bundle.bundleName},
                                    {"spend_currency", currency},
                                    {"spend_quantity", inCurrency ? price.cost : 0}});
}

// Accepts null, so a bundle entry without its item still appears in the report with its amount. An
// item with an empty id keeps its real kind.
Transaction::Item EntryFor(const Purchasable* item, int amount) {
  if (!item) return {"UNKNOWN", "UNKNOWN", amount};
  return {Or(item->itemID, "UNKNOWN"), ReportedName(item->itemType), amount};
}

// Of a bundle with both currencies, only the coins are reported.
Transaction::Products ContentsOf(const Bundle& bundle) {
  Transaction::Products contents;
  for (const auto& [item, amount] : bundle.allBundleItems) contents.items.push_back(EntryFor(item, amount));
  // Amounts of zero or less add no entry, so a bundle of items alone leaves the currency list
  // empty.
  if (bundle.softCurrencyAmount > 0) {
    contents.virtualCurrencies.push_back({"Coin", "PREMIUM", bundle.softCurrencyAmount});
  } else if (bundle.hardCurrencyAmount > 0) {
    contents.virtualCurrencies.push_back({"Gem", "PREMIUM", bundle.hardCurrencyAmount});
  }
  return contents;
}

// Takes an item, a bundle or both; with both, the bundle supplies the name, the product id and the
// contents. A promotion yields two reports: the promotion event first, then the transaction.
void OnIapPurchased(Purchasable* item, Bundle* bundle, BundleType type, const phone::Product& product) {
  if (!item && !bundle) return;
  if (bundle && type == BundleType::PROMOTION) RecordPromotion(*bundle);

  Transaction transaction;
  transaction.name = Or(bundle ? bundle->bundleName : item->itemID, "UNKNOWN");
  transaction.type = "PURCHASE";
  // Something sold without a store product gets the id of a default IapProduct, and the lookup at
  // the end then decides whether anything is recorded.
  transaction.productId = (bundle ? bundle->iapProduct : item->iapProduct).value_or(IapProduct()).iapProductId;
  if (bundle) transaction.received = ContentsOf(*bundle);
  // The item cannot be null here: without a bundle, the check at the top has already returned
  // unless there is an item.
  if (!bundle) transaction.received.items = {EntryFor(item, item->amountSelling)};
  transaction.spent.realCurrency = phone::Analytics::RealCurrency(product.isoCurrencyCode, product.localizedPrice);
  // The price comes from the product passed in, but the receipt is read from the store's own entry
  // for this id. If the store has no such entry, no transaction is recorded, though a promotion
  // event has already gone out.
  if (const phone::Product* listed = phone::Store::Get().FindProduct(transaction.productId)) {
    DDNAManager::Record(std::move(transaction), *listed);
  }
}

void OnEngagementTriggered(std::string_view title, EngagementState state, EngagementType type,
                           std::string_view detail) {
  // Indexed by EngagementState, so the order must follow that enum; a new state needs its word
  // here. The words are singular where the enum has plurals, and they become part of the event
  // name.
  constexpr const char* kStates[] = {"Impression", "Click", "Payout"};
  const bool isAd = type == EngagementType::ADS;
  // The title's key depends on the type. A clicked ad becomes "ad_Click" with a UILocation, and a
  // paid purchase "iap_Payout" with an itemID. Details are left out entirely when empty.
  DDNAManager::Params parameters{{isAd ? "UILocation" : "itemID", title}};
  if (!detail.empty()) parameters.push_back({"details", detail});
  RecordEvent(Format("{}_{}", isAd ? "ad" : "iap", kStates[static_cast<int>(state)]), std::move(parameters));
}

}  // namespace

void DDNAManager::BindProgressEvents() {
  Experience::OnLevelUpAnalytic.Add(this, Experience_OnLevelUpAnalytic);
  LevelData::OnLevelUnlocked.Add(
      this, [](LevelData& unlocked) { RecordEvent("levelUnlocked", {{"mapID", unlocked.uniqueID}}); });
  UpgradePanel::OnToolUpgradedAnalytic.Add(this, UpgradePanel_OnToolUpgradedAnalytic);
  Challenge::OnChallengeCompleted.Add(this, Challenge_OnChallengeCompleted);
  MetaOnboarding::OnMetaStepAnalytics.Add(this, [](int step, const std::string& text) {
    RecordEvent("metagame_onboarding", {{"stepText", text}, {"step", step}});
  });
  // Earnings raise no event of their own; they are added to the save and go out with the next
  // level-up report.
  HardCurrency::OnHardCurrencyReceieved.Add(this, [](int amount) { Counters().gemsEarned += amount; });
  SoftCurrency::OnSoftCurrencyReceieved.Add(this, [](int amount) { Counters().coinsEarned += amount; });
}

void DDNAManager::BindShopEvents() {
  IapPurchaser::OnIapPurchasedAnalytic.Add(this, OnIapPurchased);
  PurchaseCheck::OnItemPurchased.Add(this, Purchasable_OnItemPurchased);
  ConfirmPurchasePack::OnShopBundlePurchased.Add(this, [](Bundle& bundle, BundleType type) {
    // Bundles confirmed in this way are reported for two types, whereas the store purchase handler
    // calls RecordPromotion for PROMOTION alone. Other types pass without an event.
    if (type == BundleType::PROMOTION || type == BundleType::SPECIALOFFERCOSMETIC) RecordPromotion(bundle);
  });
  // The list holds addresses, so that the handler is added to the real events and not to copies.
  // All sources share one handler, which sees no sender: only the title and type tell their
  // reports apart.
  for (const EngagementEvent* source :
       {&AdCatSlot::OnEngagementTriggered, &ShopEntryBase::OnEngagementTriggered, &MarketBoard::OnEngagementTriggered,
        &MarketSlot::OnEngagementTriggered, &IapPurchaser::OnEngagementTriggered,
        &BonusRewardsScreen::OnEngagementTriggered}) {
    source->Add(this, OnEngagementTriggered);
  }
}

}  // namespace potluck
