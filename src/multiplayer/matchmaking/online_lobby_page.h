#pragma once

#include "multiplayer/matchmaking/multiplayer_join_room_base.h"

namespace potluck {

// The list of online rooms that can be joined, topped up with three that an AI chef hosts.
class OnlineLobbyPage : public MultiplayerJoinRoomBase {
 public:
  static bool IsRoomAvailible(const rooms::RoomInfo& room);

  void RefreshOnlineRooms();
  void OnlineHostLobby();
  void FakeOnlineHostLobby();  // a room that nobody else can see or join
};

}  // namespace potluck
