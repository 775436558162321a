/*
 * Brings up phones with just the multiplayer objects and takes them through sign-in, hosting,
 * joining and the change into a match state. On does the start and the sign-in, and the other
 * helpers that name a phone go through it, so a test may name one that isn't running yet. Host
 * leaves the room's name and mode in the fixture, where Join reads them, so Host comes first.
 */
#include "multiplayer/bare_room_test.h"

#include "foundation/data/data_base.h"
#include "foundation/data/level_design_data.h"
#include "match/match_keys.h"
#include "online/backend/client.h"
#include "scenes/multiplayer/multiplayer_objects.h"
#include "services/login/play_fab_auth_service.h"
#include "services/save/local_save_load.h"
#include "services/title_data/play_fab_title_consumer.h"

namespace potluck {
namespace {

constexpr char kAppId[] = "00000000-0000-0000-0000-000000000000";

const PerDevice<LevelDesignData> noDesign;

// The GM object has to exist before the last call, which builds the multiplayer manager on the
// object of GM::instance.
void Boot() {
  LocalSaveLoad::isLoaded = true;
  PlayFabTitleConsumer::localTitleData->npcNames = {"Basil"};  // fewer than there are chefs
  scenes::DefinePlayerTemplates();
  BuildObject("Game", nullptr, [](Object& root) {
    root.AddChild("Registry").AddComponent<DataBase>().levelDesignData = &*noDesign;
    root.AddChild("GM").AddComponent<GM>();
    scenes::BuildRejoinController(root);
  });
  scenes::BuildMultiplayerManager(GM::instance->object(), nullptr);
}

// Each step runs in the answer to the one before: the credentials need both the player's ID and
// the token, and connecting needs the credentials. The caller has to wait for the connection, as
// On does.
void SignIn(const std::string& name) {
  LocalSaveLoad::data->player.playerName = name;
  backend::Client::Get().Send(backend::LoginWithCustomId{name}, [](const backend::LoginResult& login) {
    PlayFabAuthService::PlayFabId = login.playerId;
    backend::Client::Get().Send(backend::GetMultiplayerToken{kAppId}, [](const backend::TokenResult& answer) {
      rooms::Client::Get().SetCredentials({kAppId, PlayFabAuthService::PlayFabId, answer.token});
      PhotonNetworkManager::ConnectToBestRegion(false);
    });
  });
}

}  // namespace

BareRoomTest::BareRoomTest() : simulation({.boot = Boot}) {}

void BareRoomTest::TearDown() {
  EXPECT_THAT(simulation.serverLog(), testing::Each(testing::Not(testing::HasSubstr("rooms: refused"))));
}

PhotonNetworkManager& BareRoomTest::On(const std::string& name) {
  // Asked before Start, after which the phone would count as running and its sign-in would be
  // skipped.
  const bool running = simulation.Find(name) && simulation.Find(name)->running();
  simulation.Start(name);
  if (!running) {
    SignIn(name);
    EXPECT_TRUE(simulation.WaitUntil(Manager::isOnMasterServer, 2));
  }
  return *Manager::instance;
}

void BareRoomTest::Host(const std::string& name, GameMode mode, const rooms::Properties& changes) {
  Manager& manager = On(name);
  manager.SetCurrentMode(mode_ = mode);
  rooms::RoomOptions options = manager.GetDefaultRoomOption();
  rooms::Merge(options.properties, changes);
  manager.HostRoom(options);
  roomName = manager.RoomName();
  GM::instance->ChangeGameState(GameState::Lobby);
  Wait(1);
}

void BareRoomTest::Join(const std::string& name) {
  On(name).SetCurrentMode(mode_);
  rooms::Client::Get().Join(roomName);
  GM::instance->ChangeGameState(GameState::Lobby);
  Wait();
}

// The master marks the room as in game before its own state changes; the other phones only change
// their state.
void BareRoomTest::EnterMatch(const Names& names, GameState state) {
  for (const std::string& name : names) {
    if (On(name).isMaster()) Manager::SetProperty(MatchKeys::kInGame, true);
    GM::instance->ChangeGameState(state);
  }
  Wait();
}

// Empty seats at the end are dropped but those in between stay: with p0 in the first of four seats
// and a chef in the third, the result is p0, -, chef.
BareRoomTest::Names BareRoomTest::SeatsOn(const std::string& name) {
  Names seats;
  for (int seat = 0; seat < On(name).maxPlayers; ++seat) {
    const PhotonCustomPlayer* player = Manager::PlayerAt(seat);
    seats.push_back(!player ? "-" : player->isAI() ? "chef" : player->thisPlayerName);
    EXPECT_EQ(player ? player->thisPlayerID : seat, seat) << seats.back() << " on " << name;
  }
  while (!seats.empty() && seats.back() == "-") seats.pop_back();
  return seats;
}

}  // namespace potluck
