/*
 * Drives several simulated phones through one room and checks which name each of them shows on
 * which seat. Host and Join leave the phone they name selected and On selects another, so the
 * static Manager calls and the counters that follow belong to that phone. Changes made on one
 * phone need a Wait before another is asked about them. The scenarios go from lobby joins and
 * leaves to chefs, a change of master and a player lost during a match.
 */
#include "multiplayer/bare_room_test.h"
#include "multiplayer/manager/room_keys.h"
#include "services/login/play_fab_auth_service.h"

namespace potluck {
namespace {

using testing::ElementsAre;
using Seats = BareRoomTest;

TEST_F(Seats, AGapClosesAtTheNextJoinOnEveryPhone) {
  Host("ann", GameMode::Party);
  Join("bob");
  Join("cat");
  // Cat joined last and is still selected, so only her link is slow.
  simulation.selected()->link->delay = 0.15;
  On("ann");
  // Starts at -1, so an event that never came cannot pass for a count.
  int stillSeated = -1;
  PhotonCustomPlayer::OnPlayerDisconnected.Add([&](PhotonCustomPlayer&, int, int count) { stillSeated = count; });
  On("bob").LeaveRoom();
  Wait();
  EXPECT_EQ(Manager::localPlayer(), nullptr);
  EXPECT_THAT(SeatsOn("bob"), ElementsAre());
  EXPECT_THAT(SeatsOn("ann"), ElementsAre("ann", "-", "cat"));
  EXPECT_EQ(stillSeated, 2);

  // Bob's seat stayed open as "-" until now. Dan's join moves cat from seat 2 to seat 1 and puts
  // dan on seat 2.
  Join("dan");
  Wait();
  for (const char* phone : {"ann", "cat", "dan"}) EXPECT_THAT(SeatsOn(phone), ElementsAre("ann", "cat", "dan"));
}

TEST_F(Seats, TheSixtiethVisitorIsSeatedLikeTheFirst) {
  Host("ann", GameMode::Party);
  for (int visit = 0; visit < 60; ++visit) {
    Join("bob");
    rooms::Client::Get().Leave(/*keepInactive=*/false);
    Wait(0.2);
  }
  Join("bob");
  // Ids keep growing with each visit while the seat stays 1, so a seat must not be derived from
  // the id.
  EXPECT_GT(Manager::localPlayer()->internalID, 60);
  EXPECT_THAT(SeatsOn("ann"), ElementsAre("ann", "bob"));
}

TEST_F(Seats, ReadinessReachesEverybodyButOnlyInTheLobby) {
  Host("ann", GameMode::Party);
  Join("bob");
  Manager::localPlayer()->LobbyReady();
  // Cat joins after bob's ready-up, so she has to learn of it from the state of the room.
  Join("cat");
  EXPECT_EQ(On("cat").GetLobbyPlayersReadyCount(), 1);
  On("ann").PlayerAt(1)->UndoLobbyReady();
  Wait();
  EXPECT_EQ(On("cat").GetLobbyPlayersReadyCount(), 0);

  EnterMatch({"ann", "bob", "cat"}, GameState::LevelStarting);
  Manager::localPlayer()->LobbyReady();
  Wait();
  EXPECT_EQ(On("ann").GetLobbyPlayersReadyCount(), 0);
}

TEST_F(Seats, AHostBotSitsBeforeThePeopleUnderTheRoomsName) {
  Host("ann", GameMode::Online, {{RoomKeys::kBotHost, true}, {RoomKeys::kHostName, "Rosemary"}});
  EXPECT_TRUE(Manager::fakeHostMode());
  Join("bob");
  for (const char* phone : {"ann", "bob"}) {
    EXPECT_THAT(SeatsOn(phone), ElementsAre("chef", "ann", "bob"));
    EXPECT_EQ(Manager::PlayerAt(0)->thisPlayerName, "Rosemary");
    EXPECT_TRUE(Manager::PlayerAt(0)->lobbyReady);
  }
}

TEST_F(Seats, AChefThatWasMovedDoesNotTakeASecondSeat) {
  Host("ann", GameMode::Online);
  On("ann").AddBot();
  Join("bob");
  // Bob takes seat 1 and pushes the chef from there to seat 2. When bob leaves, the next chef must
  // fill seat 1 while the moved one stays on seat 2.
  EXPECT_THAT(SeatsOn("bob"), ElementsAre("ann", "bob", "chef"));
  On("bob").LeaveRoom();
  Wait();
  On("ann").AddBot();
  Wait();
  EXPECT_THAT(SeatsOn("ann"), ElementsAre("ann", "chef", "chef"));

  On("ann").AddBot();  // three is a full room
  Manager::localPlayer()->CallAddBot(-1);
  Manager::localPlayer()->CallAddBot(99);
  On("ann").CleanBot(1);
  Wait();
  EXPECT_THAT(SeatsOn("ann"), ElementsAre("ann", "-", "chef"));
}

TEST_F(Seats, ANewMasterTakesOverOnceAndTheChefsStayChefs) {
  Host("ann", GameMode::Online);
  Join("bob");
  On("ann").AddBot();
  Wait();
  // Registered while ann is selected; the counter for the new master below is registered on bob.
  const auto hostLeftOnAnn = Counter(PhotonCustomPlayer::OnHostLeftAnalytic);
  On("bob");
  const auto switches = Counter(PhotonCustomPlayer::OnNewMasterClient);
  On("ann").LeaveRoom();
  Wait();
  EXPECT_THAT(SeatsOn("bob"), ElementsAre("bob", "chef"));
  EXPECT_EQ(*switches, 1);
  EXPECT_EQ(*hostLeftOnAnn, 1);
  EXPECT_TRUE(Manager::PlayerAt(0)->isHost);
  EXPECT_FALSE(Manager::PlayerAt(1)->isHost);
  EXPECT_EQ(Manager::GetPropertyString(RoomKeys::kHostUser, ""), *PlayFabAuthService::PlayFabId);

  Join("cat");
  const auto hostLeftOnGuest = Counter(PhotonCustomPlayer::OnHostLeftAnalytic);
  On("cat").LeaveRoom();
  Wait();
  EXPECT_EQ(*hostLeftOnGuest, 0);
}

TEST_F(Seats, TheSameChefTakesALeaversSeatEverywhere) {
  Host("ann", GameMode::Online);
  Join("bob");
  Join("cat");
  *simulation.selected()->link = {.delay = 0.05, .jitter = 0.3};
  EnterMatch({"ann", "bob", "cat"});
  simulation.Kill(*simulation.Find("ann"));
  Wait(1.5);
  for (const char* phone : {"bob", "cat"}) {
    EXPECT_THAT(SeatsOn(phone), ElementsAre("chef", "bob", "cat"));
    // Each phone is compared with its own first AI slot, which shows that both chose the same one.
    EXPECT_EQ(Manager::PlayerAt(0), On(phone).aiSlots[0].get());
    EXPECT_EQ(Manager::PlayerAt(0)->thisPlayerName, "ann");
  }
}

}  // namespace
}  // namespace potluck
