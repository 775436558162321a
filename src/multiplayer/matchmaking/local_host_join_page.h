#pragma once

#include <string>
#include <vector>

#include "multiplayer/matchmaking/multiplayer_join_room_base.h"

namespace potluck {

class InputField;
class Text;

// The party page: host a room, whose short code the manager makes, or type a friend's code, or tap the kitchen that
// the player visited last. It is also the way back into a running party match: the manager's quick join and rejoin
// land here, open or closed.
class LocalHostJoinPage : public MultiplayerJoinRoomBase {
 public:
  // Set by the scene.
  Ref<Text> hostRestaurantName;
  Ref<InputField> roomInput;
  std::vector<Ref<Object>> recentRoomEntries;  // each with a RecentRestaurantScript

  // The page's own open and close.
  void PageOpened();
  void Reset();

  void StartSearchRoom();  // with the typed code
  void ChangeRoomName();
  void OnTextChanged(const std::string& text);
  void UpdateRecentRoomsUI();

  void StartHosting() override;
  void CancelMatchMaking(MatchMakingType type) override;
  void OnJoinClosedRoom(const std::string& roomName) override;
  void RoomSearchFailed() override;
  void RoomHostFailed() override;
  void RoomSearchSucceed() override;
  void RoomHostSucceed() override;

 private:
  void Awake() override;

  void DisableInput();
  void QuickJoin();
  void ReJoinRoom(const std::string& roomName);
};

}  // namespace potluck
