#pragma once

#include <optional>
#include <string>
#include <vector>

#include "multiplayer/matchmaking/multiplayer_join_room_base.h"

namespace potluck {

class Image;
class Text;

// A row of the online list: one listed room, or an offer of a room that an AI chef hosts. It joins or hosts by itself
// when tapped, and so carries an attempt of its own.
class OnlineEntry : public MultiplayerJoinRoomBase {
 public:
  // Set by the scene.
  Ref<Text> restaurantName, levelName;
  Ref<Image> RoomLevelImage;
  Sprite Sushi, Soup, Burger, Pizza;  // by theme
  Ref<Image> levelDifficulty;
  Color colorEasy, colorMedium, colorHard;
  std::vector<Ref<Object>> playerEntries;  // a pip for each seated chef
  Ref<Object> activeRoom;

  std::string buildingID;
  std::optional<rooms::RoomInfo> info;  // of a listed room

  void SetInfo(const rooms::RoomInfo& room);
  void SetOption(const rooms::RoomOptions& offer);
  void SetPlayerCount(int count);
  void SetDifficulty(int index);
  void JoinRoomEntry();

 private:
  void Fill(const rooms::Properties& properties);
};

}  // namespace potluck
