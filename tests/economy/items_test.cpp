/*
 * Checks how items are found, paid for, granted and kept in step with the backend's inventory, and
 * how bundles and saved market offers are handled. The tests start from the fixture's 1000 coins
 * and 100 gems, so expected balances are changes from those figures. What a purchase grants is
 * read only after Settle, because the backend has to answer first, and Restart is used where the
 * result must hold in a new session.
 */
#include "economy/cosmetics/cosmetic_db.h"
#include "economy/economy_test.h"
#include "economy/items/booster.h"
#include "economy/items/consumable_booster.h"
#include "economy/items/inventory_manager.h"
#include "economy/shop/bundle.h"
#include "economy/shop/bundle_manager.h"
#include "economy/store/purchase_check.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/tool_data.h"

namespace potluck {
namespace {

using ItemsTest = EconomyTest;

ItemUnlockRequirement InCoins(int cost) { return {.type = ItemType::Coin, .cost = cost}; }
ItemUnlockRequirement InGems(int cost) { return {.type = ItemType::Gem, .cost = cost}; }

// The prefix decides what a bad id gives. An unknown prefix or an empty id falls back to UC0100
// and an unknown hair to HR0000, but a booster, coupon or component id with no match gives null,
// which the loop turns into "none".
TEST_F(ItemsTest, IdsResolveByTheirKind) {
  const std::pair<const char*, const char*> kCases[] = {
      {"B00100", "B00100"}, {"UC0202", "UC0202"}, {"CB0100", "CB0100"}, {"CP0304", "CP0304"}, {"TS0101", "TS0101"},
      {"HR0102", "HR0102"}, {"HR9999", "HR0000"}, {"SK0001", "UC0100"}, {"Z", "UC0100"},      {"", "UC0100"},
      {"B09900", "none"},   {"B0xx00", "none"},   {"B0", "none"},       {"CP9999", "none"},   {"UC0109", "none"},
  };
  for (const auto& [id, expected] : kCases) {
    const Purchasable* item = Items().returnPurchasable(id);
    EXPECT_EQ(item ? item->itemID : "none", expected) << id;
  }
}

TEST_F(ItemsTest, ANewPlayerOwnsTheStarterOutfitOneCouponAndEverySkinColour) {
  const CosmeticDB& cosmetics = *DataBase::instance->cosmeticsDB;
  EXPECT_EQ(cosmetics.returnAllHairs(true, false), std::vector{cosmetics.StandardOutFit().hairVar});
  // The starter hair is owned yet does not count as an unlocked cosmetic.
  EXPECT_EQ(cosmetics.GetAmountOfCosmeticsUnlocked(), 0);
  EXPECT_EQ(CosmeticDB::returnAllSkinsOfHead(*cosmetics.headDatas[3], true).size(), 5u);
  EXPECT_TRUE(cosmetics.headDatas[4]->hairVars[0].CanUnlockThisItem());

  ASSERT_TRUE(Restart());
  EXPECT_EQ(Items().returnCoupon("CP0304")->amount, 1);
}

// The first purchase takes the rows: 7 gems, the coupon and, of the two coin rows, the later one
// of 80. The second takes 50 coins, which leaves 870 coins and 93 gems. Each grants 3 bolts, so 6
// in all.
TEST_F(ItemsTest, APurchaseChargesEveryRowAndGrantsOnce) {
  Coupon* coupon = Items().returnCoupon("CP0304");
  Purchasable& bolts = Item("UC0100").Copy();
  bolts.amountSelling = 3;
  bolts.purchaseConditions = {
      InCoins(500), InCoins(80), InGems(7), {.type = ItemType::Coupon, .cost = 1, .coupon = coupon}};
  bolts.storePurchaseCondition = InCoins(50);

  bolts.Purchase(false);
  EXPECT_EQ(coupon->amount, 0) << "it must not pay again while the backend is answering";
  // Passing true charges storePurchaseCondition in place of the rows, so no gems go this time.
  bolts.Purchase(true);
  Settle();

  ASSERT_TRUE(Restart());
  EXPECT_EQ(Coins(), 1000 - 80 - 50);
  EXPECT_EQ(Gems(), 93);
  EXPECT_EQ(Bolts(), 6);
  EXPECT_FALSE(Items().returnCoupon("CP0304")->isHeld());
}

TEST_F(ItemsTest, ACouponThatIsNotHeldBuysNothing) {
  Purchasable& hair = Item("HR0100");
  hair.Purchase(false);
  Settle();
  EXPECT_FALSE(DataBase::instance->cosmeticsDB->returnHairVar("HR0100")->unlocked);
}

// The coin pack pays its amountSelling as it stands, 1000 + 500, whatever its boostValue. The gem
// pack pays 5 times 10, so 100 becomes 150.
TEST_F(ItemsTest, PacksPayOutWhetherBoughtOrWatchedFor) {
  auto& coins = dynamic_cast<BoosterVariance&>(Item("B00100").Copy());
  auto& gems = dynamic_cast<BoosterVariance&>(Item("B00000").Copy());
  coins.amountSelling = 500;
  gems.amountSelling = 5;
  coins.boostValue = gems.boostValue = 10;

  coins.Purchase(false);
  gems.PurchasedWithVideoAd();
  Settle();
  EXPECT_EQ(Coins(), 1500);
  EXPECT_EQ(Gems(), 150);
}

TEST_F(ItemsTest, AUsedUpComponentCountsAsNoneWhileOthersAreHeld) {
  Give("UC0100", 2);
  Give("UC0200", 1);
  // Using up the whole stack must bring the amount to 0 rather than leave the last known 2, even
  // though the inventory still holds another component.
  PlayFabData::instance->ConsumeItem(Items().returnUpgradeComponent("UC0100")->playFabItemInstanceId, 2);
  Settle();
  EXPECT_EQ(Bolts(), 0);
  EXPECT_EQ(Items().returnUpgradeComponent("UC0200")->amount, 1);
}

// The same coupon arrives four times, twice in each of two downloads, and pays its 1000 coins
// once. The saved balance has to agree with the live one.
TEST_F(ItemsTest, ACurrencyCouponPaysOnceHoweverOftenItIsListed) {
  for (int download = 0; download < 2; ++download) {
    The<InventoryManager>().AssignUserInventory({"SC0001", "SC0001"}, {"a", "b"}, {1, 1});
  }
  EXPECT_EQ(Coins(), 2000);
  EXPECT_EQ(LocalSaveLoad::data->softCurrency.coins, 2000);
}

// Level 4 is taken, the later 2 is lower, 99 does not exist, and an unknown tool id must do no
// harm.
TEST_F(ItemsTest, ToolLevelsOnlyRiseAndOnlyToLevelsThatExist) {
  The<InventoryManager>().AssignToolUpgradeLevels({{"", "CB", 4}, {"", "CB", 2}, {"", "CB", 99}, {"", "??", 9}});
  EXPECT_EQ(DataBase::instance->levelDesignData->GetToolDataFromID("CB")->currentLevel().level, 4);
}

TEST_F(ItemsTest, ABundleIsChargedAtOnceAndLeavesTheCatalogueAlone) {
  Bundle bundle;
  bundle.purchaseConditions = {InGems(30)};
  bundle.grantSoftCurrency = true;
  bundle.softCurrencyAmount = 100;
  bundle.allBundleItems = {{&Item("UC0100"), 4}};
  bundle.hiddenItems = {{&Item("UC0100"), 1}};

  // Expiry alone blocks the purchase and leaves the gems untouched; alwaysOffer then lets the same
  // expired bundle be bought.
  bundle.expired = true;
  bundle.PurchaseBundle();
  EXPECT_EQ(Gems(), 100);

  bundle.alwaysOffer = true;
  EXPECT_TRUE(bundle.PurchaseBundle());
  EXPECT_EQ(Gems(), 70);
  bundle.purchaseConditions = {InGems(71)};
  EXPECT_FALSE(bundle.PurchaseBundle()) << "a price beyond the balance takes nothing";
  EXPECT_EQ(Gems(), 70);
  bundle.purchaseConditions = {InGems(30)};
  Settle();
  // Only the one successful purchase grants: 100 coins, and 4 listed plus 1 hidden bolts.
  EXPECT_EQ(Coins(), 1100);
  EXPECT_EQ(Bolts(), 5);

  EXPECT_EQ(bundle.ToPurchasable()->amountSelling, 4);
  // Granting 9 must not write that amount or a price into the shared catalogue entry, which later
  // purchases read.
  Item("UC0100").GrantAndShow(9);
  EXPECT_EQ(Item("UC0100").amountSelling, 1);
  EXPECT_TRUE(Item("UC0100").purchaseConditions.empty());
}

// Started an hour ago, the two-hour bundle has an hour left and the one-hour bundle has just run
// out. The entry without a bundle goes too, while the unlimited one stays despite its start time
// of 0.
TEST_F(ItemsTest, LimitedBundlesLeaveTheSaveWhenTheirTimeIsUp) {
  Bundle running, lapsed, lasting;
  running.limitedBundle = lapsed.limitedBundle = true;
  running.hours = 2;
  lapsed.hours = 1;
  const int anHourAgo = static_cast<int>(PlayFabData::serverTime->AddHours(-1).unixSeconds());
  auto& active = LocalSaveLoad::data->bundles.activeBundles;
  active = {{&lapsed, anHourAgo}, {nullptr, anHourAgo}, {&running, anHourAgo}, {&lasting, 0}};

  The<BundleManager>().UpdateActiveBundles();
  // The save's list points at bundles local to this test, so it is emptied before they go out of
  // scope and before an assertion can end the test early.
  const auto kept = std::exchange(active, {});
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].bundle, &running);
  EXPECT_EQ(running.expireTime.unixSeconds(), anHourAgo + 7200);
}

// An offer that no longer matches the catalogue still finds an entry as long as its item exists;
// only an unknown item gives null. The adSlot flag, not the saved offer, decides whether a video
// can pay.
TEST_F(ItemsTest, ASavedMarketSlotFindsItsEntry) {
  const auto find = [](SavedMarketOffer saved, bool adSlot) { return Items().FindMarketItem(saved, adSlot); };
  EXPECT_EQ(find({"UC0100", 8, 150, 0}, false)->itemAmount, 8);
  EXPECT_TRUE(find({"UC0100", 1, 0, 0}, false)->item->purchaseConditions.empty());
  EXPECT_TRUE(find({"UC0100", 8, 150, 0}, true)->purchasableWithVideoAd);
  EXPECT_FALSE(find({"UC0100", 77, 1, 0}, false)->purchasableWithVideoAd) << "a price that has changed";
  EXPECT_EQ(find({"UC0900", 1, 0, 0}, false), nullptr);
}

}  // namespace

}  // namespace potluck
