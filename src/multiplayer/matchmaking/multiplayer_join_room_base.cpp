#include "multiplayer/matchmaking/multiplayer_join_room_base.h"

#include "engine/core/device.h"
#include "engine/core/time.h"
#include "match/gm.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "screens/notices/connection_notices.h"

namespace potluck {
namespace {

using Manager = PhotonNetworkManager;

GameMode Mode() { return Manager::CurrentMode(); }

}  // namespace

PhotonNetworkManager* MultiplayerJoinRoomBase::manager() {
  if (!_manager) _manager = Manager::instance.get();
  return _manager.get();
}

void MultiplayerJoinRoomBase::Awake() {
  Manager::OnMatchmakingCancelled.Add(this, &MultiplayerJoinRoomBase::CancelMatchMaking);
  Manager::OnJoinedClosedRoom.Add(this, &MultiplayerJoinRoomBase::OnJoinClosedRoom);
  OnEndEveryAttempt.Add(this, [this] { StopAllRoutines(); });
}

void MultiplayerJoinRoomBase::EndEveryAttempt() { OnEndEveryAttempt(); }

// ---- Starting ----

void MultiplayerJoinRoomBase::StartMatchMaking() {
  attemptSince_ = Time::PreciseRealNow();
  OnStartMatchMaking(Mode(), rejoin);
  currentSearchCount = 0;
  StartRoomSearchEvent();
  EndEveryAttempt();
  StartRoutine(DelayStartMatchMaking(MatchMakingType::Join));
}

void MultiplayerJoinRoomBase::StartHosting() {
  attemptSince_ = Time::PreciseRealNow();
  OnStartHosting(Mode(), rejoin);
  StartRoomHostEvent();
  EndEveryAttempt();
  StartRoutine(DelayStartMatchMaking(MatchMakingType::Host));
}

void MultiplayerJoinRoomBase::StartBotHosting() {
  attemptSince_ = Time::PreciseRealNow();
  OnStartHosting(Mode(), rejoin);
  StartRoomHostEvent();
  EndEveryAttempt();
  StartRoutine(DelayStartMatchMaking(MatchMakingType::BotHost));
}

Routine MultiplayerJoinRoomBase::DelayStartMatchMaking(MatchMakingType type) {
  Trace("Start match making...");
  co_await NextFrame();
  StartRoutine(type == MatchMakingType::Join ? RoomSearch() : RoomHost());
}

// ---- The attempts ----

// An answer may come after its attempt has timed out, to the retry: the room has taken the player all the same (and
// the client is in the room, not on the room service), and the join is done. A rejoin of a match is the migration's
// to finish, once the room has taken it.
Routine MultiplayerJoinRoomBase::RoomSearch() {
  const auto taken = [] { return Manager::isInRoom() && !*rejoin; };
  timeOut = searchMatchMaxDuration;
  co_await Until([this, &taken] { return taken() || Manager::isOnMasterServer() || LinkLost(); });
  if (!taken() && LinkLost()) {
    NoConnection(MatchMakingType::Join);
    co_return;
  }
  StartRoutine(MatchMakingTimeOut());
  if (!taken() && manager()) {
    manager()->JoinRoomByName();
    co_await While([this] { return CheckTimeOut() && !LinkLost(); });
  }

  if (!taken() && LinkLost()) {
    NoConnection(MatchMakingType::Join);
    co_return;
  }
  if (timeOut <= 0 && !taken()) {
    if (currentSearchCount > searchTryHowManyTimes) {
      Trace("Room search failed");
      RoomSearchFailed();
    } else {
      Trace("Timeout, try searching again...");
      ++currentSearchCount;
      StopAllRoutines();
      StartRoutine(RoomSearch());
    }
    rejoin = false;
    co_return;
  }
  Trace("Room search succeed");
  co_await Until([] { return Manager::localPlayer() != nullptr; });
  RoomSearchSucceed();
  rejoin = false;
}

Routine MultiplayerJoinRoomBase::RoomHost() {
  timeOut = searchMatchMaxDuration;
  co_await Until([this] { return Manager::isOnMasterServer() || LinkLost(); });
  if (LinkLost()) {
    NoConnection(MatchMakingType::Host);
    co_return;
  }
  StartRoutine(MatchMakingTimeOut());
  if (!manager()) co_return;

  if (manager()->IsRoomToComeBackTo(manager()->RoomName())) {
    Trace("Your restaurant is still open, joining instead...");
    CancelMatchMaking(MatchMakingType::Host);
    StartMatchMaking();
    co_return;
  }
  options ? manager()->HostRoom(*options) : manager()->HostRoom();
  co_await While([this] { return CheckTimeOut() && !LinkLost(); });
  if (LinkLost() && !Manager::isInRoom()) {
    NoConnection(MatchMakingType::Host);
    co_return;
  }

  if (timeOut <= 0) {
    Trace("Timeout, try hosting again...");
    ++currentSearchCount;
    StopAllRoutines();
    StartRoutine(RoomHost());
    co_return;
  }
  Trace("Successfully hosting room");
  co_await Until([] { return Manager::localPlayer() != nullptr; });
  if (Manager::isOnline() || Manager::isParty()) RoomHostSucceed();
}

Routine MultiplayerJoinRoomBase::JoinRoomIfLeft(std::string roomName) {
  timeOut = searchMatchMaxDuration;
  StartRoutine(MatchMakingTimeOut());
  if (!Manager::isInRoom()) rooms::Client::Get().Join(roomName);  // else an earlier attempt's answer has come
  co_await While([this] { return CheckTimeOut() && !LinkLost(); });
  if (LinkLost() && !Manager::isInRoom()) {
    NoConnection(MatchMakingType::Join);
    co_return;
  }

  if (timeOut > 0 || Manager::isInRoom()) {
    Trace("Room join succeeded, initate migration check to see if player had left ...");
    co_await Until([] { return Manager::localPlayer() != nullptr; });
    OnPlayerRejoining();
  } else if (currentSearchCount > searchTryHowManyTimes) {
    Trace("Room search failed");
    RoomSearchFailed();
  } else {
    Trace("Timeout, try searching again...");
    ++currentSearchCount;
    StopAllRoutines();
    StartRoutine(JoinRoomIfLeft(roomName));
  }
}

// A ticker runs down to -1 unless a stop ends it, also after a success.
Routine MultiplayerJoinRoomBase::MatchMakingTimeOut() {
  co_await Seconds(1);
  --timeOut;
  if (timeOut >= 0) StartRoutine(MatchMakingTimeOut());
}

// The room service went silent or could not be reached since the player asked: no answer is coming, and another try
// on that link would wait as long again.
bool MultiplayerJoinRoomBase::LinkLost() const { return rooms::Client::Get().lostAt() >= attemptSince_; }

// The attempt ends at once, and the player is told why, with the way back to the page that asked.
void MultiplayerJoinRoomBase::NoConnection(MatchMakingType type) {
  Trace("The room service is lost: the attempt ends");
  StopAllRoutines();
  type == MatchMakingType::Join ? RoomSearchFailed() : RoomHostFailed();
  rejoin = false;
  OnConnectionLost();
  // A phone off its network is told that this needs the internet. A link that had opened and was then lost, as when
  // the room gave up on a phone frozen in a pocket, is told as the lost connection it is: the network is there.
  if (App::HasNetwork() && rooms::Client::Get().droppedAt() >= attemptSince_) return OnLinkDropped();
  InternetNotAccessible::ShowNoInternet();
}

bool MultiplayerJoinRoomBase::CheckTimeOut() {
  return (!manager() || manager()->LobbyPlayers().empty()) && timeOut > 0;
}

// ---- Results ----

void MultiplayerJoinRoomBase::RoomSearchSucceed() {
  OnRoomSearchSucceed(Mode(), rejoin);
  StartRoutine(RoomSearchSucceedRoomChange(0));
}

Routine MultiplayerJoinRoomBase::RoomSearchSucceedRoomChange(float delay) {
  co_await Seconds(delay);
  if (GM::instance) GM::instance->ChangeGameState(GM::GameState::Lobby);
  RoomSearchSucceedEvent();
}

void MultiplayerJoinRoomBase::RoomHostSucceed() {
  OnRoomHostSucceed(Mode(), rejoin);
  if (GM::instance) GM::instance->ChangeGameState(GM::GameState::Lobby);
  RoomHostSucceedEvent();
}

void MultiplayerJoinRoomBase::RoomSearchFailed() {
  OnRoomSearchFailed(Mode(), rejoin);
  RoomSearchFailedEvent();
}

void MultiplayerJoinRoomBase::RoomHostFailed() {
  OnRoomHostFailed(Mode(), rejoin);
  rooms::Client::Get().Leave();
  RoomHostFailedEvent();
}

void MultiplayerJoinRoomBase::OnJoinClosedRoom(const std::string&) {
  StopAllRoutines();
  OnTryJoinCloseRoom();
}

// ---- Cancelling ----

// The next attempt waits until the watchdog has the client back on the room service.
void MultiplayerJoinRoomBase::CancelMatchMaking(MatchMakingType type) {
  Trace("Matchmaking Cancelled...");
  StopAllRoutines();
  type == MatchMakingType::Host ? RoomHostFailed() : RoomSearchFailed();
  OnCancelMatchMaking();
  Manager::ForceDisconnectFromPhoton();
}

}  // namespace potluck
