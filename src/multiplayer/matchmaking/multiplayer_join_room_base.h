#pragma once

#include <optional>
#include <string>

#include "engine/core/core.h"
#include "match/game_mode.h"
#include "multiplayer/matchmaking/match_making_type.h"
#include "online/rooms/room.h"

namespace potluck {

// The base of every page that puts the player into a room. It runs one attempt at a time, with time-outs and retries.
class MultiplayerJoinRoomBase : public Component {
 public:
  static inline PerDevice<bool> rejoin;  // the attempt brings the player back into a running party match

  // Each with the mode and `rejoin`.
  static inline StaticEvent<GameMode, bool> OnStartMatchMaking, OnRoomSearchSucceed, OnRoomSearchFailed;
  static inline StaticEvent<GameMode, bool> OnStartHosting, OnRoomHostSucceed, OnRoomHostFailed;
  static inline StaticEvent<> OnCancelMatchMaking;
  static inline StaticEvent<> OnPlayerRejoining;  // back in the room; the master has yet to agree

  // Set by the scene.
  bool debugMode = false;
  int searchMatchMaxDuration = 10;  // seconds of one attempt
  int searchTryHowManyTimes = 3;
  Hook StartRoomSearchEvent, RoomSearchSucceedEvent, RoomSearchFailedEvent, OnTryJoinCloseRoom;
  Hook StartRoomHostEvent, RoomHostSucceedEvent, RoomHostFailedEvent;

  std::optional<rooms::RoomOptions> options;  // to host with, in place of the default ones

  void StartMatchMaking();  // joins the room that the manager's RoomName names
  virtual void StartHosting();
  virtual void CancelMatchMaking(MatchMakingType type);
};

}  // namespace potluck
