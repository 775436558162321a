/*
 * Turns notices about single players into a pause, a resume or a lost connection of the match on
 * this device. They arrive through static events taken up in OnEnable; a handler picks the scene
 * hook that fits the local player, then PauseMatch raises OnGamePaused and marks the room as
 * paused. A resume takes effect only when no player is paused any more. A lost link leaves that
 * path: ShowConnectionLost hands ReloadGame on as a callback, and that goes back to the start-up
 * scene.
 */
#include "match/in_game_pause.h"

#include <algorithm>

#include "engine/core/scenes.h"
#include "match/controllers/game_controller_base.h"
#include "match/gm.h"
#include "match/match_keys.h"
#include "match/scene_numbers.h"
#include "multiplayer/lobby/loading_canvas.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/players/photon_custom_player.h"
#include "multiplayer/rejoin/migration_controller.h"
#include "services/login/authentication.h"
#include "services/login/play_fab_auth_service.h"
#include "services/player_data/play_fab_data.h"

namespace potluck {
namespace {

using NM = PhotonNetworkManager;
using Player = PhotonCustomPlayer;

// Where no AI chef takes a leaver's seat, the others wait; once the match is aborted there is nothing to wait for.
bool LeaverStopsTheMatch() { return !NM::enableAI() && !NM::GetPropertyBool(MatchKeys::kAborted, false); }

}  // namespace

// Each subscription is keyed by this component, which is all OnDisable needs to take it back, so
// an event added here needs its Remove there. The lambdas drop two numbers that the handlers have
// no use for.
void InGamePause::OnEnable() {
  localPlayer = NM::localPlayer();
  Player::OnPlayerPaused.Add(this, &InGamePause::OnPlayerPaused);
  Player::OnPlayerUnPaused.Add(this, &InGamePause::OnPlayerUnPaused);
  Player::OnPlayerAborted.Add(this, [this](Player& player, int, int) { OnPlayerAborted(player); });
  Player::OnPlayerDisconnectedFromPhoton.Add(this, [this](Player& player, int, int) { OnPlayerDisconnected(player); });
  Player::OnPlayerDeleted.Add(this, &InGamePause::OnPlayerDeleted);
  MigrationController::OnRejoinedPlayerLoaded.Add(this, &InGamePause::OnRejoinedPlayerLoaded);
  GameControllerBase::PlayerAbortGame.Add(this, &InGamePause::OnLocalAbort);
  LoadingCanvas::OnMatchPageOutlived.Add(this, &InGamePause::ShowConnectionLost);
}

// What happened while this match was still loading here reached no pause: the link, or the room, says so.
void InGamePause::Start() {
  if (!NM::photonConnectionIsActive()) return ShowConnectionLost();
  // Only the notice is shown here; unlike OnPlayerAborted, this does not pause the match again.
  if (NM::isInRoom() && !NM::enableAI() && NM::GetPropertyBool(MatchKeys::kAborted, false)) otherPlayerAborted();
}

void InGamePause::OnDisable() {
  Player::OnPlayerPaused.Remove(this);
  Player::OnPlayerUnPaused.Remove(this);
  Player::OnPlayerAborted.Remove(this);
  Player::OnPlayerDisconnectedFromPhoton.Remove(this);
  Player::OnPlayerDeleted.Remove(this);
  MigrationController::OnRejoinedPlayerLoaded.Remove(this);
  GameControllerBase::PlayerAbortGame.Remove(this);
  LoadingCanvas::OnMatchPageOutlived.Remove(this);
}

// While a snapshot of the game exists, its pause flags decide alone and the lobby slots are not
// looked at. Otherwise an empty slot counts as not paused.
bool InGamePause::AllPlayerUnpaused() const {
  if (const auto& snapshot = *MigrationController::gameStateSnapShot)
    return !Contains(snapshot->playerPauseState, true);
  return std::ranges::none_of(NM::instance->lobbySlots,
                              [](const Player* player) { return player && player->thisPlayerPaused; });
}

void InGamePause::ThisPlayerUnpause() {
  if (NM::photonConnectionIsActive() && localPlayer) localPlayer->PlayerUnPaused();
}

void InGamePause::ThisPlayerAborted() {
  if (NM::photonConnectionIsActive() && localPlayer) localPlayer->PlayerAborted();
}

void InGamePause::ReloadGame() {
  Time::SetScale(1);
  StopAllRoutines();
  Authentication::loggedIn = false;
  Scenes::Load(kStartUpScene);
}

void InGamePause::OnPlayerPaused() {
  if (!NM::photonConnectionIsActive()) return;
  ShowWhoIsPaused();
  PauseMatch();
}

void InGamePause::OnPlayerAborted(Player& player) {
  if (!NM::photonConnectionIsActive()) return;
  (&player == localPlayer ? thisPlayerAborted : otherPlayerAborted)();
  PauseMatch();
}

void InGamePause::ShowWhoIsPaused() {
  (localPlayer && localPlayer->thisPlayerPaused ? thisPlayerPausedEvent : otherPlayerPausedEvent)();
}

// In this order: the match controller stores the clock only while the room is not paused yet.
void InGamePause::PauseMatch() {
  OnGamePaused();
  NM::SetProperty(MatchKeys::kPaused, true);
}

// With A and B both paused, A's resume still finds B's flag up: A's device changes to the page for
// another player's pause, B's keeps its own, and time is left as it is. Only B's resume gets past
// this test.
void InGamePause::OnPlayerUnPaused() {
  if (!AllPlayerUnpaused()) return ShowWhoIsPaused();
  Time::SetScale(1);
  UnpausedEvent();
  OnGameUnPaused();
}

// The leaver is paused on the way out, so the others stop through the ordinary pause path. At the
// score board there is no play left to stop.
void InGamePause::OnPlayerDeleted(Player& player) {
  if (LeaverStopsTheMatch() && !GM::IsState(GM::GameState::LevelEnding)) player.RpcPlayerPaused();
}

void InGamePause::OnLocalAbort() {
  if (LeaverStopsTheMatch()) ThisPlayerAborted();
}

// A returning player comes back paused, so the match stands until that player resumes too. The
// mark is set before the pause is announced.
void InGamePause::OnRejoinedPlayerLoaded(Player& player) {
  player.rejoined = true;
  player.PlayerPaused();
}

void InGamePause::OnPlayerDisconnected(Player& player) {
  if (&player == localPlayer) ShowConnectionLost();
}

// Reached from Start, from the local player's own disconnect and from a loading page that outlived
// its match. Time runs again first, whatever a pause had done to it.
void InGamePause::ShowConnectionLost() {
  Time::SetScale(1);
  onDisconnectedEvent();
  OnConnectionLostShown();
  PlayFabData::instance->PlayerWasInGame(*PlayFabAuthService::PlayFabId, true, {this, &InGamePause::ReloadGame});
}

}  // namespace potluck
