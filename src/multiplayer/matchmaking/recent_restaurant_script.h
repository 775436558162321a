#pragma once

#include <optional>
#include <string>

#include "engine/core/core.h"
#include "online/rooms/room.h"

namespace potluck {

class Text;
class UI_PageBase;

// A row of the party page: the kitchen of the host whom the player joined last. It is open while that host's party
// room is listed with people in it, and a tap then joins it.
class RecentRestaurantScript : public Component {
 public:
  bool open = false;

  // Set by the scene.
  Ref<Object> closedOverlay, heart1, heart2;
  Ref<Text> restaurantName;
  Ref<UI_PageBase> errorPanel;  // for a tap on a closed row

  std::optional<rooms::RoomInfo> room;  // when open, as the room list gave it

  void SetUI(const std::string& name, const std::string& hostId);
  void EmptyRoom();
  void SetRoom();
};

}  // namespace potluck
