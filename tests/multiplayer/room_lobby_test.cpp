#include "economy/currencies/soft_currency.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_data.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/theme_data.h"
#include "foundation/pages/ui_page_base.h"
#include "foundation/pages/ui_page_tracker.h"
#include "match/gm.h"
#include "match/level_events.h"
#include "multiplayer/lobby/room_lobby_page.h"
#include "multiplayer/lobby/top_panel.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/manager/room_keys.h"
#include "multiplayer/players/photon_custom_player.h"
#include "screens/levels/level_select_page.h"
#include "screens/results/bonus_rewards_screen.h"
#include "screens/results/reward_screen.h"
#include "services/save/local_save_load.h"
#include "support/game_test.h"

namespace potluck {
namespace {

using NM = PhotonNetworkManager;
using State = GM::GameState;

// Rooms entered the way the ways into a room enter them, with the lobby of the real main scene. The phone "p0" hosts.
class RoomLobbyTest : public GameTest {
 protected:
  void StartPhone(int seat) {
    ASSERT_TRUE(Play(Format("phone p{}", seat)));
    ASSERT_TRUE(PlayFile("steps/seasoned_player.sim"));
  }
  void On(int seat) { simulation.Select(*simulation.Find(Format("p{}", seat))); }
  void OnEach(int phones, const std::function<void()>& action) {
    for (int seat = 0; seat < phones; ++seat) {
      if (!simulation.Find(Format("p{}", seat))->running()) continue;
      On(seat);
      action();
    }
  }
  [[nodiscard]] bool Eventually(const std::function<bool()>& condition, double seconds = 30) {
    return simulation.WaitUntil(condition, seconds);
  }

  // As the room's page does on success: seated, then in the lobby, whose page and bar open.
  void EnterLobby() {
    GM::instance->ChangeGameState(State::Lobby);
    if (NM::isSolo()) lobby().levelSelect->SelectTheme();  // the solo start opens it first
    lobby().uiPage()->OpenPage();
    TopPanel::instance->thisPage->OpenPage();
  }

  void HostSolo() {
    StartPhone(0);
    NM::SetCurrentMode(GameMode::Solo);
    rooms::Client& client = rooms::Client::Get();
    client.Disconnect();
    client.SetOfflineMode(true);
    NM::instance->SetRoomName(NM::myRoomName());
    client.Create(NM::instance->RoomName());
    ASSERT_TRUE(Eventually([] { return NM::IsLocalPlayer(0); }, 10));
    EnterLobby();
  }

  void Gather(GameMode mode, int phones) {
    std::string room;
    for (int seat = 0; seat < phones; ++seat) {
      StartPhone(seat);
      NM::SetCurrentMode(mode);
      if (seat == 0) {
        NM::instance->HostRoom();
        room = NM::instance->RoomName();
      } else {
        NM::instance->SetRoomName(room);
        NM::instance->JoinRoomByName();
      }
      ASSERT_TRUE(Eventually([seat] { return NM::IsLocalPlayer(seat); }));
      EnterLobby();
    }
    simulation.Wait(2);
  }

  static RoomLobbyPage& lobby() { return *GM::instance->roomLobby; }
  static void Select(std::string_view id) {
    const LevelData& level = *GM::levelDesignData()->GetLevelDataFromID(std::string(id));
    lobby().SelectLevel(level.themeData->id, level.id);
  }
  static int SeatedCount() { return Count(NM::instance->LobbyPlayers()); }
};

// ---- The ready rule, and one start for each ready-up ----

TEST_F(RoomLobbyTest, ASoloReadyUpLoadsTheChosenLevelOnceAndStartsItOnce) {
  HostSolo();
  Select("SU0000");
  simulation.Wait(1);
  ASSERT_NE(GM::instance->selectedLevel, nullptr);
  EXPECT_EQ(GM::instance->selectedLevel->uniqueID, "SU0000");
  int loads = 0, preps = 0;
  RoomLobbyPage::OnAllPlayerReadyLobby.Add([&] { ++loads; });
  LevelEvents::OnGamePrep.Add([&] { ++preps; });
  NM::localPlayer()->LobbyReady();
  NM::localPlayer()->LobbyReady();
  ASSERT_TRUE(Eventually([] { return GM::IsState(State::LevelPreparing); }));
  simulation.Wait(3);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(preps, 1);
}

TEST_F(RoomLobbyTest, APartyStartsOnlyOnceEveryoneIsReadyAndItsStartIsTheMastersAlone) {
  Gather(GameMode::Party, 3);
  On(0);
  Select("SU0000");
  simulation.Wait(1);
  // A guest cannot start the match for everybody.
  On(1);
  lobby().RPC<&RoomLobbyPage::RpcLoadGameScene>(rooms::To::AllViaServer, rooms::Client::Get().time());
  for (int seat : {0, 1}) {
    On(seat);
    NM::localPlayer()->LobbyReady();
  }
  simulation.Wait(3);
  OnEach(3, [] { EXPECT_TRUE(GM::IsState(State::Lobby)); });
  On(0);
  EXPECT_FALSE(lobby().IsAllPlayersReadyLobby());

  On(2);
  NM::localPlayer()->LobbyReady();
  ASSERT_TRUE(Eventually([this] {
    bool all = true;
    OnEach(3, [&] { all = all && GM::IsState(State::LevelPreparing); });
    return all;
  }));
}

// When the last one still loading drops out, the others do not wait for ever.
TEST_F(RoomLobbyTest, AMatchStartsWhenTheLastPlayerStillLoadingDropsOut) {
  Gather(GameMode::Party, 2);
  On(1);
  lobby().countDownAfterAllPlayerReady = 30;  // it is still loading when it goes
  On(0);
  Select("SU0000");
  simulation.Wait(1);
  OnEach(2, [] { NM::localPlayer()->LobbyReady(); });
  On(0);
  ASSERT_TRUE(Eventually([] { return NM::localPlayer()->playerReady; }));
  On(1);
  ASSERT_TRUE(GM::IsState(State::LevelStarting));
  ASSERT_TRUE(Play("kill"));
  On(0);
  EXPECT_TRUE(Eventually([] { return GM::IsState(State::LevelPreparing); }));
}

// A refresh closes the gap that a leaver left, and every phone shows its avatars on the seats that it now has.
TEST_F(RoomLobbyTest, TheAvatarsFollowTheSeatsAfterAGapCloses) {
  Gather(GameMode::Party, 3);
  On(1);
  NM::instance->LeaveRoom();
  simulation.Wait(1);
  ASSERT_TRUE(Play("phone p3"));
  ASSERT_TRUE(PlayFile("steps/seasoned_player.sim"));
  NM::SetCurrentMode(GameMode::Party);
  On(0);
  const std::string room = NM::instance->RoomName();
  On(3);
  NM::instance->SetRoomName(room);
  NM::instance->JoinRoomByName();
  ASSERT_TRUE(Eventually([] { return NM::localPlayer() && NM::localPlayer()->isSeated(); }));
  EnterLobby();
  simulation.Wait(3);
  for (int seat : {0, 2, 3}) {
    On(seat);
    SCOPED_TRACE(seat);
    EXPECT_EQ(NM::localPlayer()->thisPlayerID, seat == 0 ? 0 : seat - 1);
    std::vector<bool> shown;
    for (const Avatar& avatar : lobby().characters) shown.push_back(avatar.characterObj->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false, false}));
  }
}

// ---- Chefs for an online room ----

TEST_F(RoomLobbyTest, TheFirstChefComesTwentySecondsAfterTheLevelIsBack) {
  Gather(GameMode::Online, 1);
  simulation.Wait(12);  // the chefs that the manager spawns are ready to sit
  ASSERT_EQ(SeatedCount(), 1);
  ASSERT_TRUE(NM::GetPropertyBool(RoomKeys::kBotJoin, false));
  ASSERT_TRUE(Play("net delay 200"));  // the level is back after the bots have looked for it
  Select("SU0000");
  simulation.Wait(19);
  EXPECT_EQ(SeatedCount(), 1);
  simulation.Wait(2.5);
  EXPECT_EQ(SeatedCount(), 2);
  // Choosing again starts the count again.
  Select("SU0000");
  simulation.Wait(19);
  EXPECT_EQ(SeatedCount(), 2);
  simulation.Wait(2.5);
  EXPECT_EQ(SeatedCount(), 3);
}

// Chefs count toward the three ready players that an online match needs.
TEST_F(RoomLobbyTest, AnOnlineHostStartsWithTwoChefsOnceTheyHaveCome) {
  Gather(GameMode::Online, 1);
  simulation.Wait(12);
  Select("SU0000");
  simulation.Wait(1);
  NM::localPlayer()->LobbyReady();
  simulation.Wait(20.5);
  EXPECT_TRUE(GM::IsState(State::Lobby));  // one chef and the host are not enough
  EXPECT_EQ(SeatedCount(), 2);
  EXPECT_TRUE(Eventually([] { return GM::IsState(State::LevelPreparing); }, 40));
  EXPECT_EQ(SeatedCount(), 3);
}

// The bar lights a pip for each seat taken, and shows the code and the bot switch where they belong.
TEST_F(RoomLobbyTest, TheBarShowsTheSeatsOfTheRoom) {
  Gather(GameMode::Party, 2);
  const auto lit = [] {
    std::vector<bool> shown, taken;
    for (const SoloTopPanel::PlayerPanel& pip : TopPanel::instance->GetComponent<SoloTopPanel>()->playerPanels) {
      shown.push_back(pip.obj->activeSelf());
      taken.push_back(pip.playerActive->activeSelf());
    }
    return std::pair{shown, taken};
  };
  for (int seat : {0, 1}) {
    On(seat);
    const SoloTopPanel& bar = *TopPanel::instance->GetComponent<SoloTopPanel>();
    const auto [shown, taken] = lit();
    EXPECT_EQ(shown, std::vector<bool>(6, true));
    EXPECT_EQ(taken, (std::vector<bool>{true, true, false, false, false, false}));
    EXPECT_TRUE(bar.roomIdHolder->activeSelf());
    EXPECT_FALSE(bar.botButton->activeSelf());
  }
}

TEST_F(RoomLobbyTest, TheBotSwitchStopsTheChefsAndStartsThemAgain) {
  Gather(GameMode::Online, 1);
  simulation.Wait(12);
  Select("SU0000");
  simulation.Wait(1);
  auto& bar = *TopPanel::instance->GetComponent<SoloTopPanel>();
  EXPECT_TRUE(bar.botButton->activeSelf());  // the master's alone
  EXPECT_FALSE(bar.roomIdHolder->activeSelf());
  bar.ToggleBotButton();
  simulation.Wait(0.5);
  EXPECT_FALSE(NM::GetPropertyBool(RoomKeys::kBotJoin, true));
  EXPECT_FALSE(lobby().botJoinRunning());
  simulation.Wait(25);
  EXPECT_EQ(SeatedCount(), 1);
  bar.ToggleBotButton();
  simulation.Wait(0.5);
  EXPECT_TRUE(NM::GetPropertyBool(RoomKeys::kBotJoin, false));
  EXPECT_TRUE(lobby().botJoinRunning());
}

// ---- Back from a match ----

TEST_F(RoomLobbyTest, RewardsAreGrantedOnceWhenTheReturningPageCloses) {
  HostSolo();
  SoftCurrency& coins = *DataBase::instance->coins;
  const float before = coins.amount;
  RewardsData match;
  match.tokenStarCount = 30;
  match.tokenBoosters = 10;
  match.goldStarCount = 2;
  RewardsData bonus;
  bonus.tokenStarCount = 40;
  bonus.tokenBoosters = 99;  // already counted in the bonus's own stars
  int granted = -1, gold = -1;
  RoomLobbyPage::OnRewardGranted.Add([&](int tokens, int, int) { granted = tokens; });
  RoomLobbyPage::OnStarsGranted.Add([&](int stars, int, int) { gold = stars; });

  RewardScreen::OnRewardsCounted(match);
  BonusRewardsScreen::OnBonusRewards(bonus);
  lobby().ReturningToMenus_PageClosed();
  simulation.Wait(0.1);
  EXPECT_EQ(coins.amount, before);  // not before a fifth of a second
  simulation.Wait(0.3);
  EXPECT_EQ(coins.amount, before + 80);
  EXPECT_EQ(granted, 80);
  EXPECT_EQ(gold, 2);

  // Neither the match nor its bonus comes again with the next return.
  lobby().ReturningToMenus_PageClosed();
  RewardScreen::OnRewardsCounted(RewardsData{.tokenStarCount = 5});
  lobby().ReturningToMenus_PageClosed();
  simulation.Wait(0.5);
  EXPECT_EQ(coins.amount, before + 85);
}

// ---- Leaving ----

TEST_F(RoomLobbyTest, LeavingASoloLobbyEndsOnHomeOutOfTheRoom) {
  HostSolo();
  UI_PageTracker& tracker = *UI_PageTracker::instance;
  int left = 0;
  RoomLobbyPage::OnLeftRoom.Add([&] { left += NM::isInRoom() ? 1 : 100; });
  TopPanel::instance->LeaveLobbyPage();
  simulation.Wait(3);
  EXPECT_FALSE(NM::isInRoom());
  EXPECT_EQ(left, 1);  // raised before the room is left
  EXPECT_FALSE(lobby().uiPage()->isOpened);
  EXPECT_FALSE(lobby().levelSelect->GetComponent<UI_PageBase>()->isOpened);
  EXPECT_FALSE(TopPanel::instance->thisPage->isOpened);
  ASSERT_FALSE(tracker.PagesOpened.empty());
  EXPECT_EQ(tracker.PagesOpened.back()->object().name, "Home");
  EXPECT_TRUE(tracker.PagesOpened.back()->isOpened);
}

// The way back to the online mode ends on the online page, whatever was opened over the room.
TEST_F(RoomLobbyTest, BackToTheOnlineModeClosesEveryPageOverTheOnlinePage) {
  StartPhone(0);
  ASSERT_TRUE(PlayFile("steps/open_online_kitchen.sim"));
  ASSERT_TRUE(
      Play("tap RoomBar/Panel/Safe/Bar/Look \n until Wardrobe/Panel \n"
           "tap Wardrobe/Panel/Safe/Body/Top/Profile/Names/Rename \n until NamePage/Panel"));
  GM::instance->GoBackToOnlineMode();
  simulation.Wait(3);
  const UI_PageTracker& tracker = *UI_PageTracker::instance;
  std::vector<std::string> shown;
  for (const UI_PageBase* page : tracker.PagesOnTop()) shown.push_back(page->object().name);
  EXPECT_THAT(shown, testing::ElementsAre("Online", "Home"));
  ASSERT_FALSE(tracker.PagesOpened.empty());
  EXPECT_EQ(tracker.PagesOpened.back()->object().name, "Online");
}

TEST_F(RoomLobbyTest, ThePartyBackKeyAsksFirst) {
  Gather(GameMode::Party, 1);
  int asked = 0;
  TopPanel::OnOnlineModeExitAttempt.Add([&] { ++asked; });
  ASSERT_TRUE(Play("back \n wait 1"));
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(NM::isInRoom());
  EXPECT_TRUE(lobby().uiPage()->isOpened);
}

// The host cancels the level for everybody; a guest's cancel takes only the guest out.
TEST_F(RoomLobbyTest, CancellingTheLevelUndoesEveryReadyButAGuestLeavesInstead) {
  Gather(GameMode::Party, 2);
  On(0);
  Select("SU0000");
  simulation.Wait(1);
  On(1);
  NM::localPlayer()->LobbyReady();
  int cancels = 0;
  RoomLobbyPage::OnHostCancelSelectedLevel.Add([&] { ++cancels; });
  simulation.Wait(1);
  On(0);
  ASSERT_EQ(NM::instance->GetLobbyPlayersReadyCount(), 1);
  lobby().CancelConfirmLevel();
  simulation.Wait(1);
  EXPECT_EQ(cancels, 1);
  OnEach(2, [] { EXPECT_EQ(NM::instance->GetLobbyPlayersReadyCount(), 0); });
  OnEach(2, [] { EXPECT_TRUE(NM::isInRoom()); });

  On(1);
  lobby().CancelConfirmLevel();
  simulation.Wait(3);
  EXPECT_FALSE(NM::isInRoom());
  On(0);
  EXPECT_TRUE(NM::isInRoom());
  EXPECT_EQ(SeatedCount(), 1);
}

TEST_F(RoomLobbyTest, AGuestWhoseHostLeavesTheLobbyBecomesItsHost) {
  Gather(GameMode::Party, 2);
  On(1);
  int newHost = 0, closed = 0;
  lobby().YouAreNewHostEvent.Add([&] { ++newHost; });
  lobby().KitchenIsClosed.Add([&] { ++closed; });
  On(0);
  ASSERT_TRUE(Play("kill"));
  On(1);
  ASSERT_TRUE(Eventually([] { return NM::isMaster(); }));
  simulation.Wait(1);
  EXPECT_EQ(newHost, 1);
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(NM::GetPropertyString(RoomKeys::kDisplayName, ""), LocalSaveLoad::restaurantWithSuffix());
}

// An idle player is taken out of an online or party lobby 25 s after the level's confirmation came up; a touch gives
// the full time back.
TEST_F(RoomLobbyTest, TheIdleCountdownGivesTheFullTimeBackOnATouchAndEndsOutOfTheRoom) {
  Gather(GameMode::Party, 1);
  Select("SU0000");
  TopPanel& bar = *TopPanel::instance;
  ASSERT_TRUE(Eventually([&] { return bar.afkRunning(); }, 5));
  simulation.Wait(20.5);
  EXPECT_EQ(bar.afkTime, 5);
  EXPECT_TRUE(bar.afkBar->activeSelf());
  phone().finger.Tap(bar.afkBar->worldRect().center());  // nothing there answers a tap
  simulation.Wait(1);
  EXPECT_EQ(bar.afkTime, 24);
  EXPECT_FALSE(bar.afkBar->activeSelf());
  EXPECT_TRUE(NM::isInRoom());
  simulation.Wait(27);
  EXPECT_FALSE(NM::isInRoom());
  EXPECT_FALSE(bar.afkRunning());
}

// A second of the countdown is a second: the player is out within a frame of its 25 s, and not before.
TEST_F(RoomLobbyTest, TheIdleCountdownEndsOnTime) {
  Gather(GameMode::Party, 1);
  Select("SU0000");
  TopPanel& bar = *TopPanel::instance;
  ASSERT_TRUE(Eventually([&] { return bar.afkRunning(); }, 5));
  const double start = Time::PreciseNow();
  double end = 0;
  bar.AFKDisconnected.Add([&end] { end = Time::PreciseNow(); });
  simulation.Wait(30);
  ASSERT_GT(end, 0);
  const double frame = 1.0 / 60;
  EXPECT_NEAR(end - start, bar.maxAfkTime, 1.5 * frame);
}

// The countdown belongs to the confirmation: a host who cancels the level stays in his room however long he waits.
TEST_F(RoomLobbyTest, TheIdleCountdownEndsWithTheConfirmation) {
  Gather(GameMode::Party, 1);
  Select("SU0000");
  TopPanel& bar = *TopPanel::instance;
  ASSERT_TRUE(Eventually([&] { return bar.afkRunning(); }, 5));
  lobby().CancelConfirmLevel();
  simulation.Wait(1);
  EXPECT_FALSE(bar.afkRunning());
  simulation.Wait(40);
  EXPECT_TRUE(NM::isInRoom());
}

}  // namespace
}  // namespace potluck
