// Items, gems and leaderboards, between the game and the backend.
#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "economy/items/consumable_booster.h"
#include "economy/items/consumables_db.h"
#include "economy/items/coupon.h"
#include "economy/items/price.h"
#include "economy/shop/bundle.h"
#include "foundation/data/level_data.h"
#include "foundation/data/theme_data.h"
#include "foundation/data/tool_data.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "online/backend/wire.h"
#include "screens/results/leaderboard.h"
#include "services/services_test.h"

namespace potluck {
namespace {

using PlayerDataTest = ServicesTest;

// A grant that fails goes again; its copies count from the frame that asks for it, and the download that follows its
// answer agrees.
TEST_F(PlayerDataTest, AGrantIsShownAtOnceAndCountedAfterItsAnswer) {
  ASSERT_TRUE(Boot());
  Coupon& coupon = *DataBase::instance->consumablesDB->returnCoupon("CP0100");
  std::string heard;
  PlayFabData::OnPurchaseAction.Add([&] { heard += "asked "; });
  PlayFabData::OnItemGrantedToUser.Add([&] { heard += "granted "; });

  backend().ClearRequests();
  backend().FailNext("GrantItems");
  for (const int amount : {5, 3})
    PlayFabData::instance->AddItemToUserInventory("CP0100", "Coupons", amount, &coupon.couponData);
  PlayFabData::instance->AddItemToUserInventory("CP0100", "Coupons", -1);
  EXPECT_EQ(heard, "asked asked ");
  EXPECT_EQ(coupon.amount, 8);
  Settle();
  EXPECT_EQ(coupon.amount, 8);
  simulation.Wait(3);
  EXPECT_EQ(heard, "asked asked granted granted ");
  EXPECT_EQ(coupon.amount, 8);
  EXPECT_EQ(backend().CountRequests("GrantItems"), 3);

  PlayFabData::instance->ConsumeItem(coupon.playFabItemInstanceId, 2);
  Settle();
  EXPECT_EQ(coupon.amount, 6);
}

// A spend beyond the account's balance is refused whole, with the grant that it paid for, and the phone shows the
// account's balance; a spend within it, and its grant, go through.
TEST_F(PlayerDataTest, TheBackendsGemsWinAndASpendBeyondThemIsRefusedWhole) {
  ASSERT_TRUE(Boot());
  PlayFabData::instance->AddSecureCurrency("GM", 5);
  Settle();
  EXPECT_EQ(PlayFabData::gems()->amount, 5);
  const auto tonics = [&] {
    int uses = 0;
    const Json account = Account();
    for (const Json& item : account["items"].items())
      if (item["itemId"].AsString() == "CB0100") uses += item["remainingUses"].AsInt();
    return uses;
  };
  for (const auto& [spent, held, uses] : {std::tuple{8, 5, 0}, std::tuple{5, 0, 3}}) {
    SCOPED_TRACE(spent);
    {
      const PlayFabData::Purchase purchase;
      PlayFabData::gems()->Spend(static_cast<float>(spent));
      PlayFabData::instance->AddItemToUserInventory("CB0100", "Consumable Boosters", 3);
    }
    Settle();
    EXPECT_EQ(Account()["gems"].AsInt(), held);
    EXPECT_EQ(PlayFabData::gems()->amount, held);
    EXPECT_EQ(tonics(), uses);
  }
}

int UsesOf(const Json& account, std::string_view itemId) {
  int uses = 0;
  for (const Json& item : account["items"].items())
    if (item["itemId"].AsString() == itemId) uses += std::max(item["remainingUses"].AsInt(), 1);
  return uses;
}

// The phone shows gems that the account no longer holds (another phone on it spent them): each kind of purchase with
// gems is refused by the backend, and takes back everything it bought and the coins it paid or granted, whether or not
// the phone was killed before the refusal came. Nothing that it would have delivered reaches the account.
TEST_F(PlayerDataTest, ARefusedSpendTakesBackWhatItsPurchaseBought) {
  ASSERT_TRUE(Boot());
  DataBase::instance->coins->Recieve(1000);
  Settle();
  // Looked up again after each start, which makes them anew.
  const auto priced = [](const std::vector<ItemUnlockRequirement>& rows) { return Price(rows).gems.value_or(0) > 0; };
  const auto booster = [&]() -> Purchasable& {
    const auto& all = DataBase::instance->consumablesDB->consumableBoostersDatas;
    return (*std::ranges::find_if(
                all, [&](const ConsumableBooster* each) { return each && priced(each->data.purchaseConditions); }))
        ->data;
  };
  const auto bundle = [&]() -> Bundle& {
    return **std::ranges::find_if(DataBase::instance->consumablesDB->bundles, [&](const Bundle* each) {
      return each && !each->iapPurchase && priced(each->purchaseConditions) && each->grantSoftCurrency;
    });
  };
  const auto level = [] { return DataBase::FindLevel("SU0101"); };
  const auto tool = [] {
    return *std::ranges::find_if(Design().toolsList, [](const ToolData* each) { return each && each->upgradable; });
  };
  int toolLevel = 0;

  struct Case {
    const char* kind;
    std::function<void()> buy;
    std::function<void()> takenBack;
  };
  const Case cases[] = {
      {"a level",
       [&] {
         ASSERT_TRUE(level());
         level()->locked = true;
         level()->themeData->forceUnlocked = false;
         level()->unlockCondition = {.gems = 10, .coins = 300};
         level()->UnlockLevel(false);
         EXPECT_FALSE(level()->locked);
       },
       [&] { EXPECT_TRUE(level()->locked); }},
      {"a tool's level",
       [&] {  // as the upgrade page pays it
         toolLevel = tool()->upgradeLevel;
         const PlayFabData::Purchase purchase;
         PlayFabData::gems()->Spend(10);
         DataBase::instance->coins->Spend(300);
         tool()->UpgradeTool();
       },
       [&] {
         EXPECT_EQ(tool()->upgradeLevel, toolLevel);
         EXPECT_EQ(UsesOf(Account(), Format("TU_{}_Lvl{:02}", tool()->uniqueID, toolLevel + 1)), 0);
       }},
      {"a booster from the shop", [&] { booster().Purchase(false); },
       [&] { EXPECT_EQ(UsesOf(Account(), booster().itemID), 0); }},
      {"a bundle",
       [&] {
         bundle().alwaysOffer = true;
         EXPECT_TRUE(bundle().PurchaseBundle());
       },
       [&] {
         for (const Bundle::BundleItem& entry : bundle().allBundleItems)
           if (entry.item) EXPECT_EQ(UsesOf(Account(), entry.item->itemID), 0) << entry.item->itemID;
       }},
  };
  for (const bool killed : {false, true}) {
    for (const Case& each : cases) {
      SCOPED_TRACE(Format("{}{}", each.kind, killed ? ", killed before the refusal" : ""));
      const float coins = DataBase::instance->coins->amount;
      PlayFabData::gems()->SetAmount(10'000);
      backend().ClearRequests();
      each.buy();
      if (killed) {
        simulation.Step();  // the frame that bought it ends, and with it the save
        simulation.Kill(phone());
        ASSERT_TRUE(Boot());
      }
      Settle();
      EXPECT_GE(backend().CountRequests("SubtractVirtualCurrency"), 1);
      EXPECT_EQ(Account()["gems"].AsInt(), 0);
      EXPECT_EQ(PlayFabData::gems()->amount, 0);
      EXPECT_EQ(DataBase::instance->coins->amount, coins);
      EXPECT_EQ(Save().softCurrency.coins, coins);
      each.takenBack();
    }
  }
}

// What a purchase pays for is what is queued while it is open, or opened again by its spend: a grant of the same
// frame outside it goes through, and one that it pays for in a later frame is dropped with it, before the refusal comes
// or after.
TEST_F(PlayerDataTest, ARefusedSpendDropsWhatItPaysForAndNothingElse) {
  ASSERT_TRUE(Boot());
  PlayFabData::instance->AddSecureCurrency("GM", 5);
  Settle();
  for (const bool refusedFirst : {false, true}) {
    SCOPED_TRACE(refusedFirst ? "opened again after the refusal" : "opened again before the refusal");
    const Json before = Account();
    PlayFabData::gems()->SetAmount(100);
    std::string spend;
    {
      const PlayFabData::Purchase purchase;
      PlayFabData::gems()->Spend(10);
      PlayFabData::instance->AddItemToUserInventory("CP0100", "Coupons", 2);
      spend = PlayFabData::Purchase::OpenSpend();
    }
    PlayFabData::instance->AddItemToUserInventory("CP0200", "Coupons", 1);
    refusedFirst ? Settle() : simulation.Step();
    {
      const PlayFabData::Purchase later(spend);
      PlayFabData::instance->AddItemToUserInventory("CB0100", "Consumable Boosters", 3);
    }
    Settle();
    const Json after = Account();
    EXPECT_EQ(after["gems"].AsInt(), 5);
    EXPECT_EQ(UsesOf(after, "CP0100"), UsesOf(before, "CP0100"));
    EXPECT_EQ(UsesOf(after, "CP0200"), UsesOf(before, "CP0200") + 1);
    EXPECT_EQ(UsesOf(after, "CB0100"), UsesOf(before, "CB0100"));
  }
}

// A grant goes again after a failure, after an answer that never came, and after the phone was killed with it; the
// account gets it once.
TEST_F(PlayerDataTest, AGemGrantIsSentUntilConfirmedAndGrantedOnce) {
  ASSERT_TRUE(Boot());
  const auto gemsAdded = [&] { return backend().CountRequests("AddVirtualCurrency"); };
  backend().FailNext("AddVirtualCurrency");
  PlayFabData::instance->AddSecureCurrency("GM", 5);
  Settle();
  simulation.Wait(8);
  EXPECT_EQ(Account()["gems"].AsInt(), 5);
  EXPECT_EQ(PlayFabData::gems()->amount, 5);
  EXPECT_EQ(gemsAdded(), 2);

  backend().DelayNext("AddVirtualCurrency", 40);  // granted, but the phone gives up waiting
  PlayFabData::instance->AddSecureCurrency("GM", 3);
  simulation.Wait(45);
  EXPECT_EQ(Account()["gems"].AsInt(), 8);
  EXPECT_EQ(gemsAdded(), 4);

  phone().link->cut = true;
  PlayFabData::instance->AddSecureCurrency("GM", 2);
  simulation.Step();  // the frame that asked for it ends, and with it the save
  simulation.Kill(phone());
  phone().link->cut = false;
  ASSERT_TRUE(Boot());
  Settle();
  EXPECT_EQ(Account()["gems"].AsInt(), 10);
  EXPECT_EQ(PlayFabData::gems()->amount, 10);
  const int sent = gemsAdded();
  simulation.Wait(20);
  EXPECT_EQ(gemsAdded(), sent);  // nothing is left to send
}

// Copies granted while the link is cut count at once, and a use of them before the grant's answer spends from the
// stack that the grant makes, though the phone knows none yet: the last copy of the one before was used just before,
// and the backend removes it.
TEST_F(PlayerDataTest, CopiesUsedBeforeTheirGrantIsAnsweredAreSpentFromItsStack) {
  Launch();
  Patch(R"({"grant": {"Coupons": {"CP0200": 1}}})");
  ASSERT_TRUE(ReachMenus());
  Settle();
  Coupon& coupon = *DataBase::instance->consumablesDB->returnCoupon("CP0200");
  ASSERT_EQ(coupon.amount, 1);
  phone().link->cut = true;
  coupon.Consume(1);
  EXPECT_EQ(coupon.amount, 0);
  PlayFabData::instance->AddItemToUserInventory("CP0200", "Coupons", 3);
  EXPECT_EQ(coupon.amount, 3);
  coupon.Consume(1);
  EXPECT_EQ(coupon.amount, 2);
  Settle();
  phone().link->cut = false;
  simulation.Wait(40);  // the pause after the failures
  EXPECT_TRUE(Save().outbox.empty()) << Save().outbox.size();
  EXPECT_EQ(coupon.amount, 2);
  const Json items = Account()["items"];
  const auto stack =
      std::ranges::find_if(items.items(), [](const Json& item) { return item["itemId"].AsString() == "CP0200"; });
  ASSERT_NE(stack, items.items().end());
  EXPECT_EQ((*stack)["remainingUses"].AsInt(), 2);
}

// A write larger than the server reads is dropped with a log line, not sent again and again: the writes behind it go.
TEST_F(PlayerDataTest, AWriteLargerThanTheServerTakesIsDroppedAndTheNextGoes) {
  ASSERT_TRUE(Boot());
  Settle();
  PlayFabData::UpdateUserData("Large", std::string(backend::kMostMessageBytes, 'x'));
  Settle();
  PlayFabData::UpdateUserData("Probe", "after");
  simulation.Wait(3);
  EXPECT_TRUE(Save().outbox.empty()) << Save().outbox.size();
  EXPECT_EQ(Account()["userData"]["Probe"].AsString(), "after");
  EXPECT_FALSE(Account()["userData"].Find("Large"));
}

// Every write is kept with the save by the end of the frame that asked for it, an upload that no save made too, such
// as the analytics id at a login; merged into a waiting save's upload or on its own, it goes at the next start.
TEST_F(PlayerDataTest, AnUploadThatNoSaveMadeOutlivesAKill) {
  ASSERT_TRUE(Boot());
  Settle();
  for (const bool afterASave : {false, true}) {
    const std::string value = afterASave ? "merged" : "alone";
    phone().link->cut = true;
    if (afterASave) LocalSaveLoad::Save();
    PlayFabData::UpdateUserData("Probe", value);
    simulation.Step();
    simulation.Kill(phone());
    phone().link->cut = false;
    ASSERT_TRUE(Boot());
    Settle();
    EXPECT_EQ(Account()["userData"]["Probe"].AsString(), value);
  }
}

TEST_F(PlayerDataTest, UpgradeItemsRaiseToolsAndOldOnesAreExchanged) {
  ASSERT_TRUE(Boot());
  ToolData& tool = **std::ranges::find(Design().toolsList, true, &ToolData::upgradable);
  Patch(
      Format(R"({{"grant": {{"Tool Upgrade": {{"TU_{0}_Lvl07": 1, "TU_{0}_LvlXY": 1}}, "Old": {{"Lvl3Whisk": 1}}}}}})",
             tool.uniqueID));
  PlayFabData::instance->GetUserInventory();
  Settle();
  EXPECT_EQ(tool.upgradeLevel, 7);
  EXPECT_FALSE(HasText(Account().Dump(), "Lvl3Whisk"));
  EXPECT_TRUE(HasText(Account().Dump(), "_Lvl03"));
}

TEST_F(PlayerDataTest, APostLeadsToTheRankAndTheEntriesOfTheSameBoard) {
  ASSERT_TRUE(Boot());
  std::vector<int> entryCounts;
  PlayFabData::OnLeaderboardEntriesReceieved.Add(
      [&](const auto& board) { entryCounts.push_back(Count(board.entries)); });
  const auto post = [&] {
    PhotonNetworkManager::currentMode = GameMode::Party;
    PlayFabData::instance->UpdatePlayerLeaderboard(120);
    PhotonNetworkManager::currentMode = GameMode::Solo;  // the player has moved on before the answers come
    Settle();
    return *Leaderboard::lastRank;
  };

  backend().FailNext("UpdateStatistic");
  EXPECT_EQ(post(), 20000);
  EXPECT_EQ(post(), 1);
  backend().BreakNext("GetLastRank");
  EXPECT_EQ(post(), 20000);
  EXPECT_THAT(entryCounts, testing::ElementsAre(0, 1, 1));
}

TEST_F(PlayerDataTest, ACatalogIsFetchedWhenFirstMissed) {
  ASSERT_TRUE(Boot());
  backend().AddCatalogItem("Coupons", {"CP0100", 4});
  backend().FailNext("GetCatalog");
  EXPECT_EQ(PlayFabData::instance->GetCatalog("Coupons"), nullptr);
  Settle();
  ASSERT_TRUE(PlayFabData::instance->HasCatalog("Coupons"));
  EXPECT_EQ(PlayFabData::instance->GetCatalog("Coupons")->at(0).price, 4);
}

TEST_F(PlayerDataTest, OverwritingTheCloudSaveBlanksEveryKeyOfADownload) {
  ASSERT_TRUE(Boot());
  Settle();
  const backend::UserDataResult download = PlayFabData::playFabStateCache->userDataResult;
  ASSERT_TRUE(download.Find("Player") && !download.Find("Player")->empty());
  PlayFabData::AllUserDataReceived(download);
  Settle();
  const Json stored = Account()["userData"];
  for (const auto& [key, entry] : download.data) EXPECT_EQ(stored[key].Dump(), R"("")") << key;
}

// Nothing in the game asks for the check-in or the login streak; the two calls are tried here alone.
TEST_F(PlayerDataTest, TheCheckInAndTheLoginStreakAreAskedForAndAFunctionErrorChangesNothing) {
  ASSERT_TRUE(Boot());
  const auto logged = [&](std::string_view text) {
    return std::ranges::count_if(phone().log, [&](const LogEntry& entry) { return HasText(entry.text, text); });
  };
  PlayFabData& data = *PlayFabData::instance;
  data.debugMode = true;
  data.CheckIn();
  Settle();
  EXPECT_EQ(logged("Checked in successfully"), 1);

  Save().player.tracker.loginStreak = 5;
  backend().BreakNext("TimeUntilNextDay");
  data.LoadTracker();
  Settle();
  EXPECT_EQ(Save().player.tracker.loginStreak, 5);
  EXPECT_EQ(logged("Time until next day successfully retrieved"), 0);
  data.LoadTracker();
  Settle();
  EXPECT_EQ(Save().player.tracker.loginStreak, 0) << "the server counts no streak";
  EXPECT_EQ(logged("Time until next day successfully retrieved"), 1);
}

// The server's clock stands for the world's: between its asks it follows the device's real clock, however slow the
// frames and whether or not the backend can be reached, and it asks again every ten seconds of real time.
TEST_F(PlayerDataTest, TheServerClockKeepsRealTimeOnASlowOrOfflinePhone) {
  struct Case {
    const char* name;
    double frameSeconds;
    bool offline;
  };
  ASSERT_TRUE(Boot());
  for (const Case& c : {Case{"a frame a tick", 0, false}, Case{"a frame every 2 s", 2, false},
                        Case{"a frame every 2 s, offline", 2, true}}) {
    SCOPED_TRACE(c.name);
    phone().SetFrameSeconds(c.frameSeconds);
    phone().link->cut = c.offline;
    backend().ClearRequests();
    double worst = 0;  // seconds off, at a look every 5 s for a minute
    for (int look = 0; look < 12; ++look) {
      simulation.Wait(5);
      worst = std::max(worst, std::abs((simulation.now() - *PlayFabData::serverTime).totalSeconds()));
    }
    EXPECT_LE(worst, c.frameSeconds + 1);
    if (!c.offline) EXPECT_GE(backend().CountRequests("GetTime"), 5) << "asks in 60 s";
    phone().SetFrameSeconds(0);
    phone().link->cut = false;
    simulation.Wait(12);
  }
}

}  // namespace
}  // namespace potluck
