#pragma once

#include <string>

#include "multiplayer/players/photon_custom_player.h"

namespace potluck {

// An AI chef. Every client sees one more player; only the master thinks for it.
class PhotonAIPlayer : public PhotonCustomPlayer {
 public:
  static inline PlayerActions OnActivateBeforeStarting;  // it has taken over from a player who was still loading

  // Streamed by the master.
  int index = -1;  // in the manager's aiSlots
  bool isAIrunning = false;
  bool isBot = false;  // it has been given a seat, in the lobby or as a substitute
  bool isHostBot = false;

  bool isLocalPlayer() const override;
  bool isAI() const override { return true; }
  void ActivateAI() override {}

  void AssignBot(int seat);                           // in the lobby
  void AssignGameState(int seat);                     // when the match scene is up
  void AssignFromPlayer(PhotonCustomPlayer& leaver);  // as a substitute

  void ReadyPrepAI();  // confirms the warm-up, for everybody
  void LeaveSeat();    // likewise
};

}  // namespace potluck
