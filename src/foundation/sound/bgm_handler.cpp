/*
 * Listens to lobby and match events from Awake on and answers most of them by fading what plays
 * and starting the next piece. A long match uses two loops: OnGameStart begins the first and sets
 * readyToTransition, and OnSecLeft later changes to the second and clears it. Shorter matches get
 * one loop chosen by their length, which is put into multiplayerGameLoopSFX so that the fade and
 * stop methods reach it.
 */
#include "foundation/sound/bgm_handler.h"

#include "foundation/data/level_data.h"
#include "foundation/data/theme_data.h"
#include "foundation/sound/sfx_controller.h"
#include "match/gm.h"
#include "match/in_game_pause.h"
#include "match/level_events.h"
#include "multiplayer/lobby/room_lobby_page.h"
#include "multiplayer/manager/photon_network_manager.h"

namespace potluck {
namespace {

// A match this long plays the long loop, and changes to the closing loop with this many seconds left.
constexpr int kLongMatchSeconds = 151;
// The shortest match for each entry of gameBGM.
constexpr int kShortMatchSeconds[] = {121, 91, 76, 0};

}  // namespace

void BGM_handler::Awake() {
  // The newest handler wins; the old one fades its own music as it is destroyed.
  if (instance) instance->object().Destroy();
  instance = this;
  // Kept aside because OnGameStart overwrites multiplayerGameLoopSFX for a short match.
  closingLoop = multiplayerGameLoopSFX;
  RoomLobbyPage::OnHostSelectedLevel.Add(this, &BGM_handler::OnLevelSelected);
  RoomLobbyPage::OnAllPlayerReadyLobby.Add(this, &BGM_handler::OnAllPlayersReady);
  LevelEvents::OnGamePrep.Add(this, &BGM_handler::OnGamePrep);
  LevelEvents::OnGameStart.Add(this, &BGM_handler::OnGameStart);
  LevelEvents::OnSecLeft.Add(this, &BGM_handler::OnSecLeft);
  // Leaving the tutorial ends its match after the lobby music has begun.
  LevelEvents::OnGameEnd.Add(this, &BGM_handler::FadeMatchMusic);
  LevelEvents::OnScoreBoard.Add(this, [this] { SwitchTo(gameEndSFX); });
  GM::OnQuitGame.Add(this, [this] { SwitchTo(lobbyBGMSFX); });
  InGamePause::OnGamePaused.Add(this, &BGM_handler::PauseAll);
}

void BGM_handler::OnLevelSelected(LevelData& level) {
  levelSelected = &level;
  // A level without a theme leaves the sounds of the level chosen before it in place.
  if (!level.themeData) return;
  if (loadingSFX) loadingSFX->soundData = level.themeData->themeStingerSfx;
  if (prepLoopSFX) prepLoopSFX->soundData = level.themeData->themeLoopSfx;
}

void BGM_handler::OnAllPlayersReady() {
  ForceFadeAllBGM();
  if (!PhotonNetworkManager::isTutor()) PlayInstance(loadingSFX);
}

void BGM_handler::OnGamePrep() {
  ForceFadeAllBGM();
  if (PhotonNetworkManager::isTutor()) return;
  PlayInstance(prepLoopSFX);
  PlayInstance(prepAmbientSFX);
}

void BGM_handler::OnGameStart(float stateDuration) {
  readyToTransition = false;
  // readyToTransition is already false here, so OnSecLeft leaves a solo match on its one loop.
  if (PhotonNetworkManager::isSolo()) return SwitchTo(singleplayerGameLoopSFX);

  ForceFadeAllBGM();  // while multiplayerGameLoopSFX is still the last match's
  const int seconds = std::max(RoundToInt(stateDuration), 0);
  readyToTransition = seconds >= kLongMatchSeconds;
  // The clamp to 0 above means that the last entry matches at the latest, so band is never the
  // end. A match of 100 seconds skips 121, stops at 91 and plays gameBGM[1].
  const auto band = std::ranges::find_if(kShortMatchSeconds, [&](int least) { return seconds >= least; });
  multiplayerGameLoopSFX = readyToTransition ? closingLoop : gameBGM[band - kShortMatchSeconds];
  PlayInstance(readyToTransition ? singleplayerGameLoopSFX : multiplayerGameLoopSFX);
}

// Clearing the flag at the end makes the change happen once, though later seconds also pass the
// test. The long loop is cut, not faded, so that the two don't sound together.
void BGM_handler::OnSecLeft(int sec) {
  if (!readyToTransition || sec > kLongMatchSeconds) return;
  if (!PhotonNetworkManager::isOnline() && !PhotonNetworkManager::isParty()) return;
  if (singleplayerGameLoopSFX) singleplayerGameLoopSFX->HardStop();
  PlayInstance(multiplayerGameLoopSFX);
  readyToTransition = false;
}

void BGM_handler::PlayInstance(SfxController* targetController) {
  if (targetController && !targetController->isPlaying()) targetController->Play();
}

// Fading makes an emitter let go of its sounds, so isPlaying is false straight afterwards and even
// the piece that was just playing starts afresh.
void BGM_handler::SwitchTo(SfxController* music) {
  ForceFadeAllBGM();
  PlayInstance(music);
}

// Of gameBGM, only the entry held in multiplayerGameLoopSFX can be reached here. References that
// the scene left unset are dropped, so callers need no null check.
std::vector<SfxController*> BGM_handler::MatchMusic() const {
  std::vector<SfxController*> music = {loadingSFX, prepLoopSFX, singleplayerGameLoopSFX, multiplayerGameLoopSFX,
                                       gameEndSFX};
  std::erase(music, nullptr);
  return music;
}

void BGM_handler::FadeMatchMusic() {
  for (SfxController* music : MatchMusic()) music->ForceFadeOut();
}

void BGM_handler::ForceFadeAllBGM() {
  FadeMatchMusic();
  if (lobbyBGMSFX) lobbyBGMSFX->ForceFadeOut();
}

void BGM_handler::ForceStopAllBGM() {
  for (SfxController* music : MatchMusic()) music->HardStop();
}

void BGM_handler::PauseAll() {
  for (SfxController* music : MatchMusic()) music->PauseAll(true);
}

}  // namespace potluck
