/*
 * Drives the market board, its slots and the purchase dialog against the live save. A slot is
 * opened first, then tapped to hand its item to the dialog, which picks a button group from the
 * price and the balance; buying there marks the slot, the save and the counters. Other tests cover
 * price rows, upsells and the draw of items, and the refreshes that are free, paid in gems or
 * given for a video. Many set the save or an item's price directly, so that a case does not depend
 * on what the board happened to draw.
 */
#include <set>

#include "economy/cosmetics/cosmetic_db.h"
#include "economy/currencies/experience.h"
#include "economy/currencies/hard_currency.h"
#include "economy/economy_test.h"
#include "economy/market/market_board.h"
#include "economy/market/market_slot.h"
#include "economy/shop/shop_db.h"
#include "economy/store/iap_purchaser.h"
#include "economy/store/purchase_check.h"
#include "engine/ui/text.h"
#include "foundation/data/level_design_data.h"
#include "foundation/pages/ui_page_base.h"

namespace potluck {
namespace {

// Every accessor looks its object up again on each call, so it can still be used after Restart,
// whereas a slot pointer taken earlier should not be carried across one.
class MarketTest : public EconomyTest {
 protected:
  static PurchaseCheck& Dialog() { return *The<MarketBoard>().purchaseCheck; }
  static MarketBoard& Board() { return The<MarketBoard>(); }
  static SaveRecords::Market& Saved() { return LocalSaveLoad::data->market; }
  // Inactive slots are included, so the list is complete even when the market page has not been
  // opened. Tests rely on its order, front being the first slot to open.
  static std::vector<MarketSlot*> Slots() {
    return Board().marketSlotHolder->GetComponentsInChildren<MarketSlot>(Search::IncludeInactive);
  }
  // A null object counts as not shown, so an optional part can be asked about without a check
  // first.
  static bool Shown(const Object* object) { return object && object->activeSelf(); }
  // Which of the dialog's four button groups is showing.
  static std::string State() {
    // The first group found showing wins, so the order matters if two were ever active together.
    // The front entry of notPurchasableUI stands for that whole group.
    const PurchaseCheck& dialog = Dialog();
    if (Shown(dialog.purchasableUI)) return "buy";
    if (Shown(dialog.free)) return "free";
    if (Shown(dialog.watchVideoAd)) return "video";
    if (Shown(dialog.notPurchasableUI.front())) return "short";
    return "none";
  }
  // Replaces the price on a copy of the bolts, which leaves the catalogue's own entry unpriced for
  // the other calls.
  static Purchasable& Priced(std::vector<ItemUnlockRequirement> rows) {
    Purchasable& item = Item("UC0100").Copy();
    item.purchaseConditions = std::move(rows);
    return item;
  }
};

// Enough for kinds counted in a balance; rows for components and coupons also need their item and
// are written out in full.
ItemUnlockRequirement Row(ItemType type, int cost) { return {.type = type, .cost = cost}; }

// Holding exactly the price is enough, so 1000 coins meet 1000 but not 1001. A coin cost of zero
// or less reads FREE, while for gems only zero does: -5 is shown as a figure and counts as met.
// ToolSkin rows are measured in gems, a component or coupon row that names no item counts as none
// held, and a Booster row is never met.
TEST_F(MarketTest, EachPriceRowShowsWhatIsHeldAgainstWhatIsAsked) {
  UpgradeComponent* bolts = Items().returnUpgradeComponent("UC0100");
  Give("UC0100", 3);
  struct Case {
    ItemUnlockRequirement row;
    std::string text;
    bool met;
  };
  const Case kCases[] = {
      {Row(ItemType::Coin, 0), "FREE", true},
      {Row(ItemType::Coin, -5), "FREE", true},
      {Row(ItemType::Coin, 1000), "<sprite=0> 1000 / 1000", true},
      {Row(ItemType::Coin, 1001), "<sprite=0> 1000 / 1001", false},
      {Row(ItemType::Gem, 0), "FREE", true},
      {Row(ItemType::Gem, -5), "<sprite=1> 100 / -5", true},
      {Row(ItemType::Gem, 101), "<sprite=1> 100 / 101", false},
      {Row(ItemType::ToolSkin, 100), "<sprite=1> 100 / 100", true},
      {{.type = ItemType::UpgradeComponent, .cost = 3, .component = bolts}, "3 / 3", true},
      {{.type = ItemType::UpgradeComponent, .cost = 4, .component = bolts}, "3 / 4", false},
      {{.type = ItemType::UpgradeComponent, .cost = 1}, "0 / 1", false},  // names no component
      {{.type = ItemType::Coupon, .cost = 1}, "0 / 1", false},
      {Row(ItemType::Booster, 1), "", false},
  };
  CostBar& bar = *Dialog().conditionBars.front();
  for (const Case& each : kCases) {
    // Both labels are emptied so that what is read below was written for this row and not left by
    // the one before.
    bar.requirmentMetText->text.clear();
    bar.requirmentNotMetText->text.clear();
    bar.UpdateRequirmentsUI(each.row);
    EXPECT_THAT(bar.requirmentMetText->text, testing::EndsWith(each.text)) << each.text;
    // Both labels get the same text, so the figures are right whichever of the two is on show.
    EXPECT_EQ(bar.requirmentNotMetText->text, bar.requirmentMetText->text);
    EXPECT_EQ(bar.cleared, each.met) << each.text;
    EXPECT_EQ(Shown(bar.requirmentsMet), each.met) << each.text;
  }
}

// With 1000 coins and 100 gems, 500 coins can be paid, but adding 101 gems leaves the player short
// and both bars stay visible to show why. A video offer hides the bars even though the item has a
// price.
TEST_F(MarketTest, TheDialogOffersWhatThePlayerCanDoAboutThePrice) {
  struct Case {
    std::vector<ItemUnlockRequirement> rows;
    bool video;
    std::string state;
    int barsShown;
  };
  const Case kCases[] = {
      {{}, false, "free", 0},
      {{Row(ItemType::Coin, 500)}, false, "buy", 1},
      {{Row(ItemType::Coin, 500), Row(ItemType::Gem, 101)}, false, "short", 2},
      {{Row(ItemType::Coin, 500)}, true, "video", 0},
  };
  for (const Case& each : kCases) {
    Dialog().AssignUI(&Priced(each.rows), nullptr, each.video);
    EXPECT_EQ(State(), each.state) << each.state;
    EXPECT_EQ(std::ranges::count_if(Dialog().conditionBars, [](CostBar* bar) { return Shown(&bar->object()); }),
              each.barsShown)
        << each.state;
  }

  // One coin and five gems are both within reach, yet notPurchasableInAnyway overrides the price
  // and also holds back the gem upsell.
  Purchasable& barred = Priced({Row(ItemType::Coin, 1)});
  barred.notPurchasableInAnyway = true;
  barred.upsellCondition = {.type = ItemType::Gem, .gemPrice = 5};
  Dialog().AssignUI(&barred, nullptr, false);
  EXPECT_EQ(State(), "short");
  EXPECT_FALSE(Shown(Dialog().GemUpsell.obj));
}

// The price is 500 gems against a balance of 100. Giving up closes the dialog, clears the wardrobe
// flag so that it does not carry over to the next item, and opens the market page.
TEST_F(MarketTest, APlayerShortOfAWardrobePriceIsSentToTheMarket) {
  Dialog().isFromCosmetic = true;
  Dialog().AssignUI(&Priced({Row(ItemType::Gem, 500)}), nullptr, false);
  Dialog().pageBase->OpenPage();
  Dialog().DontHaveEnoughItem();
  EXPECT_FALSE(Dialog().pageBase->isOpened);
  EXPECT_FALSE(Dialog().isFromCosmetic);
  EXPECT_TRUE(Board().GetComponent<UI_PageBase>()->isOpened);
}

// The item costs 5000 coins, which is out of reach, but the upsell asks for 30 gems. Paying it
// takes the gems from 100 to 70 and leaves the coins alone, and the tokenPrice plays no part while
// the type is Gem. The item must keep its one 5000 coin row, since the upsell is a second way to
// pay and not a new price.
TEST_F(MarketTest, AnUpsellPaysItsOwnPriceAndLeavesTheItemsPriceAlone) {
  Purchasable& item = Priced({Row(ItemType::Coin, 5000)});
  item.upsellCondition = {.type = ItemType::Gem, .gemPrice = 30, .tokenPrice = 200};
  Dialog().AssignUI(&item, nullptr, false);
  EXPECT_EQ(State(), "short");
  ASSERT_TRUE(Shown(Dialog().GemUpsell.obj));
  EXPECT_EQ(Dialog().GemUpsell.text->text, "<sprite=1> 30");

  Dialog().UpsellButtonPressed();
  Settle();
  EXPECT_EQ(Gems(), 70);
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(Bolts(), 1);
  ASSERT_EQ(item.purchaseConditions.size(), 1u);
  EXPECT_EQ(item.purchaseConditions[0].cost, 5000);

  // An item with a store price as well: a gem upsell is still bought with gems, and only a store upsell goes to
  // the store.
  const std::vector<IapProduct>& products = DataBase::instance->shopDB->iapProducts;
  ASSERT_FALSE(products.empty());
  item.iapProduct = products.front();
  item.iapProduct->iapPrice = 2;
  Dialog().UpsellButtonPressed();
  Settle();
  EXPECT_EQ(Gems(), 40);
  EXPECT_EQ(Bolts(), 2);
  EXPECT_FALSE(IapPurchaser::instance->isProcessing);

  // Only the type changes here. The store purchase is now under way, and the gems stay at 40.
  item.upsellCondition.type = ItemType::IAP;
  Dialog().UpsellButtonPressed();
  EXPECT_TRUE(IapPurchaser::instance->isProcessing);
  EXPECT_EQ(Gems(), 40);
}

TEST_F(MarketTest, ANewBoardFillsEverySlotAndOpensNoneByItself) {
  const auto& configs = DataBase::instance->levelDesignData->slotConfigs;
  ASSERT_FALSE(configs.empty());
  EXPECT_EQ(Saved().marketItems.size(), configs.size());
  EXPECT_EQ(Saved().unlockedSlots, 0);
  // Passes if the refresh notice is hidden, or is active but was never opened; filling the first
  // board must not announce itself as a refresh.
  EXPECT_FALSE(Shown(&Board().marketRefreshed->object()) && Board().marketRefreshed->isOpened);
  for (const MarketSlot* slot : Slots()) EXPECT_TRUE(slot->locked);
}

// Level 3 is the dividing line for the starting player. OpenLockedTip does two jobs: it opens a
// slot whose level is reached, and otherwise shows the tip and leaves the slot locked. The save
// holds only the number of open slots, so after a restart a count of 1 has to open the first one
// again.
TEST_F(MarketTest, ASlotOpensOnlyOnceThePlayerHasItsLevel) {
  MarketSlot* reachable = nullptr;
  MarketSlot* beyond = nullptr;
  for (MarketSlot* slot : Slots()) {
    if (slot->marketSlotLevel <= 3 && !reachable) reachable = slot;
    if (slot->marketSlotLevel > 3 && !beyond) beyond = slot;
  }
  ASSERT_TRUE(reachable && beyond);

  beyond->OpenLockedTip();
  EXPECT_TRUE(beyond->locked);
  EXPECT_TRUE(Board().lockedTip->isOpened);
  reachable->OpenLockedTip();
  EXPECT_FALSE(reachable->locked);
  EXPECT_EQ(Saved().unlockedSlots, 1);

  ASSERT_TRUE(Restart());
  EXPECT_EQ(Saved().unlockedSlots, 1);
  EXPECT_FALSE(Slots().front()->locked);
}

// The save keeps a count of open slots from the first, so the slots open in that order, and each says where it stands.
TEST_F(MarketTest, SlotsOpenInTheirOrderWhateverThePlayersLevel) {
  ASSERT_TRUE(Play("tap Menu/Market \n until Market/Panel \n wait 1"));
  LocalSaveLoad::data->player.experience.playerLevel = 20;
  // The level was written straight into the save, so the event is raised by hand to make the slots
  // look at it again.
  Experience::OnPlayerLevelUp(20);
  const std::vector<MarketSlot*> slots = Slots();
  ASSERT_GE(slots.size(), 3u);
  MarketSlot& first = *slots[0];
  MarketSlot& second = *slots[1];
  const auto says = [](const MarketSlot& slot) { return slot.requirementText->text; };
  EXPECT_TRUE(Shown(first.unlockNow));
  EXPECT_EQ(says(first), "Ready to open!");
  EXPECT_FALSE(Shown(second.unlockNow));
  EXPECT_EQ(says(second), "Opens after the stall above");

  // The level is high enough, but the slot before is still closed, so the tap must change neither
  // the slot nor the saved count. Opening the first then makes the second ready, and the third
  // goes on waiting.
  second.OpenLockedTip();
  EXPECT_TRUE(second.locked);
  EXPECT_EQ(Saved().unlockedSlots, 0);
  first.OpenLockedTip();
  EXPECT_FALSE(first.locked);
  EXPECT_TRUE(Shown(second.unlockNow));
  EXPECT_EQ(says(second), "Ready to open!");
  EXPECT_FALSE(Shown(slots[2]->unlockNow));

  ASSERT_TRUE(Restart());
  EXPECT_FALSE(Slots()[0]->locked);
  EXPECT_TRUE(Slots()[1]->locked);
}

TEST_F(MarketTest, AMarketPurchaseMarksTheSlotBoughtAndCountsIt) {
  MarketSlot& slot = *Slots().front();
  ASSERT_FALSE(slot.adSlot);
  slot.OpenLockedTip();
  // A known price of 10 gems replaces whatever the board drew, so the charge below can be checked
  // exactly.
  slot.marketItem = &Priced({Row(ItemType::Gem, 10)});
  slot.OpenPurchaseCheck();
  ASSERT_TRUE(Dialog().pageBase->isOpened);
  EXPECT_EQ(State(), "buy");

  const float gems = DataBase::instance->gems->amount;
  // The dialog already offers to buy, and the balance now drops to one gem below the price.
  // Purchased has to check the balance itself when pressed and not rely on what was shown earlier.
  DataBase::instance->gems->SetAmount(9);
  Dialog().Purchased();
  EXPECT_FALSE(slot.purchased) << "a price beyond the balance buys nothing";
  EXPECT_EQ(DataBase::instance->gems->amount, 9);
  DataBase::instance->gems->SetAmount(gems);
  Dialog().Purchased();
  Dialog().Purchased();  // a second tap while the dialog fades out
  EXPECT_EQ(DataBase::instance->gems->amount, gems - 10);
  EXPECT_TRUE(slot.purchased);
  EXPECT_TRUE(Saved().marketItems[0].purchased);
  // Cleared by the purchase, which cuts the dialog's tie to the slot; the last Purchased call of
  // this test therefore leaves the market counter at 1.
  EXPECT_FALSE(Dialog().isMarketSlot);
  EXPECT_EQ(Player().tracker.timesPurchasedFromMarket, 1);
  EXPECT_EQ(Player().analytic.marketPurchaseComponents, 1);
  EXPECT_EQ(Player().analytic.marketPurchasedByGems, 1);

  // A bought slot ignores taps; another purchase through the dialog counts nowhere.
  Dialog().pageBase->ClosePage();
  slot.OpenPurchaseCheck();
  EXPECT_FALSE(Dialog().pageBase->isOpened);
  Dialog().Purchased();
  EXPECT_EQ(Player().tracker.timesPurchasedFromMarket, 1);
}

// In an ad slot the dialog offers the video although the item is priced at 500 coins. A skipped
// video leaves the slot and the counter as they were, so it can be tried again; a watched one
// marks the slot bought first, and the bolts follow once the backend answers.
TEST_F(MarketTest, AnAdSlotsItemIsGivenForAWatchedVideoAndNotForASkippedOne) {
  MarketSlot& slot = *Slots().front();
  slot.OpenLockedTip();
  slot.adSlot = true;
  slot.marketItem = &Priced({Row(ItemType::Coin, 500)});
  const float bolts = Bolts();
  slot.OpenPurchaseCheck();
  ASSERT_EQ(State(), "video");

  // Opening the slot brought up its own popup, which is dismissed before the Watch button is
  // tapped.
  ASSERT_TRUE(Play("tap MarketSlotUnlocked/Panel/Safe/Card/Ok \n wait 1"));
  ASSERT_TRUE(Play("answer ads skip \n tap Watch \n wait 3"));
  EXPECT_FALSE(slot.purchased);
  EXPECT_EQ(Player().analytic.marketPurchasedByAd, 0);
  ASSERT_TRUE(Play("answer ads reward \n tap Watch \n wait 4"));
  EXPECT_TRUE(slot.purchased);
  Settle();
  EXPECT_GT(Bolts(), bolts);
  EXPECT_EQ(Player().tracker.timesPurchasedFromMarket, 1);
  EXPECT_EQ(Player().analytic.marketPurchasedByAd, 1);
}

TEST_F(MarketTest, ARefreshForAVideoComesOnlyWhenItIsWatched) {
  ASSERT_TRUE(Play("tap Menu/Market \n until Market/Panel \n wait 1"));
  Saved().unlockedSlots = 1;
  // The answer is set before the video is asked for, as it decides how that video ends. Skipped,
  // it must not use up one of the day's refreshes.
  ASSERT_TRUE(Play("answer ads skip"));
  Board().WatchAdToRefreshMarketBoard();
  ASSERT_TRUE(Play("wait 3"));
  EXPECT_EQ(Saved().refreshCount, 0);
  ASSERT_TRUE(Play("answer ads reward"));
  Board().WatchAdToRefreshMarketBoard();
  ASSERT_TRUE(Play("wait 4"));
  EXPECT_EQ(Saved().refreshCount, 1);
  EXPECT_EQ(Player().analytic.marketRefreshAd, 1);
}

TEST_F(MarketTest, ALockedSlotOffersItsUnlockOnceThePlayerReachesItsLevel) {
  ASSERT_TRUE(Play("tap Menu/Market \n until Market/Panel \n wait 1"));
  MarketSlot* beyond = nullptr;
  for (MarketSlot* slot : Slots()) {
    // Takes the lowest level above 3, so the slot is the nearest one the player cannot open yet.
    if (slot->marketSlotLevel > 3 && (!beyond || slot->marketSlotLevel < beyond->marketSlotLevel)) beyond = slot;
  }
  ASSERT_TRUE(beyond && beyond->locked);
  ASSERT_FALSE(Shown(beyond->unlockNow));
  // The count is also the index of the next slot: with 4 open, the one whose itemIndex is 4 comes
  // next. Without this the slot would still be waiting for those before it, whatever the level.
  Saved().unlockedSlots = beyond->itemIndex;  // it is the next to open
  Player().experience.playerLevel = beyond->marketSlotLevel;
  Experience::OnPlayerLevelUp(beyond->marketSlotLevel);
  EXPECT_TRUE(beyond->locked) << "until the player opens it";
  EXPECT_TRUE(Shown(beyond->unlockNow));
}

// The owned hair sits in the list but must never be drawn, and being passed over must not cost a
// draw its result. Fifty draws give both other items the chance to turn up. The last argument
// comes back as the item's unlockLevel, and a 0 in the middle gives no item.
TEST_F(MarketTest, ADrawSkipsWhatThePlayerOwnsWithoutComingUpEmpty) {
  Purchasable* ownedHair = DataBase::instance->cosmeticsDB->StandardOutFit().hairVar;
  const MarketItem hair{ownedHair, ownedHair->itemID, 1, 50};
  const MarketItem bolts{&Item("UC0100"), "UC0100", 2, 1};
  const MarketItem gems{&Item("B00000"), "B00000", 3, 1};
  const std::vector<const MarketItem*> items = {&hair, &bolts, &gems};
  std::set<std::string> drawn;
  for (int i = 0; i < 50; ++i) {
    const auto item = MarketBoard::GetMarketItem(items, 2, 7);
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->unlockLevel, 7);
    drawn.insert(item->marketItemID);
  }
  EXPECT_EQ(drawn, (std::set<std::string>{"UC0100", "B00000"}));
  EXPECT_FALSE(MarketBoard::GetMarketItem(items, 0, 1).has_value());
}

TEST_F(MarketTest, TheDaysRefreshPriceClimbsAndStartsOverTheNextDay) {
  const auto& requirements = DataBase::instance->shopDB->refreshRequirements;
  ASSERT_FALSE(requirements.empty());
  Saved().unlockedSlots = 1;
  // Goes two past the end of the price table, where the last entry keeps applying; with 3 entries
  // that makes 5 refreshes.
  for (int i = 0; i < Count(requirements) + 2; ++i) Board().FreeRefreshMarketboard();
  EXPECT_EQ(Saved().refreshCount, Count(requirements) + 2);
  // Lets the board update, since its refresh buttons are read next.
  simulation.Wait(0.1);
  // The cooldown runs, so the last price of the day shows.
  const RefreshRequirement& last = requirements.back();
  EXPECT_EQ(Shown(Board().gemRefreshObj), last.type == RefreshType::Gems);
  EXPECT_EQ(Shown(Board().adRefreshObj), last.type == RefreshType::Ads);

  PassHours(24);
  EXPECT_EQ(Saved().refreshCount, 0);
  EXPECT_TRUE(Shown(Board().freeRefreshObj));  // and the cooldown is over
}

TEST_F(MarketTest, AGemRefreshTheyCannotPayChangesNothing) {
  const std::vector<SaveRecords::MarketItem> before = Saved().marketItems;
  // A last price of zero could be paid with no gems, and the refusal below would prove nothing.
  ASSERT_GT(DataBase::instance->shopDB->refreshRequirements.back().amount, 0);
  DataBase::instance->gems->SetAmount(0);
  // A count far beyond the table picks its last entry, which costs 10 gems, as the drop from 100
  // to 90 shows. With no gems, both the count and the drawn items must stay as they are.
  Saved().refreshCount = 99;  // the day's dearest refresh
  Board().UpdateMarketBoard();
  EXPECT_EQ(Saved().refreshCount, 99);
  ASSERT_EQ(Saved().marketItems.size(), before.size());
  for (int i = 0; i < Count(before); ++i) EXPECT_EQ(Saved().marketItems[i].marketItemID, before[i].marketItemID);

  DataBase::instance->gems->SetAmount(100);
  Board().UpdateMarketBoard();
  EXPECT_EQ(Saved().refreshCount, 100);
  EXPECT_EQ(Gems(), 90);
  EXPECT_EQ(Player().analytic.marketRefreshGems, 1);
}

}  // namespace
}  // namespace potluck
