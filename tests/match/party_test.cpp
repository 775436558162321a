// Matches on several phones.
#include <algorithm>
#include <tuple>

#include "engine/core/scenes.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/tool_data.h"
#include "kitchen/objects/ingredient.h"
#include "kitchen/orders/recipe.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "match/controllers/game_controller_network.h"
#include "match/match_keys.h"
#include "match/scene_numbers.h"
#include "match_test.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/players/photon_custom_player.h"
#include "multiplayer/scene_view.h"

namespace potluck {
namespace {

using NM = PhotonNetworkManager;

class PartyTest : public MatchTest {
 protected:
  void SlowLinks(double delay, double jitter) {
    OnEach([&] { *phone().link = {.delay = delay, .jitter = jitter}; });
  }

  void SetMatchLength(int seconds) {
    OnEach([&] { GM::levelDesignData()->GetLevelDataFromID("SU0000")->multiplayerDuration.assign(6, seconds); });
  }

  void ExpectNothingInLimbo() {
    OnEach([] {
      for (const SlotUI* slot : board().localTable->slots) {
        const ObjectBaseClass* held = slot->topObject();
        EXPECT_TRUE(!held || (held->object().activeSelf() && !held->sending)) << slot->object().name;
      }
    });
  }

  void ExpectClocksAgree() {
    const int left = controller().currentTime;
    OnEach([&] { EXPECT_NEAR(controller().currentTime, left, 1); });
  }

  void GoBackFromScoreBoard(int seat) {
    On(seat);
    LeaveScoreBoard();
  }

  // Alone in an online kitchen with the two chefs who come, in the warm-up with the tips closed.
  void HostOnlineWithChefs(int matchSeconds = 0) {
    ASSERT_TRUE(Play("phone p0"));
    ASSERT_TRUE(PlayFile("steps/seasoned_player.sim"));
    phones_ = 1;
    if (matchSeconds > 0) SetMatchLength(matchSeconds);
    ASSERT_TRUE(PlayFile("steps/open_online_kitchen.sim"));
    ASSERT_TRUE(Play("tap ChosenLevel/Panel/Safe/Confirm/Enough/Ready \n until WarmUp 60"));
    CloseTips();
  }

  void StartThreeEmptyTables() {
    StartParty(3);
    StartClock();
    EmptyKitchen();
    SlowLinks(0.1, 0);
  }
};

TEST_F(PartyTest, SixPhonesOnBadLinksAgreeToTheEnd) {
  GatherParty(6);
  SlowLinks(0.08, 0.12);
  StartNextMatch("PL0000");
  OnEach([this] { ASSERT_TRUE(Play("cook 100")); });
  for (int check = 0; check < 5; ++check) {
    simulation.Wait(20);
    ExpectClocksAgree();
  }
  ASSERT_TRUE(AllReach(State::LevelEnding, 60));

  ExpectKitchensAgree();
  const int score = board().currentScore;
  const int orders = Count(board().doneRecipeList);
  EXPECT_GE(score, board().lastPlayerSets().scoreForStars[0]);
  OnEach([&] {
    EXPECT_EQ(board().currentScore, score);
    EXPECT_EQ(Count(board().doneRecipeList), orders);
  });
  EXPECT_TRUE(Play("expect-no-errors"));
}

TEST_F(PartyTest, PassesArriveSpoiltOrWithTheirProgressAndAFullTableRefuses) {
  StartThreeEmptyTables();
  Lay(0, "Ice Cream, #Rice Balls, Rice, Nori");
  Lay(2, "Crate, Board, Sink, Pan");
  DragSlot(2, 1);
  simulation.Wait(1);
  for (const auto& [slot, seat] : {std::pair{0, 1}, {1, 1}, {3, 2}, {3, 0}}) {
    DragToChef(slot, seat);
    simulation.Wait(1.5);
    CloseTips();
  }

  EXPECT_EQ(Kitchen(), "-, -, -, Nori | -, -, #Rice Balls, Melted Ice Cream | Crate, Board, Sink, Pan");
  ExpectKitchensAgree();
  ExpectNothingInLimbo();
  On(1);
  EXPECT_EQ(board().GetPlayerSlot(1, 2)->currentRecipe->ingredientsDone, (std::vector{false, true, false}));
}

TEST_F(PartyTest, OfTwoPassesForOneSlotTheSecondGoesBackAndCanStillBeMoved) {
  StartThreeEmptyTables();
  Lay(0, "Rice");
  Lay(1, "Nori");
  phone().link->delay = 0.05;
  for (int seat : {0, 1}) {
    On(seat);
    DragToChef(0, 2);
  }
  simulation.Wait(2);
  EXPECT_EQ(Kitchen(), "- | Nori | -, -, -, Rice");
  ExpectNothingInLimbo();

  DragSlot(0, 1);
  simulation.Wait(1);
  EXPECT_EQ(Table(1), "-, Nori");
  ExpectKitchensAgree();
}

// The spawn comes earlier and earlier, so it meets every step of the pass and of the move.
TEST_F(PartyTest, NothingIsLostOrDoubledWhenASpawnRacesForTheSlot) {
  StartThreeEmptyTables();
  for (const bool passes : {true, false}) {
    for (double lead = 0.1; lead < 0.9; lead += 0.1) {
      SCOPED_TRACE(lead);
      EmptyKitchen();
      On(1);
      Lay(1, "Rice");
      if (passes) {
        DragToChef(0, 2);
      } else {
        phone().finger.Drag(board().GetPlayerSlot(1, 0)->object().position(),
                            board().GetPlayerSlot(1, 3)->object().position());
      }
      simulation.Wait(lead);
      On(0);
      Lay(passes ? 2 : 1, "-, -, -, #Sashimi Duo");
      simulation.Wait(1);

      const std::string kitchen = Kitchen();
      EXPECT_EQ(kitchen.size() - Replace(kitchen, "Rice", "").size(), 4u) << kitchen;
      EXPECT_FALSE(HasText(kitchen, "+")) << kitchen;
      ExpectKitchensAgree();
      ExpectNothingInLimbo();
    }
  }
}

// A peer that sends whatever it likes under the names of the board's calls, or of the match controller's.
class Impostor : public rooms::View {
 public:
  template <auto Method, class... Arguments>
  void Say(Arguments... arguments) {
    SayOn<Method>(SceneView::Board, arguments...);
  }
  template <auto Method, class... Arguments>
  void SayOn(SceneView view, Arguments... arguments) {
    BindSceneView(view);
    RPC<Method>(rooms::To::AllViaServer, arguments...);
  }
  void RpcMatchTally(int, std::vector<int>, int) {}
  void Spawn(int, int, int, int, bool, int, int, int, int) {}
  void Delete(int, int, int, bool, bool, bool) {}
  void Put(int, int, int, int, bool) {}
  void Swap(int, int, int, int, int, bool) {}
  void CombineToRecipe(std::string) {}
  void RpcSend(int, int, int, int, int, int, bool, int) {}
  void RpcSendRecipe(int, int, int, int, int, std::vector<bool>, bool, int, int) {}
  void SendInvalidRequest(int, int, int, int, int, int, bool, int) {}
  void RpcInvalidDrag(int, int, int, int, int) {}
  void OrderDone(int, int, float, int, int) {}
  void RpcForceTouch(int, int) {}
};

TEST_F(PartyTest, CallsThatDoNotFitChangeNothing) {
  StartThreeEmptyTables();
  Lay(0, "Rice, #Rice Balls, Board");
  Lay(2, "Nori");
  const std::string before = Kitchen();

  On(2);
  auto& peer = board().object().AddComponent<Impostor>();
  for (const int bad : {-1, -7, 4000}) {
    peer.Say<&Impostor::Spawn>(bad, 0, 14, 0, false, 0, 0, 0, -1);
    peer.Say<&Impostor::Spawn>(1, bad, 14, 0, false, 0, 0, 0, -1);
    for (int type : {0, 1, 2}) peer.Say<&Impostor::Spawn>(1, 0, bad, type, false, 0, 0, 1, -1);
    peer.Say<&Impostor::Spawn>(1, 0, 3, bad, false, 0, 0, 1, -1);
    peer.Say<&Impostor::Spawn>(1, 0, 3, 2, false, 0, 0, bad, -1);
    peer.Say<&Impostor::Delete>(2, bad, 0, false, false, true);
    peer.Say<&Impostor::Delete>(2, 0, bad, false, false, true);
    peer.Say<&Impostor::Put>(2, 0, bad, 0, false);
    peer.Say<&Impostor::Swap>(2, 0, 1, 0, bad, false);
    peer.Say<&Impostor::RpcSend>(0, 2, 0, 3, 0, bad, false, 0);
    peer.Say<&Impostor::RpcSend>(0, bad, 0, 3, 0, 14, false, 0);
    peer.Say<&Impostor::RpcSendRecipe>(0, 2, 1, 3, 9, std::vector<bool>(3), false, 30, bad);
    peer.Say<&Impostor::SendInvalidRequest>(2, 0, 0, -1, 0, bad, false, 0);
    peer.Say<&Impostor::RpcInvalidDrag>(bad, bad, bad, bad, bad);
    peer.Say<&Impostor::OrderDone>(2, 3, 1.f, bad, 50);
    peer.Say<&Impostor::OrderDone>(bad, 3, 1.f, 3, 50);
    peer.Say<&Impostor::RpcForceTouch>(bad, 0);
  }
  peer.Say<&Impostor::RpcSendRecipe>(0, 2, 1, 3, 9, std::vector<bool>(1), false, 30, 1);
  peer.Say<&Impostor::Swap>(2, 0, 0, 0, 0, false);
  peer.Say<&Impostor::Delete>(0, 0, 0, false, false, false);  // not its table
  peer.Say<&Impostor::CombineToRecipe>(std::string("wrong arguments"));
  simulation.Wait(2);

  for (int seat : {0, 1}) {
    On(seat);
    EXPECT_EQ(Kitchen(), before);
    EXPECT_EQ(board().currentScore, 0);
    EXPECT_TRUE(GM::IsState(State::LevelPlaying));
  }
}

// Only the master's tally ends a match, and only one that fits it: a guest's, or the master's with a dish the level
// does not have, points below 0 or a head count beyond the seats, end nothing and change no score.
TEST_F(PartyTest, ATallyThatIsNotTheMastersOrDoesNotFitEndsNothing) {
  StartThreeEmptyTables();
  On(2);
  board().object().AddComponent<Impostor>().SayOn<&Impostor::RpcMatchTally>(SceneView::MatchController, 500,
                                                                            std::vector<int>{3, 3}, 3);
  simulation.Wait(1);
  On(0);
  auto& master = board().object().AddComponent<Impostor>();
  for (const auto& [score, dish, cooks] :
       {std::tuple{500, -1, 3}, {500, 4000, 3}, {-5, 3, 3}, {500, 3, 0}, {500, 3, 7}})
    master.SayOn<&Impostor::RpcMatchTally>(SceneView::MatchController, score, std::vector<int>{3, dish}, cooks);
  simulation.Wait(2);

  On(1);  // the phone that only hears them: the others' impostors have taken their controllers' place
  EXPECT_TRUE(GM::IsState(State::LevelPlaying));
  EXPECT_EQ(board().currentScore, 0);
  EXPECT_TRUE(board().doneRecipeList.empty());
  EXPECT_FALSE(controller().tallied);
}

TEST_F(PartyTest, APauseStopsEveryClockAndHalfTimeStillComesOnceAtHalfTime) {
  GatherParty(2);
  SetMatchLength(40);
  SlowLinks(0.15, 0.05);
  StartNextMatch();
  std::vector<int> halfTimes;
  OnEach([&] { LevelEvents::OnHalfTime.Add([&] { halfTimes.push_back(controller().currentTime); }); });
  StartClock();
  simulation.Wait(5);

  On(1);
  NM::localPlayer()->PlayerPaused();
  ASSERT_TRUE(Play("until OwnPause/Resume \n wait 1"));
  const int pausedAt = controller().currentTime;
  ASSERT_TRUE(Play("wait 60 \n phone p0 \n expect OtherPause/Leave \n phone p1 \n tap OwnPause/Resume"));
  EXPECT_FALSE(Eventually([&] { return controller().currentTime < pausedAt - 3; }, 2));
  ASSERT_TRUE(Play("phone p0 \n expect-no OtherPause/Leave"));
  ExpectClocksAgree();

  ASSERT_TRUE(AllReach(State::LevelEnding, 40));
  EXPECT_EQ(halfTimes, (std::vector{20, 20}));
}

TEST_F(PartyTest, TheWarmUpWaitsForEverybodyAndThroughAPause) {
  StartParty(2);
  ASSERT_TRUE(Play("phone p0 \n tap WarmUp/Controls/Ready \n wait 3 \n expect Waiting/Count \"1/2\""));
  NM::localPlayer()->PlayerPaused();
  On(1);
  simulation.Wait(1);
  NM::localPlayer()->ReadyPrep();
  EXPECT_FALSE(AllReach(State::LevelPlaying, 5));
  ASSERT_TRUE(Play("phone p0 \n tap OwnPause/Resume"));
  ASSERT_TRUE(AllReach(State::LevelPlaying, 5));
  EXPECT_EQ(controller().currentTime, board().currentLevel->multiplayerDuration[1]);
}

TEST_F(PartyTest, TheMasterDropsOutAtTheScoreBoardAndTheOthersStillGoBack) {
  GatherParty(3);
  SetMatchLength(20);
  StartNextMatch();
  StartClock();
  ASSERT_TRUE(AllReach(State::LevelEnding, 40));
  ASSERT_TRUE(Play("phone p0 \n kill"));
  for (int seat : {1, 2}) GoBackFromScoreBoard(seat);
  ASSERT_TRUE(Eventually([this] {
    bool back = true;
    OnEach([&] { back = back && !Scenes::IsLoaded(kNetworkMatchScene) && GM::IsState(State::Lobby); });
    return back;
  }));
  int masters = 0;
  OnEach([&] { masters += NM::isMaster() ? 1 : 0; });
  EXPECT_EQ(masters, 1);
  EXPECT_TRUE(Play("wait 3 \n expect-no-errors"));
}

// The others wait for it in the warm-up, and have a way out when it does not come back.
TEST_F(PartyTest, TheMasterDropsOutWhileTheMatchLoadsAndTheOthersCanLeave) {
  GatherParty(3);
  LoadMatch();
  ASSERT_TRUE(Play(R"(phone p0
                      kill
                      phone p1
                      until OtherPause/Leave 40
                      wait 5
                      tap OtherPause/Leave
                      phone p2
                      until OtherAborted/Leave 10
                      wait 3
                      tap OtherAborted/Leave
                      wait 6)"));
  OnEach([this] {
    EXPECT_FALSE(Scenes::IsLoaded(kNetworkMatchScene));
    EXPECT_TRUE(Play("expect-no-errors"));
  });
}

// The master's phone dies while everybody loads the match: before it has laid out any tool, or halfway through. A guest
// takes over and sets the match up, and the old master, started again, is let back into its seat.
class LoadingDropTest : public PartyTest, public testing::WithParamInterface<bool> {
 protected:
  static std::vector<std::string> ToolsInKitchen() {
    std::vector<std::string> tools;
    for (int seat = 0; seat < LevelController::kSeats; ++seat) {
      const PlayerTable* table = board().GetTable(seat);
      if (!table) continue;
      for (const ToolData* tool : table->GetAllTools()) tools.push_back(tool->objNameEditor);
    }
    std::ranges::sort(tools);
    return tools;
  }

  static std::vector<std::string> ToolsForParty(int players) {
    std::vector<std::string> tools;
    for (const ToolData* tool : board().currentLevel->playerSets.at(players - 1).tools) {
      tools.push_back(tool->objNameEditor);
    }
    std::ranges::sort(tools);
    return tools;
  }
};

TEST_P(LoadingDropTest, TheMasterDropsOutWhileTheMatchLoadsAndComesBackToItsSeat) {
  const bool setUpBegun = GetParam();
  GatherParty(3);
  LoadMatch();
  On(0);
  if (setUpBegun) {
    // Once a tool lies on its own table: that one stays, and the new master must not lay it out again.
    ASSERT_TRUE(Eventually([] { return LevelController::instance && !board().GetTable(0)->GetAllTools().empty(); }));
    ASSERT_TRUE(GM::IsState(State::LevelStarting));
  }
  ASSERT_TRUE(Play("kill"));
  On(1);
  ASSERT_TRUE(Eventually([] { return NM::isMaster(); }, 5));
  const std::vector<std::string> laidOut = ToolsInKitchen();
  EXPECT_EQ(laidOut.empty(), !setUpBegun);
  // It may ask to come back before there is a match to come back to.
  ASSERT_TRUE(Play("phone p0"));
  On(1);
  ASSERT_TRUE(Eventually([] { return GM::IsState(State::LevelPreparing); }, 40));
  // The kitchen is set up for the two who are there, around what was already laid out.
  std::vector<std::string> tools;
  std::ranges::set_union(laidOut, ToolsForParty(2), std::back_inserter(tools));

  ASSERT_TRUE(Play(R"(phone p0
                      until OwnPause/Resume 60
                      wait 3
                      tap OwnPause/Resume
                      wait 2)"));
  ASSERT_TRUE(AllReach(State::LevelPreparing, 5));
  EXPECT_TRUE(NM::IsLocalPlayer(0));
  EXPECT_FALSE(NM::isMaster());
  ExpectKitchensAgree();
  OnEach([&] { EXPECT_EQ(ToolsInKitchen(), tools); });

  CloseTips();
  StartClock();
  OnEach([this] { ASSERT_TRUE(Play("cook")); });
  ASSERT_TRUE(AllReach(State::LevelEnding, 200));
  simulation.Wait(2);  // for the last deliveries, which finish after the time is out
  const int score = board().currentScore;
  EXPECT_GT(score, 0);
  OnEach([&] {
    EXPECT_EQ(ToolsInKitchen(), tools);
    EXPECT_EQ(board().currentScore, score);
    EXPECT_TRUE(Play("expect-no-errors"));
  });
}

INSTANTIATE_TEST_SUITE_P(Party, LoadingDropTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "AfterTheSetUpBegan" : "BeforeTheSetUp"; });

// In an online kitchen it is the master who says that the chefs have loaded the match. When it goes before saying so,
// the next master does, and the match starts and serves. Here both chefs sit down in the same frame at nearly the same
// pace: were they to decide in step, one would always lose the race for the guest's last free slot, and nothing
// would ever be served.
TEST_F(PartyTest, TheOnlineMasterDropsOutWhileTheMatchLoadsAndTheChefsStillStart) {
  for (const char* name : {"p0", "p1"}) {
    ASSERT_TRUE(Play(Format("phone {}", name)));
    ASSERT_TRUE(PlayFile("steps/seasoned_player.sim"));
    ASSERT_TRUE(Play("tap Home/Panel/Safe/Modes/Online \n until Online/Panel 10"));
  }
  ASSERT_TRUE(Play(R"(phone p0
                      tap "Open my kitchen"
                      until LevelSelect/Panel 30
                      tap Level-Sushi/Column/Area/Levels/Level1
                      until RoomLobby/Panel/Safe/Waiting
                      phone p1
                      tap Online/Panel/Safe/Body/Heading/Refresh
                      tap "CHEF's Kitchen"
                      until ChosenLevel/Panel/Safe/Confirm/Enough/Ready 60
                      phone p0
                      until ChosenLevel/Panel/Safe/Confirm/Enough/Ready 60
                      tap ChosenLevel/Panel/Safe/Confirm/Enough/Ready
                      phone p1
                      tap ChosenLevel/Panel/Safe/Confirm/Enough/Ready)"));
  phones_ = 2;
  ASSERT_TRUE(AllReach(State::LevelStarting));
  On(1);  // once this guest has loaded the match, before the chefs are said to have it
  ASSERT_TRUE(Eventually([] { return GameControllerBase::instance != nullptr; }));
  ASSERT_TRUE(Play("phone p0 \n kill"));
  On(1);
  ASSERT_TRUE(Eventually([] { return GM::IsState(State::LevelPreparing); }, 60));
  EXPECT_TRUE(NM::isMaster());
  CloseTips();
  StartClock();
  ASSERT_TRUE(Play("cook"));
  ASSERT_TRUE(AllReach(State::LevelEnding, 200));
  EXPECT_GT(board().currentScore, 0);
  EXPECT_TRUE(Play("expect-no-errors"));
}

// The loading page's leave button is the back key's way out: home, not back in that match, and the others are told that
// the kitchen has closed, as when a player walks out of the warm-up.
TEST_F(PartyTest, APlayerWhoLeavesWhileTheMatchLoadsStaysOut) {
  GatherParty(3);
  LoadMatch();
  ASSERT_TRUE(Play(R"(phone p1
                      until MatchLoading/Panel 10
                      tap MatchLoading/Panel/Safe/Card/Leave
                      wait 30
                      expect Home/Party
                      expect-no OwnPause/Resume
                      phone p0
                      until OtherAborted/Leave 10)"));
  On(1);
  EXPECT_FALSE(NM::isInRoom());
  EXPECT_TRUE(Play("expect-no-errors"));
}

class PartyPhaseTest : public PartyTest, public testing::WithParamInterface<GM::GameState> {};

TEST_P(PartyPhaseTest, AnAbortEndsTheMatchForAll) {
  StartParty(2);
  if (GetParam() == State::LevelPlaying) StartClock();
  ASSERT_TRUE(Play(R"(phone p1
                      tap TopBar/Menu
                      tap Options/Leave
                      phone p0
                      until OtherAborted/Leave
                      wait 3
                      tap OtherAborted/Leave
                      wait 6
                      expect-no-errors)"));
  OnEach([this] {
    EXPECT_FALSE(Scenes::IsLoaded(kNetworkMatchScene));
    EXPECT_FALSE(NM::isInRoom());
    EXPECT_TRUE(Play("expect Home/Party"));
  });
}

TEST_P(PartyPhaseTest, TheMasterDropsOutAndComesBackAsAGuest) {
  StartParty(3);
  if (GetParam() == State::LevelPlaying) StartClock();
  ASSERT_TRUE(Play(R"(phone p0
                      kill
                      phone p1
                      until OtherPause/Leave
                      wait 10
                      phone p0
                      until OwnPause/Resume 60
                      wait 3
                      tap OwnPause/Resume
                      wait 2)"));
  ASSERT_TRUE(AllReach(GetParam(), 1));
  EXPECT_FALSE(NM::isMaster());
  ExpectKitchensAgree();
  CloseTips();
  if (GetParam() == State::LevelPreparing) StartClock();
  EXPECT_NEAR(controller().currentTime, board().currentLevel->multiplayerDuration[2], 15);

  OnEach([this] { ASSERT_TRUE(Play("cook")); });
  ASSERT_TRUE(AllReach(State::LevelEnding, 150));
  EXPECT_GT(Count(board().doneRecipeList), board().lastPlayerSets().numOrder);  // so the new master has refilled

  // Back in the room, the guest that ran the kitchen in the master's place hears of it; the others do not.
  for (int seat : {0, 1, 2}) GoBackFromScoreBoard(seat);
  ASSERT_TRUE(Play(R"(phone p1
                      until Kitchen_Closed/Panel/Safe/Card/OK 20
                      tap Kitchen_Closed/Panel/Safe/Card/OK
                      wait 1
                      expect-no Kitchen_Closed/Panel
                      phone p0
                      expect-no Kitchen_Closed/Panel
                      phone p2
                      expect-no Kitchen_Closed/Panel
                      expect-no-errors)"));
}

INSTANTIATE_TEST_SUITE_P(Party, PartyPhaseTest,
                         testing::Values(GM::GameState::LevelPreparing, GM::GameState::LevelPlaying));

// An online kitchen: the host alone with the chefs that come, who watches for a host that has gone idle.
class IdleTest : public PartyTest, public testing::WithParamInterface<GM::GameState> {};

TEST_P(IdleTest, AnIdleHostIsWarnedThenTakenOutAndToldWhy) {
  HostOnlineWithChefs();
  if (GetParam() == State::LevelPlaying) StartClock();
  const int maxIdle = static_cast<GameControllerNetwork&>(controller()).maxAfkTime;
  simulation.Wait(static_cast<float>(maxIdle) / 2);
  phone().finger.Tap({540, 1500});  // a touch on the wall starts the count again
  ASSERT_TRUE(Play(Format("wait {} \n expect Effects/Afk/Label", maxIdle - 10)));
  EXPECT_TRUE(GM::IsState(GetParam()));
  ASSERT_TRUE(Play("wait 15 \n until Taken_Out/Panel/Safe/Card/OK 10 \n expect-no NetworkMatch"));
  EXPECT_FALSE(NM::isInRoom());
  ASSERT_TRUE(
      Play("tap Taken_Out/Panel/Safe/Card/OK \n wait 1 \n expect Home/Panel/Safe/Modes/Online \n expect-no-errors"));
}

INSTANTIATE_TEST_SUITE_P(Online, IdleTest, testing::Values(GM::GameState::LevelPreparing, GM::GameState::LevelPlaying));

// Once time is out, nobody is counted idle: the score board waits for the player.
TEST_F(PartyTest, AnIdleHostAtTheScoreBoardStaysInTheKitchen) {
  HostOnlineWithChefs(20);
  StartClock();
  ASSERT_TRUE(AllReach(State::LevelEnding, 40));
  const int maxIdle = static_cast<GameControllerNetwork&>(controller()).maxAfkTime;
  ASSERT_TRUE(Play(Format("wait {} \n expect Podium/Buttons/Continue \n expect-no Taken_Out/Panel", maxIdle + 15)));
  EXPECT_TRUE(NM::isInRoom());
  EXPECT_TRUE(Play("expect-no-errors"));
}

}  // namespace
}  // namespace potluck
