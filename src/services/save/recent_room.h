#pragma once

#include <string>

#include "engine/data/record.h"

namespace potluck {

// The host whose room the player joined last.
struct RecentRoom {
  std::string RoomName;  // the host's name
  std::string UserId;
  FIELDS(RoomName, UserId)
};

}  // namespace potluck
