// Readiness, pauses and the ad break. Where only the owner changes a flag, its stream tells the others.
#include "foundation/data/level_data.h"
#include "match/board/level_controller.h"
#include "match/controllers/game_controller_base.h"
#include "match/gm.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/players/photon_custom_player.h"
#include "services/ads/ads_manager.h"

namespace potluck {
namespace {

using rooms::To;
using Self = PhotonCustomPlayer;

void ShowInterstitial() {
  if (AdsManager::instance) AdsManager::instance->ShowInterstitialAds();
}

}  // namespace

// The event goes out before the trace line, so callers set whatever flags listeners should see
// before they call this. kPerson is the kind that lets a listener skip chefs, as
// MigrationController::OnPlayerLeft does.
void PhotonCustomPlayer::Announce(const PlayerActions& event, std::string_view what) {
  event(*this, thisPlayerID, kPerson);
  Trace("Player {} {}", thisPlayerID, what);
}

// ---- Readiness ----

void PhotonCustomPlayer::LobbyReady() { RPC<&Self::RpcLobbyReady>(To::AllViaServer); }

// Runs on every client and sets the flags on each copy. A message that arrives once this client
// has left the lobby is dropped, or it would wipe the readiness given for the match.
void PhotonCustomPlayer::RpcLobbyReady() {
  if (!GM::IsState(GM::GameState::Lobby)) return;
  lobbyReady = true;
  playerReady = playerPrepReady = false;
  Announce(OnPlayerReadyLobby, "is ready at lobby");
}

void PhotonCustomPlayer::UndoLobbyReady() { RPC<&Self::RpcUndoLobbyReady>(To::AllViaServer); }

void PhotonCustomPlayer::RpcUndoLobbyReady() {
  // Only the owner lowers the flags, so on other clients the event below can fire while their copy
  // still says ready.
  if (isMine()) playerReady = lobbyReady = false;
  Announce(OnPlayerUndoReadyLobby, "cancel ready at lobby");
}

void PhotonCustomPlayer::GameReady() { RPC<&Self::RpcGameReady>(To::AllViaServer); }

void PhotonCustomPlayer::RpcGameReady() {
  playerReady = true;
  lobbyReady = false;
  Announce(OnPlayerReadyGame, "is ready at game");
}

void PhotonCustomPlayer::ReadyPrep() {
  // With no board or no level chosen yet, the analytic gets an empty level id and the RPC is still
  // sent.
  const LevelData* level = LevelController::instance ? LevelController::instance->currentLevel : nullptr;
  OnReadyGameAnalytic(NM().RoomName(), level ? level->uniqueID : "", NM().CurrentMode());
  RPC<&Self::RpcReadyPrep>(To::AllViaServer);
}

void PhotonCustomPlayer::RpcReadyPrep() {
  if (isMine()) {
    playerReady = lobbyReady = false;
    playerPrepReady = true;
  }
  Announce(OnPlayerReadyPrep, "is ready at prep");
}

// ---- Pauses ----

void PhotonCustomPlayer::PlayerPaused() {
  // Pausing needs a match, while unpausing has no such test, so a pause can still be lifted after
  // the match is over.
  if (InMatch()) RPC<&Self::RpcPlayerPaused>(To::AllViaServer);
}

void PhotonCustomPlayer::RpcPlayerPaused() {
  if (isMine()) thisPlayerPaused = true;
  Announce(OnPlayerPaused, "paused");
}

void PhotonCustomPlayer::PlayerUnPaused() { RPC<&Self::RpcPlayerUnPaused>(To::AllViaServer); }

void PhotonCustomPlayer::RpcPlayerUnPaused() {
  thisPlayerPaused = false;  // on every client: the stream would come too late for those who listen
  // Only the master resumes the game, and it does so before its own listeners hear of the unpause.
  if (NM().isMaster() && GameControllerBase::instance) GameControllerBase::instance->UnPauseGameNow();
  Announce(OnPlayerUnPaused, "unpaused");
  // Cleared after the announcement, so the owner's listeners can still read the old value while
  // they handle the event.
  if (isMine()) rejoined = false;
}

void PhotonCustomPlayer::PlayerAborted() { RPC<&Self::RpcPlayerAborted>(To::AllViaServer); }

void PhotonCustomPlayer::RpcPlayerAborted() {
  // An abort counts as a pause, so the next snapshot records this seat as paused.
  if (isMine()) thisPlayerPaused = true;
  Announce(OnPlayerAborted, "aborted");
}

// ---- The ad break ----

void PhotonCustomPlayer::ReadyShowInterstitialAds() {
  // Buffered, so a client that joins later receives it too; each one decides by its own game state
  // whether it shows an ad on receipt.
  RPC<&Self::RPCReadyShowInterstitialAds>(To::AllBufferedViaServer);
  ShowInterstitial();
}

void PhotonCustomPlayer::RPCReadyShowInterstitialAds() {
  readyForAds = !GM::IsState(GM::GameState::Lobby);
  if (!*readyForAds) ShowInterstitial();
}

}  // namespace potluck
