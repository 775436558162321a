#pragma once

#include "engine/core/core.h"

namespace potluck {

class PhotonCustomPlayer;

// Turns the players' pause, resume, abort and disconnect notices into the pause of a network match. Any one player
// pauses it for all; it counts as resumed when nobody is paused.
class InGamePause : public Component {
 public:
  static inline StaticEvent<> OnGamePaused;
  static inline StaticEvent<> OnGameUnPaused;
  static inline StaticEvent<> OnConnectionLostShown;  // this phone's link is gone, and the match says so

  // Set by the scene.
  Hook thisPlayerPausedEvent;
  Hook otherPlayerPausedEvent;
  Hook thisPlayerAborted;
  Hook otherPlayerAborted;
  Hook UnpausedEvent;
  Hook onDisconnectedEvent;

  bool AllPlayerUnpaused() const;
  void ThisPlayerUnpause();
  void ThisPlayerAborted();
  void ReloadGame();  // starts the game over from its start-up, which offers to rejoin

 private:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void OnPlayerPaused();
  void OnPlayerUnPaused();
  void OnPlayerAborted(PhotonCustomPlayer& player);
  void OnPlayerDeleted(PhotonCustomPlayer& player);
  void OnPlayerDisconnected(PhotonCustomPlayer& player);
  void ShowConnectionLost();
  void OnRejoinedPlayerLoaded(PhotonCustomPlayer& player);
  void OnLocalAbort();
  void ShowWhoIsPaused();
  void PauseMatch();

  Ref<PhotonCustomPlayer> localPlayer;
};

}  // namespace potluck
