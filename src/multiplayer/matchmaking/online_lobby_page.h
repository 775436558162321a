#pragma once

#include <vector>

#include "multiplayer/matchmaking/multiplayer_join_room_base.h"

namespace potluck {

// The list of online rooms that can be joined, topped up with three that an AI chef hosts. It also hosts a new online
// room.
class OnlineLobbyPage : public MultiplayerJoinRoomBase {
 public:
  static constexpr int kBotRooms = 3;

  // Set by the scene.
  Hook OnRoomIsFull;  // an entry's room filled up or closed after the list was made
  int maxRoomLoad = 10;
  Template roomEntryTemplate;  // an OnlineEntry
  Ref<Object> entriesHolder;

  std::vector<Ref<Object>> loadedRooms;  // the entries since the list was last cleared

  static bool IsRoomAvailible(const rooms::RoomInfo& room);
  rooms::RoomOptions BotRoomOptions() const;  // a new chef and a new level each time

  void PageOpened();  // the page's own open

  // Fill an entry of the list from a listed room, or from the options of a kitchen that a chef hosts.
  static void SetOnlineRoomUI(const rooms::RoomInfo& room, Object& entry);
  static void SetOnlineRoomUI(const rooms::RoomOptions& offer, Object& entry);

  void DestroyAllRoomUI();
  void RefreshOnlineRooms();
  void LoadOnlineRooms();
  void OnlineHostLobby();
  void FakeOnlineHostLobby();  // a room that nobody else can see or join

  void CancelMatchMaking(MatchMakingType type) override;
  void OnJoinClosedRoom(const std::string& roomName) override;
  void RoomSearchFailed() override;
  void RoomHostFailed() override;
  void RoomSearchSucceed() override;
  void RoomHostSucceed() override;

 private:
  void OnEnable() override;

  Object* AddEntry();
};

}  // namespace potluck
