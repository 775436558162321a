// What the manager does when the room client calls back.
#include "match/gm.h"
#include "multiplayer/chefs/photon_ai_player.h"
#include "multiplayer/connection/network_connection.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/manager/room_keys.h"
#include "services/login/play_fab_auth_service.h"

namespace potluck {
namespace {

constexpr float kChefSpawnDelay = 0.2f;  // seconds

}  // namespace

void PhotonNetworkManager::OnConnectedToMaster() {
  Trace("OnConnectedToMaster");
  rooms::Client::Get().JoinLobby();
}

void PhotonNetworkManager::OnConnectFailed(rooms::ConnectStatus status) {
  Trace("Failed to connect to the room service. Status: {} Server: {}", status, rooms::Client::Get().serverAddress());
  if (status == rooms::ConnectStatus::Unreachable && rooms::Client::Get().lastEndWasDrop())
    NetworkConnection::OnServerUnreachable();
}

// A link that drops, where no disconnect was asked for, is the connection lost that the watchdog's listeners hear of.
void PhotonNetworkManager::OnConnectionEnded() {
  Trace("Disconnected from the room service");
  OnPlayerDisconnectedFromPhoton();
  if (rooms::Client::Get().lastEndWasDrop()) NetworkConnection::OnDisconnected();
}

void PhotonNetworkManager::OnCreatedRoom() {
  Trace("OnCreatedRoom");
  OnHostRoomAnalytic(currentMode);
}

void PhotonNetworkManager::OnCreateFailed(rooms::Failure, const std::string& message) {
  Trace("Failed to create the room: {}", message);
}

void PhotonNetworkManager::OnJoinedRoom() {
  Trace("OnJoinedRoom");
  rooms::Client& client = rooms::Client::Get();
  client.local().player = client.Instantiate(kPlayerTemplate);
  if (isMaster() && isOnline()) chefSpawn_ = StartRoutine(DelaySpawnAIPlayers(kChefSpawnDelay));
  OnJoinedRoomEvent(currentMode);
}

void PhotonNetworkManager::OnJoinFailed(rooms::Failure, const std::string& message) {
  Trace("Failed to join the room: {}", message);
  OnJoinRoomFailed();
}

void PhotonNetworkManager::OnLeftRoom() {
  chefSpawn_.Stop();  // the next room may be one without chefs
  for (Ref<PhotonCustomPlayer>& player : lobbySlots) {
    if (player) std::exchange(player, nullptr)->object().Destroy();
  }
  rooms::Client::Get().local().player = nullptr;
}

void PhotonNetworkManager::OnParticipantJoined(const rooms::Participant& participant) {
  Trace("OnPlayerConnected: {}", participant.displayText());
}

void PhotonNetworkManager::OnMasterClientSwitched(const rooms::Participant&) {
  if (!isMaster()) return Trace("Master client switched to other");
  Trace("Master client switched to me");
  SetProperty(RoomKeys::kHostUser, *PlayFabAuthService::PlayFabId);
  OnBecomeMasterClient();
}

void PhotonNetworkManager::OnParticipantLeft(const rooms::Participant& participant) {
  Trace("OnPlayerDisconneced: {}", participant.displayText());
  // So that the leaver can come back. A stranger who was just turned away had no seat, and reopens nothing. Opening the
  // room is the master's, who hears the same leave.
  const auto* player = dynamic_cast<PhotonCustomPlayer*>(participant.player.get());
  const bool hadSeat = player && player->isSeated();
  if (PhotonCustomPlayer::InMatch() && isParty() && hadSeat && isMaster()) rooms::Client::Get().SetRoomOpen(true);
}

}  // namespace potluck
