#pragma once

#include "multiplayer/matchmaking/multiplayer_join_room_base.h"

namespace potluck {

// Starts a solo game: the player alone in an offline room named after them.
class SoloHostPage : public MultiplayerJoinRoomBase {
 public:
  void StartHosting() override;  // the start button
  void CancelMatchMaking(MatchMakingType type) override;
  void OnJoinClosedRoom(const std::string&) override {}  // an offline room is never anybody else's

 private:
  Routine DelayStartMatchMaking(MatchMakingType type) override;
};

}  // namespace potluck
