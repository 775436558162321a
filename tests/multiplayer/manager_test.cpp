/*
 * Checks how the multiplayer manager names, joins, leaves and returns to rooms, with several
 * simulated phones meeting in them. Host, Join, On and SeatsOn choose the current phone, and
 * static state read afterwards, such as PlayFabId or the rooms client, is that phone's, so the
 * order of these calls matters. Events are counted or spelt into a string, and Wait lets messages
 * and room lists arrive before the next expectation.
 */
#include "match/match_keys.h"
#include "multiplayer/bare_room_test.h"
#include "multiplayer/connection/online_connectivity_button.h"
#include "multiplayer/manager/room_keys.h"
#include "multiplayer/matchmaking/multiplayer_join_room_base.h"
#include "multiplayer/rejoin/migration_controller.h"
#include "services/login/play_fab_auth_service.h"
#include "services/player_data/play_fab_data.h"

namespace potluck {
namespace {

using testing::ElementsAre;
using Rooms = BareRoomTest;

TEST_F(Rooms, ACodeThatIsTakenGrows) {
  // With one letter to draw from, both phones must come to the same four-letter code. Ann has
  // AAAA, so bob's grows by four more letters instead of failing.
  On("ann").roomContains = On("bob").roomContains = "a";
  Host("ann", GameMode::Online);
  EXPECT_EQ(roomName, "AAAAONLINE");
  EXPECT_EQ(rooms::Client::Get().room()->limit, 3);
  Host("bob", GameMode::Online);
  EXPECT_EQ(roomName, "AAAAAAAAONLINE");
}

TEST_F(Rooms, AJoinByNameGoesByWhatTheListSays) {
  struct Case {
    const char* outcome;
    GameMode hosted;
    rooms::Properties properties;
    bool open = true;
    const char* typed = nullptr;
  };
  const Case cases[] = {
      {"cancelled host", GameMode::Party, {}, true, ""},
      {"cancelled join", GameMode::Party, {}, true, "NOWHERE"},
      {"joined", GameMode::Party, {}},
      {"", GameMode::Online, {}},
      {"rejoin", GameMode::Party, {{MatchKeys::kInGame, true}}},
      {"closed", GameMode::Party, {{MatchKeys::kInGame, true}}, false},
      {"closed", GameMode::Party, {{MatchKeys::kInGame, true}, {MatchKeys::kAborted, true}}},
  };
  // The handlers append, so two events for one join would run together, as in "joinedrejoin", and
  // fail the comparison. When no event fires, as for an Online room looked up in Party mode,
  // nothing is appended.
  std::string outcome;
  On("bob").SetCurrentMode(GameMode::Party);
  Manager::OnMatchmakingCancelled.Add(
      [&](MatchMakingType type) { outcome += type == MatchMakingType::Host ? "cancelled host" : "cancelled join"; });
  Manager::OnJoinedRoomEvent.Add([&] { outcome += "joined"; });
  Manager::OnReJoinRoom.Add([&] { outcome += "rejoin"; });
  Manager::OnJoinedClosedRoom.Add([&] { outcome += "closed"; });

  for (const Case& each : cases) {
    Host("ann", each.hosted, each.properties);
    // Host leaves ann current, so this acts on her room; the wait then lets bob's list learn of
    // it, and his manager goes by that list.
    rooms::Client::Get().SetRoomOpen(each.open);
    Wait();
    On("bob").SetRoomName(each.typed ? each.typed : roomName);
    On("bob").JoinRoomByName();
    Wait();
    EXPECT_EQ(std::exchange(outcome, ""), each.outcome) << &each - cases;
    On("bob").LeaveRoom();
    On("ann").LeaveRoom();
    Wait();
  }
}

TEST_F(Rooms, LeavingASoloRoomGoesBackOnline) {
  Manager& manager = On("ann");
  manager.SetCurrentMode(GameMode::Solo);
  rooms::Client::Get().SetOfflineMode(true);
  rooms::Client::Get().Create(manager.myRoomName());
  Wait(20);  // the watchdog leaves it alone
  EXPECT_THAT(SeatsOn("ann"), ElementsAre("ann"));
  EXPECT_FALSE(manager.RoomLevelSelected());
  manager.UpdatePhotonLevelName("SU0001", "SU", 0);
  EXPECT_TRUE(manager.RoomLevelSelected());

  manager.LeaveRoom();
  Wait();
  EXPECT_EQ(manager.clientState(), rooms::ClientState::JoinedLobby);
  // Out of the room there is no property to read, so the given fallback comes back and the level
  // chosen in the solo room is gone.
  EXPECT_EQ(manager.GetPropertyString(RoomKeys::kLevel, "none"), "none");
}

TEST_F(Rooms, TheWatchdogReconnectsOnlyOutsideAMatch) {
  On("ann").ForceDisconnectFromPhoton();
  GM::instance->ChangeGameState(GameState::LevelPlaying);
  // Twenty seconds is more than twice the 8.5 allowed for the reconnection below, so staying
  // disconnected here is due to the match state and not to a short wait.
  Wait(20);
  EXPECT_FALSE(Manager::photonConnectionIsActive());
  GM::instance->ChangeGameState(GameState::Offline);
  EXPECT_TRUE(simulation.WaitUntil(Manager::isOnMasterServer, 8.5));
}

TEST_F(Rooms, TheOnlineButtonNeedsTheInternetAndWakesTheWatchdog) {
  On("ann").ForceDisconnectFromPhoton();
  auto& button = GM::instance->object().AddComponent<OnlineConnectivityButton>();
  // Counted from before the first press, so the final count of one also shows that the press with
  // a working link raised no refusal.
  const auto refusals = Counter(OnlineConnectivityButton::InternetConnectionNotActive);
  button.CheckInternetConnection();
  Wait();
  EXPECT_TRUE(Manager::isOnMasterServer());

  simulation.selected()->link->cut = true;
  button.CheckInternetConnection();
  Wait(6);
  EXPECT_EQ(*refusals, 1);
}

TEST_F(Rooms, AQuickRejoinThatComesToNothingSaysSoOnce) {
  On("bob");
  const std::vector<std::string> leavers{PlayFabAuthService::PlayFabId};
  const auto quickJoins = Counter(Manager::OnQuickJoin);
  const auto nones = Counter(Manager::NoneRejoin);
  Host("ann", GameMode::Party,
       {{MatchKeys::kInGame, true}, {MatchKeys::kAborted, true}, {RoomKeys::kLeftPlayers, leavers}});

  Manager& manager = On("bob");
  PlayFabData::wasInGameInfo = {true, roomName};
  manager.CheckWasInRoom();
  EXPECT_EQ(*quickJoins, 1);
  EXPECT_EQ(*nones, 0);
  MultiplayerJoinRoomBase::rejoin = true;
  manager.JoinRoomByName();
  // The room is aborted, so the join by name seats nobody; reporting the search's failure as well
  // must still leave a single NoneRejoin and a cleared rejoin flag.
  MultiplayerJoinRoomBase::OnRoomSearchFailed(GameMode::Party, true);
  EXPECT_EQ(*nones, 1);
  EXPECT_FALSE(*MultiplayerJoinRoomBase::rejoin);

  manager.CheckWasInRoom();  // the offer is made once
  EXPECT_EQ(*quickJoins, 1);
  EXPECT_EQ(*nones, 2);
}

// Without a match scene there is no snapshot to take, so these tests plant one.
class Handshake : public BareRoomTest {
 protected:
  Handshake() {
    Host("ann", GameMode::Party);
    Join("bob");
    // Read while bob is still current; after the next Join it would be cat's id.
    bobsId = PlayFabAuthService::PlayFabId;
    Join("cat");
    EnterMatch({"ann", "bob", "cat"});
    On("ann");
    rooms::Client::Get().SetRoomOpen(false);
    simulation.Kill(*simulation.Find("bob"));
    Wait();
    On("ann");
    MigrationController::gameStateSnapShot->emplace();
  }

  std::string bobsId;
};

TEST_F(Handshake, AStrangerUnderALeaversIdIsSentAwayAndDisturbsNobody) {
  const auto deletions = Counter(PhotonCustomPlayer::OnPlayerDeleted);
  const auto returns = Counter(MigrationController::OnPlayerRejoined);
  EXPECT_THAT(rooms::Client::Get().room()->Get(RoomKeys::kLeftPlayers, Names()), ElementsAre(bobsId));
  Join("eve");
  EXPECT_THAT(SeatsOn("eve"), ElementsAre("ann", "-", "cat"));
  const auto refusals = Counter(MigrationController::OnRejoinRefused);
  PlayFabAuthService::PlayFabId = bobsId;
  MultiplayerJoinRoomBase::OnPlayerRejoining();
  Wait();
  EXPECT_EQ(*refusals, 1);
  EXPECT_FALSE(Manager::isInRoom());

  EXPECT_THAT(SeatsOn("ann"), ElementsAre("ann", "-", "cat"));
  EXPECT_FALSE(rooms::Client::Get().room()->open);
  EXPECT_EQ(*deletions, 0);
  EXPECT_EQ(*returns, 0);
}

// Only the pointer to its method is used: it gives RPC a call of this name and signature to send
// through the controller, without a Forger being created.
struct Forger : rooms::View {
  void RpcRemovePlayer(int) {}
};

TEST_F(Handshake, OnlyTheMastersAnswerToAnOpenQuestionCounts) {
  const auto remove = [](int number) {
    FindComponent<MigrationController>()->RPC<&Forger::RpcRemovePlayer>(rooms::To::AllBuffered, number);
  };
  // Ann, the master, sends these, but nobody has asked anything yet. Being buffered, they also
  // reach bob when he comes back, before he has put his question.
  remove(2);  // bob will be replayed this one,
  remove(3);  // and cat has asked nothing
  Join("bob");
  EXPECT_TRUE(Manager::isInRoom());

  // Ann's answer is held back two seconds, so bob's question is still open when cat, who is not
  // the master, sends a removal of number 2. On("cat") below is what makes cat the sender.
  simulation.Find("ann")->link->delay = 2;
  MultiplayerJoinRoomBase::OnPlayerRejoining();
  EXPECT_TRUE(On("cat").isInRoom());
  remove(2);
  Wait();
  EXPECT_TRUE(On("bob").isInRoom());
}

}  // namespace
}  // namespace potluck
