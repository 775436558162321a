// Items, gems and leaderboards, between the game and the backend.
#include "economy/currencies/hard_currency.h"
#include "economy/items/consumables_db.h"
#include "economy/items/coupon.h"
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
    PlayFabData::gems()->Spend(static_cast<float>(spent));
    PlayFabData::instance->AddItemToUserInventory("CB0100", "Consumable Boosters", 3);
    Settle();
    EXPECT_EQ(Account()["gems"].AsInt(), held);
    EXPECT_EQ(PlayFabData::gems()->amount, held);
    EXPECT_EQ(tonics(), uses);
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

}  // namespace
}  // namespace potluck
