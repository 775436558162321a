// Hosting, joining, rejoining and leaving.
#include "foundation/pages/ui_page_base.h"
#include "match/gm.h"
#include "match/level_events.h"
#include "match/match_keys.h"
#include "multiplayer/connection/network_connection.h"
#include "multiplayer/lobby/loading_canvas.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/manager/room_keys.h"
#include "multiplayer/matchmaking/online_lobby_page.h"
#include "screens/notices/room_handling_canvas.h"
#include "services/login/play_fab_auth_service.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

constexpr int kCodeLength = 4;

std::string FullRoomName(const std::string& code) { return PhotonNetworkManager::isOnline() ? code + "ONLINE" : code; }

void StopLoading() {
  if (LoadingCanvas::instance) LoadingCanvas::instance->StopLoadingAll();
}

}  // namespace

// ---- The room list ----

const rooms::RoomInfo* PhotonNetworkManager::GetRoomInfoFromList(std::string_view name) {
  const std::vector<rooms::RoomInfo>& list = rooms::Client::Get().roomList();
  const auto found = std::ranges::find(list, name, &rooms::RoomInfo::name);
  return found == list.end() ? nullptr : &*found;
}

bool PhotonNetworkManager::RoomIsLocal(std::string_view name) {
  const rooms::RoomInfo* room = GetRoomInfoFromList(name);
  return !room || !room->Get(RoomKeys::kOnline, false);
}

bool PhotonNetworkManager::CheckRoomIsInGame(std::string_view name) {
  const rooms::RoomInfo* room = GetRoomInfoFromList(name);
  return room && room->Get(MatchKeys::kInGame, false);
}

bool PhotonNetworkManager::RoomIsFull(std::string_view name) const {
  const rooms::RoomInfo* room = GetRoomInfoFromList(name);
  if (!room) return false;
  if (isOnline()) return !OnlineLobbyPage::IsRoomAvailible(*room);
  return isParty() && room->playerCount >= maxPlayers;
}

bool PhotonNetworkManager::MayComeBackTo(const rooms::RoomInfo& room) {
  return Contains(room.Get(RoomKeys::kLeftPlayers, std::vector<std::string>()), *PlayFabAuthService::PlayFabId);
}

// Only party kitchens are come back to: an online host has chosen a kitchen to open, a chef's or a new one.
bool PhotonNetworkManager::IsRoomToComeBackTo(std::string_view name) const {
  const rooms::RoomInfo* room = GetRoomInfoFromList(name);
  if (!room || !isParty() || room->Get(RoomKeys::kOnline, false)) return false;
  return name == ownRoomName_ || (room->Get(MatchKeys::kInGame, false) && MayComeBackTo(*room));
}

// ---- Hosting ----

void PhotonNetworkManager::SetRoomName(std::string name) {
  Trace("Room name changed :{}", name);
  _roomName = std::move(name);
  OnRoomNameChanged(_roomName);
}

std::string PhotonNetworkManager::myRoomName() { return LocalSaveLoad::data->player.playerName; }

// A code that is taken grows by another four letters.
std::string PhotonNetworkManager::GenerateRoomName() const {
  const std::string alphabet = ToUpper(roomContains);
  std::string code;
  do {
    for (int i = 0; i < kCodeLength; ++i) code += Random::Pick(alphabet);
  } while (CheckRoomExists(FullRoomName(code)));
  return code;
}

// Whoever pauses, aborts or drops out of a match writes those keys; the rest are the master's.
rooms::RoomOptions PhotonNetworkManager::GetDefaultRoomOption() const {
  using namespace RoomKeys;
  using namespace MatchKeys;
  return {.properties = {{kScene, 0},
                         {kLevel, emptyRoomText},
                         {kInGame, false},
                         {kOnline, isOnline()},
                         {kLeftPlayers, std::vector<std::string>()},
                         {kHostUser, *PlayFabAuthService::PlayFabId},
                         {kHostName, LocalSaveLoad::data->player.playerName},
                         {kDisplayName, LocalSaveLoad::restaurantWithSuffix()},
                         {kKitchenNameId, 0},
                         {kAborted, false},
                         {kBotJoin, true},
                         {kBotHost, false}},
          .listedKeys = {kScene, kLevel, kInGame, kOnline, kLeftPlayers, kHostUser, kDisplayName, kKitchenNameId,
                         kAborted, kBuilding, kHostName},
          .memberKeys = {kAborted, kPaused, kStartTime, kTimelimit, kPrepMusicTime, kGameMusicTime, kLeftPlayers}};
}

void PhotonNetworkManager::HostRoom(const std::string& room, rooms::RoomOptions options) {
  SetRoomName(FullRoomName(room));
  ownRoomName_ = _roomName;
  if (GM::instance && GM::instance->bot) {
    Trace("Bot is on, make room invisible");
    options.visible = options.open = false;
  }
  options.limit = isOnline() ? kOnlineSeats : maxPlayers;
  rooms::Client::Get().Create(_roomName, std::move(options));
}

// ---- Joining ----

void PhotonNetworkManager::JoinRoomByName() {
  const std::string name = _roomName;  // a listener may set another
  if (name.empty()) {
    Trace("Must enter a room name to join one.");
    TurnAway(&RoomHandlingCanvas::roomDoesNotExist);
    OnMatchmakingCancelled(MatchMakingType::Host);
  } else if (!CheckRoomExists(name)) {
    Trace("{} Room does not exists, Would you like to host one? ", name);
    TurnAway(&RoomHandlingCanvas::roomDoesNotExist);
    OnMatchmakingCancelled(MatchMakingType::Join);
  } else if (CheckRoomIsInGame(name)) {
    JoinRoomInMatch(name);
  } else {
    JoinRoomInLobby(name);
  }
}

void PhotonNetworkManager::JoinRoomInLobby(const std::string& name) {
  if (RoomIsFull(name)) {
    Trace("Room is open and not in game, however it is full, please try again later ...");
    TurnAway(&RoomHandlingCanvas::roomIsFull);
  } else if (isOnline() || (isParty() && RoomIsLocal(name))) {
    Trace("{} Room is currently in lobby, joining ...", isOnline() ? "Online" : "Local");
    rooms::Client::Get().Join(name);
  }
}

void PhotonNetworkManager::JoinRoomInMatch(const std::string& name) {
  const rooms::RoomInfo& room = *GetRoomInfoFromList(name);
  if (!room.open || room.Get(MatchKeys::kAborted, false)) {
    Trace("Room is not open");
    StopLoading();
    OnJoinedClosedRoom(name);
    return;
  }
  Trace("Room exists however it is in game, intiating migration check ...");
  OnReJoinRoom(name);
  if (!*MultiplayerJoinRoomBase::rejoin) return TurnAway(&RoomHandlingCanvas::gameInProgress);
  StopLoading();
  if (LoadingCanvas::instance) LoadingCanvas::instance->MultiplayerJoinRoomBase_OnPlayerRejoining();
}

void PhotonNetworkManager::TurnAway(Ref<UI_PageBase> RoomHandlingCanvas::* popup) {
  if (UI_PageBase* page = roomHandler ? (*roomHandler.*popup).get() : nullptr) page->OpenPage();
  StopLoading();
  GiveUpQuickRejoin();
}

// ---- Rejoining at start-up ----

void PhotonNetworkManager::CheckWasInRoom() {
  const PlayFabData::WasInGameStruct record = std::exchange(*PlayFabData::wasInGameInfo, {});
  Log::Info(record.inRoom ? "was in room" : "wasn't in room");
  if (!record.inRoom || record.roomName == *roomLeftOnPurpose) return NoneRejoin();
  QuickRejoinRoom(record.roomName);
}

void PhotonNetworkManager::QuickRejoinRoom(const std::string& name) {
  if (const rooms::RoomInfo* room = GetRoomInfoFromList(name)) {
    if (MayComeBackTo(*room)) {
      Trace("Player was previously in this room, show prompt to quick join ...");
      SetRoomName(name);
      SetCurrentMode(GameMode::Party);
      quickRejoining_ = true;
      return OnQuickJoin();
    }
    Trace("Player was in a different game session, do nothing ...");
  }
  Trace("Quick Re-join room no longer exists, do nothing ...");
  ForgetInterruptedRoom();
  NoneRejoin();
  OnInterruptedRoomGone();
}

// So that the next start does not look for it again.
void PhotonNetworkManager::ForgetInterruptedRoom() {
  if (PlayFabData::instance) PlayFabData::instance->PlayerWasInGame(*PlayFabAuthService::PlayFabId, false);
}

// The start-up scene stays until it hears OnPlayerRejoining or NoneRejoin, so a quick rejoin must end in one of them.
void PhotonNetworkManager::WatchMatchmaking() {
  MultiplayerJoinRoomBase::OnPlayerRejoining.Add(this, [this] { quickRejoining_ = false; });
  MultiplayerJoinRoomBase::OnRoomSearchFailed.Add(this, &PhotonNetworkManager::GiveUpQuickRejoin);
  MultiplayerJoinRoomBase::OnCancelMatchMaking.Add(this, &PhotonNetworkManager::GiveUpQuickRejoin);
  OnJoinedClosedRoom.Add(this, &PhotonNetworkManager::GiveUpQuickRejoin);
  MultiplayerJoinRoomBase::OnRoomSearchSucceed.Add(this, [this] {
    if (!isMatchUnderWay()) GiveUpQuickRejoin();  // the others are back in their lobby, and so is this player
  });
}

void PhotonNetworkManager::GiveUpQuickRejoin() {
  if (!std::exchange(quickRejoining_, false)) return;
  MultiplayerJoinRoomBase::rejoin = false;
  StopLoading();
  NoneRejoin();
}

bool PhotonNetworkManager::isMatchUnderWay() { return GetPropertyBool(MatchKeys::kInGame, false); }

void PhotonNetworkManager::MarkMatchAborted() {
  // Closing is the master's. A guest finds the room closed since the match began, or open for leavers to come back,
  // as this one may.
  if (isMaster()) rooms::Client::Get().SetRoomOpen(false);
  rooms::Properties aborted{{MatchKeys::kAborted, true}};
  if (isMaster()) aborted[MatchKeys::kInGame] = false;
  SetProperties(std::move(aborted));
}

// ---- Leaving ----

void PhotonNetworkManager::LeaveRoom() {
  Time::SetScale(1);
  if (GM::instance) GM::instance->CancelMatchLoad();  // while it can still tell the others
  rooms::Client::Get().Leave(/*keepInactive=*/true);
  if (GM::instance) GM::instance->ChangeGameState(GM::GameState::Offline);
  if (isSolo() || isTutor()) {
    Trace("LeaveRoom");
    ForceDisconnectFromPhoton();  // which ends offline mode
    if (networkConnection) networkConnection->ConnectToPhoton();
  }
  OnLeftRoomEvent(currentMode);
  if (LevelEvents::instance) LevelEvents::instance->onGameEnd();
  // Out of the room the player is in the menus, whose watchdog keeps the link: the end of the match, announced just
  // now, must not leave the game at its end, where the watchdog stands still for good.
  if (GM::instance) GM::instance->ChangeGameState(GM::GameState::Offline);
}

}  // namespace potluck
