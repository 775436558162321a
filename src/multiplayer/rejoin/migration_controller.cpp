// Noting who has dropped out, and letting them back in.
#include "multiplayer/rejoin/migration_controller.h"

#include "match/gm.h"
#include "match/level_events.h"
#include "match/match_keys.h"
#include "multiplayer/lobby/loading_canvas.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/matchmaking/multiplayer_join_room_base.h"
#include "multiplayer/players/photon_custom_player.h"
#include "multiplayer/scene_view.h"
#include "screens/notices/room_handling_canvas.h"
#include "services/login/play_fab_auth_service.h"
#include "services/player_data/play_fab_data.h"

namespace potluck {
namespace {

using Manager = PhotonNetworkManager;
using rooms::To;

constexpr float kSeatingWait = 0.3f;  // seconds: time for a stream frame from everybody

// A drop-out is noted from the loading of the match to its time-out: one who drops out while the match loads is
// waited for, and comes back into it once it has been set up.
bool MatchRuns() { return PhotonCustomPlayer::InMatch(); }

void MarkPaused(int seat, bool paused) {
  auto& snapshot = *MigrationController::gameStateSnapShot;
  if (snapshot && InRange(snapshot->playerPauseState, seat)) snapshot->playerPauseState[seat] = paused;
}

}  // namespace

void MigrationController::Awake() {
  using Self = MigrationController;
  Reset();
  BindSceneView(SceneView::Migration);
  Accept<&Self::RpcCheckPlayerHadLeft, &Self::RpcRejoinPlayer, &Self::RpcRemovePlayer>();

  PhotonCustomPlayer::OnPlayerUnFocus.Add(this, &Self::OnPlayerUnFocus);
  PhotonCustomPlayer::OnPlayerDeleted.Add(this, &Self::OnPlayerDeleted);
  PhotonCustomPlayer::OnPlayerLeft.Add(this, &Self::OnPlayerLeft);
  PhotonCustomPlayer::OnPlayerUnPaused.Add(this, [](PhotonCustomPlayer&, int seat, int) { MarkPaused(seat, false); });
  MultiplayerJoinRoomBase::OnPlayerRejoining.Add(this, &Self::AskToRejoin);
  PhotonCustomPlayer::OnNewMasterClient.Add(this, [this] {
    if (awaitingAnswer_) AskToRejoin();  // the question left with the old master
  });
  Manager::OnPlayerDisconnectedFromPhoton.Add(this, [this] {
    if (std::exchange(awaitingAnswer_, false)) Refused();
  });
  LevelEvents::OnGameLoaded.Add(this, &Self::DeserializeGameState);
  LevelEvents::OnGameEnd.Add(this, &Self::Reset);
  GM::OnQuitGame.Add(this, &Self::Reset);
}

void MigrationController::Reset() {
  gameStateSnapShot->reset();
  leftPlayers.clear();
  dataCached = false;
}

// ---- Noting a leaver ----

void MigrationController::OnPlayerUnFocus(PhotonCustomPlayer& player) {
  if (Manager::isParty() && player.isLocalPlayer()) RecordDropOut(player, 1);
}

void MigrationController::OnPlayerDeleted(PhotonCustomPlayer& player) {
  // When it is this client that has gone, everybody is deleted here, and nobody has left.
  if (!Manager::isTutor() && Manager::isInRoom()) RecordDropOut(player, 1);
}

void MigrationController::OnPlayerLeft(PhotonCustomPlayer& player, int, int kind) {
  if (kind == PhotonCustomPlayer::kChef || !MatchRuns()) return;
  if (debugMode) Log::Info("[Migration] Player left, serialize game state");
  RecordDropOut(player, 0);
}

void MigrationController::RecordDropOut(const PhotonCustomPlayer& player, int firstMarkedSeat) {
  if (!MatchRuns()) return;
  SerializeGameState();  // not while the match loads: there is nothing on the tables yet
  if (player.thisPlayerID >= firstMarkedSeat) MarkPaused(player.thisPlayerID, true);
  if (Manager::isParty()) StorePlayerInformation(player);
}

// Every client asks for the backend's note; it takes the master's, and a player's own.
void MigrationController::StorePlayerInformation(const PhotonCustomPlayer& player) {
  const bool mayReturn = !Manager::GetPropertyBool(MatchKeys::kAborted, false);
  if (PlayFabData::instance) PlayFabData::instance->PlayerWasInGame(player.thisPlayFabID, mayReturn);
  if (mayReturn) Manager::instance->AddLeftPlayerId(player.thisPlayFabID);
  if (!CheckPlayerHadLeft(player.thisPlayFabID)) leftPlayers.push_back(CreateLeftData(player));
}

MigrationController::LeftData MigrationController::CreateLeftData(const PhotonCustomPlayer& player) {
  return {player.thisPlayFabID, player.thisPlayerID};
}

const MigrationController::LeftData* MigrationController::FindLeftData(std::string_view PlayFabID) const {
  const auto found = std::ranges::find(leftPlayers, PlayFabID, &LeftData::PlayFabID);
  return found == leftPlayers.end() ? nullptr : &*found;
}

// ---- The master's side of the handshake ----

void MigrationController::RpcCheckPlayerHadLeft(const std::string& PlayFabID, int returner) {
  if (!Manager::isMaster() || returner != sender().number) return;
  // The leavers' ids are there for all to read in the room list, so only the stamp proves who is asking.
  const LeftData* record = PlayFabID == sender().userId ? FindLeftData(PlayFabID) : nullptr;
  if (!record) return RemovePlayer(returner);
  if (*gameStateSnapShot) return RejoinPlayer(returner, *record);
  // It dropped out while the match was loading, before there was anything to note down.
  StartRoutine(AnswerOnceSetUp(returner, *record));
}

Routine MigrationController::AnswerOnceSetUp(int returner, LeftData record) {
  co_await Until([] { return GM::IsKitchenOpen() || !MatchRuns(); });
  if (!Manager::isMaster()) co_return;  // the question goes again to the next master
  SerializeGameState();
  if (*gameStateSnapShot) {
    RejoinPlayer(returner, record);
  } else {
    RemovePlayer(returner);
  }
}

void MigrationController::RejoinPlayer(int returner, const LeftData& record) {
  if (debugMode) Log::Info("Previously disconnected player re-joined, give back data ...");
  RPC<&MigrationController::RpcRejoinPlayer>(To::AllBuffered, returner, ToJsonText(record),
                                             ToJsonText(**gameStateSnapShot));
}

void MigrationController::RemovePlayer(int returner) {
  if (debugMode) Log::Info("Player was not previously in this room");
  rooms::Client::Get().SetRoomOpen(false);
  RPC<&MigrationController::RpcRemovePlayer>(To::AllBuffered, returner);
}

// ---- The returner's side ----

void MigrationController::AskToRejoin() {
  awaitingAnswer_ = Manager::isMatchUnderWay();
  if (awaitingAnswer_) {
    const int number = rooms::Client::Get().local().number;
    RPC<&MigrationController::RpcCheckPlayerHadLeft>(To::Master, *PlayFabAuthService::PlayFabId, number);
  } else if (LoadingCanvas::instance) {
    LoadingCanvas::instance->StopLoadingAll();  // the match has just ended: this is a guest in the lobby like any other
  }
}

// Answers are buffered, so those to this player's earlier questions come again at each return.
bool MigrationController::TakeAnswerFor(int returner) {
  return returner == rooms::Client::Get().local().number && std::exchange(awaitingAnswer_, false);
}

void MigrationController::RpcRejoinPlayer(int returner, const std::string& jsonLeftData,
                                          const std::string& jsonGameState) {
  const std::optional<LeftData> record = FromJsonText<LeftData>(jsonLeftData);
  if (!sender().wasMaster || !record) return;
  if (TakeAnswerFor(returner)) return Rejoined(*record, jsonGameState);

  const rooms::Participant* participant = rooms::Client::Get().FindParticipant(returner);
  auto* player = participant ? dynamic_cast<PhotonCustomPlayer*>(participant->player.get()) : nullptr;
  if (player && InRange(Manager::instance->lobbySlots, record->playerID) && GM::IsKitchenOpen()) {
    player->TakeOverSeat(record->playerID);
  }
  OnPlayerRejoined(nullptr);
}

void MigrationController::RpcRemovePlayer(int returner) {
  if (sender().wasMaster && TakeAnswerFor(returner)) Refused();
}

void MigrationController::Rejoined(const LeftData& record, const std::string& jsonGameState) {
  PhotonCustomPlayer* player = Manager::localPlayer();
  const std::optional<GameSnapShot> snapshot = FromJsonText<GameSnapShot>(jsonGameState);
  if (!player || !InRange(Manager::instance->lobbySlots, record.playerID) || !snapshot || !SelectLevelOf(*snapshot)) {
    Log::Warning("[Migration] The match cannot be restored from what the master sent");
    return Refused();
  }
  if (debugMode) Log::Info("Rejoined, loading game scene ...");
  player->TakeOverSeat(record.playerID);
  gameStateSnapShot = snapshot;
  dataCached = true;
  GM::instance->LoadGameScene(kSeatingWait);
  OnPlayerRejoined(player);
}

void MigrationController::Refused() {
  MultiplayerJoinRoomBase::rejoin = false;
  Manager::instance->LeaveRoom();
  Manager::ForgetInterruptedRoom();
  OnRejoinRefused();
  Manager::instance->TurnAway(&RoomHandlingCanvas::gameInProgress);
}

}  // namespace potluck
