/*
 * Exercises joining, hosting and cancelling through the matchmaking pages, on simulated phones
 * that meet in the same rooms. Build puts the party, online and solo pages with their loading
 * canvas under the current phone's GM object, so a phone has to be selected first; some tests use
 * a bare MultiplayerJoinRoomBase instead. An attempt reports through static events and the page's
 * own, which the tests count or record with the game state. Several expectations come in pairs
 * around a deadline, so the waits between them add up and cannot be changed one at a time.
 */
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "foundation/pages/ui_page_base.h"
#include "match/match_keys.h"
#include "multiplayer/bare_room_test.h"
#include "multiplayer/lobby/loading_canvas.h"
#include "multiplayer/manager/room_keys.h"
#include "multiplayer/matchmaking/local_host_join_page.h"
#include "multiplayer/matchmaking/online_entry.h"
#include "multiplayer/matchmaking/online_lobby_page.h"
#include "multiplayer/matchmaking/solo_host_page.h"
#include "screens/notices/room_handling_canvas.h"
#include "services/login/play_fab_auth_service.h"
#include "services/player_data/play_fab_data.h"

namespace potluck {
namespace {

using Base = MultiplayerJoinRoomBase;
using testing::ElementsAre;

// The ways into a room on the current phone, with pages that only say whether they are open.
struct Ways {
  // Borrowed pointers, null until Build fills them; the objects belong to the tree under the
  // phone's GM object.
  LocalHostJoinPage* party = nullptr;
  OnlineLobbyPage* online = nullptr;
  SoloHostPage* solo = nullptr;
  LoadingCanvas* loading = nullptr;
  UI_PageBase *lobbyPage = nullptr, *matchPage = nullptr, *doesNotExist = nullptr;

  bool LobbyPageOpen() const { return lobbyPage->isOpened; }
  bool MatchPageOpen() const { return matchPage->isOpened; }
};

class Matchmaking : public BareRoomTest {
 protected:
  // A full room is never joined, so every attempt at it runs out of time.
  void HostFullParty() {
    Host("ann", GameMode::Party);
    // Set on bob's own manager once ann's room exists: her one seat already reaches his limit. Bob
    // stays current for the test that follows.
    On("bob").maxPlayers = 1;
    Manager::SetCurrentMode(GameMode::Party);
    Manager::instance->SetRoomName(roomName);
  }

  static Ways Build() {
    Ways ways;
    Object& root = GM::instance->object();
    BuildObject("Ways", &root, [&](Object& object) {
      ways.lobbyPage = &object.AddChild("LobbyLoading").AddComponent<UI_PageBase>();
      ways.matchPage = &object.AddChild("MatchLoading").AddComponent<UI_PageBase>();
      ways.doesNotExist = &object.AddChild("RoomDoesNotExist").AddComponent<UI_PageBase>();
      object.AddComponent<RoomHandlingCanvas>().roomDoesNotExist = ways.doesNotExist;

      Object& party = object.AddChild("Party");
      ways.party = &party.AddComponent<LocalHostJoinPage>();
      ways.party->roomInput = &party.AddChild("Code").AddComponent<InputField>();
      ways.online = &object.AddChild("Online").AddComponent<OnlineLobbyPage>();
      ways.online->entriesHolder = &object.AddChild("Entries");
      ways.solo = &object.AddChild("Solo").AddComponent<SoloHostPage>();

      ways.loading = &object.AddChild("Loading").AddComponent<LoadingCanvas>();
      ways.loading->gameLobbyLoadingScreen = ways.lobbyPage;
      ways.loading->gameLoadingScreen = ways.matchPage;
      ways.loading->onlineLobby = ways.online;
      ways.loading->localLobby = ways.party;
    });
    return ways;
  }

  // An entry of the online list for the room hosted last, as the list would make it.
  OnlineEntry& EntryFor(const Ways& ways) {
    Object& row = ways.online->entriesHolder->AddChild("Entry");
    auto& entry = row.AddComponent<OnlineEntry>();
    ways.online->loadedRooms.push_back(&row);
    // The room must already be in the current phone's list, since the result is dereferenced at
    // once.
    entry.SetInfo(*Manager::GetRoomInfoFromList(roomName));
    return entry;
  }
};

// One time-out takes about ten seconds: the first falls between 5 and 11 seconds after the start,
// and the fifth between 48 (5 + 6 + 37) and 52, near 5 x 10 = 50. The failure carries false
// although the attempt began as a rejoin, because the first time-out clears the flag.
TEST_F(Matchmaking, AJoinThatNeverSeatsAnyoneFailsAtItsFifthTimeOut) {
  HostFullParty();
  auto& page = GM::instance->object().AddComponent<Base>();
  std::vector<bool> failures;  // with the rejoin flag of each
  Base::OnRoomSearchFailed.Add([&](GameMode, bool rejoining) { failures.push_back(rejoining); });

  Base::rejoin = true;
  page.StartMatchMaking();
  Wait(5);
  EXPECT_TRUE(*Base::rejoin);  // until the first time-out
  Wait(6);
  EXPECT_FALSE(*Base::rejoin);
  EXPECT_EQ(page.currentSearchCount, 1);
  Wait(37);
  EXPECT_TRUE(failures.empty());
  Wait(4);
  EXPECT_THAT(failures, ElementsAre(false));
  EXPECT_FALSE(Manager::isInRoom());
}

TEST_F(Matchmaking, AJoinSucceedsAFrameBeforeTheLobbyAndAHostInTheSameCall) {
  Host("ann", GameMode::Party);
  On("bob").SetCurrentMode(GameMode::Party);
  Manager::instance->SetRoomName(roomName);
  auto& page = GM::instance->object().AddComponent<Base>();
  // Holds the game state at each event: the static one comes first, still in Offline, and the
  // page's own follows in Lobby. A listener to the static event therefore cannot count on the
  // lobby being there.
  std::vector<GameState> seen;
  Base::OnRoomSearchSucceed.Add([&] { seen.push_back(GM::instance->gameState); });
  page.RoomSearchSucceedEvent.Wire([&] { seen.push_back(GM::instance->gameState); });
  page.StartMatchMaking();
  Wait(2);
  EXPECT_THAT(seen, ElementsAre(GameState::Offline, GameState::Lobby));
  EXPECT_THAT(SeatsOn("bob"), ElementsAre("ann", "bob"));

  seen.clear();
  On("cat").SetCurrentMode(GameMode::Online);
  auto& host = GM::instance->object().AddComponent<Base>();
  Base::OnRoomHostSucceed.Add([&] { seen.push_back(GM::instance->gameState); });
  host.RoomHostSucceedEvent.Wire([&] { seen.push_back(GM::instance->gameState); });
  host.StartHosting();
  Wait(2);
  EXPECT_THAT(seen, ElementsAre(GameState::Offline, GameState::Lobby));
}

// Hosting goes into the listed room named last only when it is the party kitchen that this phone opened, or a party
// match under way that it dropped out of. A friend's kitchen that it was in is not, nor is any room for an online host,
// who has chosen the kitchen to open (a chef's from the list, or a new one).
TEST_F(Matchmaking, HostingGoesBackOnlyIntoTheKitchenOpenedOrTheMatchDroppedOutOf) {
  // Bob really joins the friend's lobby and really opens his own kitchen, but the two matches are
  // only staged: ann's room is marked as in game, and his id is among its left players for
  // DroppedOutOfMatch alone.
  enum class Last { FriendsLobby, OwnKitchen, DroppedOutOfMatch, FriendsMatch };
  struct Case {
    Last last;
    GameMode room, hosting;
    bool comesBack;
  };
  const Case cases[] = {
      {Last::FriendsLobby, GameMode::Party, GameMode::Party, false},
      {Last::OwnKitchen, GameMode::Party, GameMode::Party, true},
      {Last::DroppedOutOfMatch, GameMode::Party, GameMode::Party, true},
      {Last::FriendsMatch, GameMode::Party, GameMode::Party, false},
      {Last::FriendsLobby, GameMode::Party, GameMode::Online, false},
      {Last::OwnKitchen, GameMode::Online, GameMode::Online, false},
      {Last::OwnKitchen, GameMode::Online, GameMode::Party, false},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(index);
    // New phones for each case, such as bob3 and ann3 for the fourth, so no earlier room, name or
    // id carries over.
    const std::string bob = Format("bob{}", index), ann = Format("ann{}", index);
    ++index;
    On(bob);
    const std::string bobId = *PlayFabAuthService::PlayFabId;
    if (c.last == Last::OwnKitchen) {
      Host(bob, c.room);
      // Ann stays in the kitchen while bob is out, so there is still a room for him to come back
      // to.
      Join(ann);
      On(bob);
    } else {
      rooms::Properties changes;
      if (c.last != Last::FriendsLobby) changes[MatchKeys::kInGame] = true;
      if (c.last == Last::DroppedOutOfMatch) changes[RoomKeys::kLeftPlayers] = std::vector<std::string>{bobId};
      Host(ann, c.room, changes);
      if (c.last == Last::FriendsLobby) Join(bob);
      // The room last named is set by hand because in the two match cases bob was never in it.
      On(bob).SetRoomName(roomName);
    }
    if (Manager::isInRoom()) rooms::Client::Get().Leave();
    Wait(1);
    Manager::SetCurrentMode(c.hosting);
    auto& page = GM::instance->object().AddComponent<Base>();
    const auto cancels = Counter(Base::OnCancelMatchMaking);
    page.StartHosting();
    Wait(1);
    // Going back shows as a cancelled hosting within a second; opening a new kitchen raises no
    // cancel.
    EXPECT_EQ(*cancels, c.comesBack ? 1 : 0);
    Wait(12);  // the watchdog has the client back
    if (c.last == Last::OwnKitchen && c.comesBack) EXPECT_THAT(SeatsOn(bob), ElementsAre(bob, ann));  // his seat
    if (!c.comesBack) {
      EXPECT_TRUE(Manager::isInRoom() && Manager::isMaster());
      EXPECT_NE(Manager::instance->RoomName(), roomName);
    }
    page.EndEveryAttempt();
    if (Manager::isInRoom()) rooms::Client::Get().Leave();
    Wait(1);
  }
}

// Only the page of the mode acts on what the manager reports; an entry of the online list always does.
TEST_F(Matchmaking, TheManagersCancelReachesThePageOfTheModeAndEveryEntry) {
  // The two counts add up to two in each mode, one failure from the mode's page and one from the
  // entry. Solo's 0 and 2 place the entry's on the hosting side, which leaves the join failure to
  // the party or the online page.
  struct Case {
    GameMode mode;
    int joinFailures, hostFailures;
  };
  const Case cases[] = {{GameMode::Party, 1, 1}, {GameMode::Online, 1, 1}, {GameMode::Solo, 0, 2}};
  On("ann");
  const Ways ways = Build();
  GM::instance->object().AddChild("Entry").AddComponent<OnlineEntry>();
  for (const Case& each : cases) {
    Manager::SetCurrentMode(each.mode);
    Manager::instance->SetRoomName("");
    const auto joins = Counter(Base::OnRoomSearchFailed);
    const auto hosts = Counter(Base::OnRoomHostFailed);
    Manager::instance->JoinRoomByName();
    EXPECT_EQ(*joins, each.joinFailures) << NameOf(each.mode);
    EXPECT_EQ(*hosts, each.hostFailures) << NameOf(each.mode);
    EXPECT_TRUE(ways.doesNotExist->isOpened);
    ways.doesNotExist->ClosePage();
    Wait(10);
  }
  // A cancel of a chef's hosting counts as that of a join.
  const auto joins = Counter(Base::OnRoomSearchFailed);
  // The qualified name runs the base class's version even if the page overrides it. The mode is
  // still Solo from the last case, so this version does not ask whether the page's mode is the
  // current one.
  ways.party->MultiplayerJoinRoomBase::CancelMatchMaking(MatchMakingType::BotHost);
  EXPECT_EQ(*joins, 1);
}

TEST_F(Matchmaking, TheLobbyPageComesWithAnAttemptAndGoesTwoSecondsAfterItsEnd) {
  Host("ann", GameMode::Party);
  On("bob");
  const Ways ways = Build();
  const auto open = [&] { return ways.LobbyPageOpen(); };
  struct Case {
    const char* what;
    std::function<void()> start, end;
    // Whether the lobby page is up a frame after the start, and whether it goes after the end. An
    // unlisted name leaves it shut, and so does a rejoin, which has the match page instead.
    bool opens, closes;
  };
  const auto join = [&](const std::string& name, bool rejoining) {
    // The name and the flag are copied because the returned function runs after join has returned;
    // by reference they would dangle.
    return [&, name, rejoining] {
      Manager::instance->SetRoomName(name);
      Base::OnStartMatchMaking(GameMode::Party, rejoining);
    };
  };
  const Case cases[] = {
      {"join", join(roomName, false), [] { Base::OnRoomSearchSucceed(GameMode::Party, false); }, true, true},
      {"failed join", join(roomName, false), [] { Base::OnRoomSearchFailed(GameMode::Party, false); }, true, true},
      {"unlisted", join("NOWHERE", false), [] {}, false, false},
      {"rejoin", join(roomName, true), [] { Base::OnRoomSearchSucceed(GameMode::Party, true); }, false, false},
      {"host", [] { Base::OnStartHosting(GameMode::Party, true); },
       [] { Base::OnRoomHostSucceed(GameMode::Party, true); }, true, true},
  };
  for (const Case& each : cases) {
    each.start();
    Wait(0.05);  // a page opens at the next frame
    EXPECT_EQ(open(), each.opens) << each.what;
    each.end();
    // The waits of 1.9 and 0.2 seconds bracket the two-second delay: the page is unchanged 1.9
    // seconds after the end and shut at 2.1.
    Wait(1.9);
    EXPECT_EQ(open(), each.opens) << each.what;
    Wait(0.2);
    EXPECT_EQ(open(), each.opens && !each.closes) << each.what;
    ways.lobbyPage->ClosePage();
  }

  // Stopping everything also forgets the match page that a rejoin would open shortly.
  ways.loading->MultiplayerJoinRoomBase_OnPlayerRejoining();
  ways.loading->StopLoadingAll();
  // A second is twice the half in which the same call, left alone, does open the match page below,
  // so a page still shut here was really cancelled.
  Wait(1);
  EXPECT_FALSE(ways.MatchPageOpen());
  ways.loading->MultiplayerJoinRoomBase_OnPlayerRejoining();
  Wait(0.5);
  EXPECT_TRUE(ways.MatchPageOpen());
}

// Leaving the loading page ends the attempt whichever page runs it: a tapped entry of the online list, or the party
// page hosting in online mode, as when Home's Online and Party were both tapped in one frame.
TEST_F(Matchmaking, LeavingTheLoadingPageEndsTheAttemptOfWhicheverPageRunsIt) {
  Host("ann", GameMode::Online, {{RoomKeys::kLevel, "SU0001"}});
  On("bob").SetCurrentMode(GameMode::Online);
  const Ways ways = Build();
  struct Case {
    const char* what;
    std::function<void()> start, leave;
  };
  const Case cases[] = {
      {"online entry", [&] { EntryFor(ways).JoinRoomEntry(); }, [&] { ways.loading->AbortGuest(); }},
      {"party page in online mode", [&] { ways.party->StartHosting(); }, [&] { ways.loading->AbortHost(); }},
  };
  for (const Case& each : cases) {
    Manager::SetCurrentMode(GameMode::Online);
    each.start();
    // Gives the loading page its frame to open, so that leaving acts on an attempt already under
    // way.
    Wait(0.05);
    each.leave();
    Wait(20);  // the watchdog has the client back, and the attempt would have seated it
    EXPECT_FALSE(Manager::isInRoom()) << each.what;
    EXPECT_FALSE(ways.LobbyPageOpen()) << each.what;
  }
}

TEST_F(Matchmaking, ThePartyPageTakesCodesInCapitalsAndTurnsAwayShortOrClosedOnes) {
  Host("ann", GameMode::Party, {{MatchKeys::kInGame, true}});
  rooms::Client::Get().SetRoomOpen(false);
  Wait();
  On("bob");
  const Ways ways = Build();
  LocalHostJoinPage& party = *ways.party;
  party.PageOpened();
  const auto starts = Counter(Base::OnStartMatchMaking);
  // Shared, since the handler is kept by the page and holds its own part of the count.
  const auto closed = std::make_shared<int>();
  party.OnTryJoinCloseRoom.Wire([closed] { ++*closed; });

  // Three letters are turned away before any attempt, whereas the four of "wxyz" below do start
  // one, although no such room was hosted: a code of full length that is not listed is left to the
  // attempt.
  party.roomInput->SetText("abc");
  EXPECT_EQ(party.roomInput->text, "ABC");
  party.StartSearchRoom();
  EXPECT_TRUE(ways.doesNotExist->isOpened);

  party.roomInput->SetText(roomName);
  party.StartSearchRoom();
  EXPECT_EQ(*closed, 1);
  EXPECT_EQ(*starts, 0);

  party.roomInput->SetText("");
  party.StartSearchRoom();
  EXPECT_EQ(*starts, 0);
  party.roomInput->SetText("wxyz");
  party.StartSearchRoom();
  EXPECT_EQ(*starts, 1);

  party.Reset();
  EXPECT_EQ(party.roomInput->text, "");
  EXPECT_FALSE(party.IsInvoking("UpdateRecentRoomsUI"));
}

TEST_F(Matchmaking, TheSoloStartSeatsThePlayerAloneAndOffline) {
  On("ann");
  const Ways ways = Build();
  Manager::SetCurrentMode(GameMode::Party);
  std::vector<GameMode> hostings;
  Base::OnStartHosting.Add([&](GameMode mode, bool) { hostings.push_back(mode); });
  ways.solo->StartHosting();
  EXPECT_TRUE(rooms::Client::Get().offlineMode());
  // The client goes offline within the call, but the lobby waits: the state is still Offline at
  // 0.4 seconds and Lobby at 0.6.
  Wait(0.4);
  EXPECT_TRUE(GM::IsState(GameState::Offline));
  Wait(0.2);
  EXPECT_TRUE(GM::IsState(GameState::Lobby));
  EXPECT_THAT(hostings, ElementsAre(GameMode::Solo));
  EXPECT_EQ(rooms::Client::Get().room()->name, "ann");
  EXPECT_THAT(SeatsOn("ann"), ElementsAre("ann"));
}

TEST_F(Matchmaking, OnlyOpenOnlineRoomsWithALevelAndASeatAreListed) {
  struct Case {
    bool available;
    int players, limit;
    rooms::Properties properties;
    bool open = true;
  };
  const rooms::Properties online{{RoomKeys::kOnline, true}, {RoomKeys::kLevel, "SU0001"}};
  // Six players are too many even with a seventh seat free (6 of 7), 5 of 6 still has room, 5 of 5
  // is full, and a room with nobody in it is not offered. The level name "Empty" counts as no
  // level.
  const Case cases[] = {
      {true, 5, 6, online},
      {true, 1, 3, online},
      {false, 6, 7, online},
      {false, 5, 5, online},
      {false, 0, 3, online},
      {false, 1, 3, online, false},
      {false, 1, 3, {{RoomKeys::kOnline, true}, {RoomKeys::kLevel, "Empty"}}},
      {false, 1, 3, {{RoomKeys::kLevel, "SU0001"}}},
  };
  On("ann");
  for (const Case& each : cases) {
    const rooms::RoomInfo room{.name = "R",
                               .open = each.open,
                               .playerCount = each.players,
                               .limit = each.limit,
                               .properties = each.properties};
    EXPECT_EQ(OnlineLobbyPage::IsRoomAvailible(room), each.available) << &each - cases;
  }
}

TEST_F(Matchmaking, AnEntryCountsItsChefsAndKeepsWhatItDoesNotKnow) {
  On("ann");
  Object& row = GM::instance->object().AddChild("Entry");
  auto& entry = row.AddComponent<OnlineEntry>();
  // Three pips for the three seats of an online room. A chef shows as a missing seat: limit 2 with
  // one player gives 1 + (3 - 2) = 2 pips, and limit 3 gives 1.
  for (int i = 0; i < 3; ++i) entry.playerEntries.push_back(&row.AddChild("Pip"));
  entry.RoomLevelImage = &row.AddComponent<Image>();
  entry.Pizza = "Buildings/pizza";
  const auto pips = [&] {
    return std::ranges::count_if(entry.playerEntries, [](const Ref<Object>& pip) { return pip->activeSelf(); });
  };

  entry.SetInfo({.playerCount = 1, .limit = 2, .properties = {{RoomKeys::kBuilding, "PI"}}});
  EXPECT_EQ(pips(), 2);  // the lobby took a seat away for a chef
  EXPECT_EQ(entry.RoomLevelImage->sprite, Sprite("Buildings/pizza"));
  // TA is a building for which no picture was set here, so the earlier sprite stays.
  entry.SetInfo({.playerCount = 1, .limit = 3, .properties = {{RoomKeys::kBuilding, "TA"}}});
  EXPECT_EQ(pips(), 1);
  EXPECT_EQ(entry.RoomLevelImage->sprite, Sprite("Buildings/pizza"));
  EXPECT_FALSE(entry.options);
}

}  // namespace
}  // namespace potluck
