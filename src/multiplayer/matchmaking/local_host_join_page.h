#pragma once

#include "multiplayer/matchmaking/multiplayer_join_room_base.h"

namespace potluck {

// The party page: host a room, or type a friend's code.
class LocalHostJoinPage : public MultiplayerJoinRoomBase {
 public:
  void StartSearchRoom();
  void UpdateRecentRoomsUI();
};

}  // namespace potluck
