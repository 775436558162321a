#pragma once

#include "multiplayer/matchmaking/multiplayer_join_room_base.h"

namespace potluck {

class LevelSelectPage;

// Starts a solo game: the player alone in an offline room named after them, with the level choice open on the theme
// that they played last.
class SoloHostPage : public MultiplayerJoinRoomBase {
 public:
  // Set by the scene.
  Ref<LevelSelectPage> selectPage;

  void StartHosting() override;  // the start button
  void CancelMatchMaking(MatchMakingType type) override;
  void OnJoinClosedRoom(const std::string&) override {}  // an offline room is never anybody else's

 private:
  Routine DelayStartMatchMaking(MatchMakingType type) override;
  Routine TurnToLastTheme();
};

}  // namespace potluck
