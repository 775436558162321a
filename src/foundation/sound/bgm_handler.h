#pragma once

#include <array>

#include "engine/core/core.h"

namespace potluck {

class LevelData;
class SfxController;

// Switches the music as the lobby and the match move on.
class BGM_handler : public Component {
 public:
  static inline Instance<BGM_handler> instance;

  void PlayInstance(SfxController* targetController);  // unless it is playing already

  // None of these touches the ambience.
  void ForceFadeAllBGM();
  void ForceStopAllBGM();  // not the lobby music, which may have begun by the time a match is torn down
  void PauseAll();         // not the lobby music

  // Set by the scene.
  Ref<SfxController> loadingSFX;   // the theme's stinger
  Ref<SfxController> prepLoopSFX;  // the theme's loop, during the warm-up
  Ref<SfxController> prepAmbientSFX;
  Ref<SfxController> singleplayerGameLoopSFX;  // the long loop
  Ref<SfxController> multiplayerGameLoopSFX;   // the closing loop; during a short match, that match's loop
  std::array<Ref<SfxController>, 4> gameBGM;   // for short matches, the longest first
  Ref<SfxController> gameEndSFX;
  Ref<SfxController> lobbyBGMSFX;

  LevelData* levelSelected = nullptr;
  bool readyToTransition = false;  // the change to the closing loop is still to come

 private:
  void Awake() override;
  void OnDestroy() override { ForceFadeAllBGM(); }
  void OnLevelSelected(LevelData& level);
  void OnAllPlayersReady();
  void OnGamePrep();
  void OnGameStart(float stateDuration);
  void OnSecLeft(int sec);
  void SwitchTo(SfxController* music);
  void FadeMatchMusic();
  std::vector<SfxController*> MatchMusic() const;

  Ref<SfxController> closingLoop;  // multiplayerGameLoopSFX as the scene set it
};

}  // namespace potluck
