// When this player, the master or the connection goes.
#include "match/controllers/game_controller_base.h"
#include "match/gm.h"
#include "multiplayer/chefs/photon_ai_player.h"
#include "multiplayer/manager/photon_network_manager.h"

namespace potluck {
namespace {

using GameState = GM::GameState;

const char* PointOfLeaving() {
  if (GM::IsState(GameState::LevelPreparing)) return "game prepare";
  return GM::IsState(GameState::LevelPlaying) ? "game playing" : "in room";
}

}  // namespace

// Once on each client. While the match is still loading it is the lobby that sets the new master to work.
void PhotonCustomPlayer::OnMasterClientSwitched(const rooms::Participant& newMaster) {
  if (!isMine()) return;
  Trace("OnMasterClientSwitched: {}", newMaster.displayText());
  OnNewMasterClient(dynamic_cast<PhotonCustomPlayer*>(newMaster.player.get()));
  isHost = NM().isMaster();

  if (GM::IsState(GameState::LevelPreparing) && GameControllerBase::instance) {
    GameControllerBase::instance->StartGamePrep();
  } else if (GM::IsState(GameState::Lobby) && isHost) {
    RefreshPlayer();
    OnPlayerJoined(*this, thisPlayerID, kPerson);
  }
}

void PhotonCustomPlayer::OnParticipantLeft(const rooms::Participant& participant) {
  Trace("Player disconnect: {}", participant.displayText());
  if (!GM::IsState(GameState::Lobby) || participant.number != internalID) return;
  pendingRemoved = true;
  OnPlayerDisconnected(*this, thisPlayerID, Count(NM().LobbyPlayers()));
}

void PhotonCustomPlayer::OnConnectionEnded() {
  Trace("Player {} lost the connection", thisPlayerID);
  OnPlayerDisconnectedFromPhoton(*this, thisPlayerID, kPerson);
}

void PhotonCustomPlayer::OnLeftRoom() {
  if (isHost && isMine() && !isAI()) {
    OnHostLeftAnalytic(NM().CurrentMode(), PointOfLeaving(), static_cast<float>(rooms::Client::Get().time()));
  }
  Trace("OnLeftRoom (local)");
}

void PhotonCustomPlayer::RpcPlayerLeft() { Announce(OnPlayerLeft, "Left"); }

void PhotonCustomPlayer::OnApplicationFocus(bool focused) {
  if (!focused) OnPlayerUnFocus(*this);
}

void PhotonCustomPlayer::OnDestroy() {
  if (InMatch()) {
    if (!isSeated()) return;  // it was turned away at the door: the match has nobody to wait for
    ActivateAI();
  }
  OnPlayerDeleted(*this);
}

void PhotonCustomPlayer::ActivateAI() {
  if (!PhotonNetworkManager::enableAI()) return;
  Trace("Activate AI : {}", thisPlayerID);
  PhotonAIPlayer* chef = NM().FindChef(thisPlayerID);  // the master's stream may have named it already
  if (!chef) chef = NM().FindChef(kNoSeat);
  if (chef) chef->AssignFromPlayer(*this);
}

}  // namespace potluck
