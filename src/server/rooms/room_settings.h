#pragma once

#include <cstddef>
#include <string>

namespace potluck::server {

// The limits are far above honest play; a client that meets one is dropped.
struct RoomSettings {
  std::string bestRegion = "eu";  // for clients that ask for none

  std::size_t maxPacketBytes = 64 << 10;
  std::size_t maxNameBytes = 256;           // of a room's name and a client's version
  std::size_t maxPropertyBytes = 16 << 10;  // of a room, and of each participant
  std::size_t maxReplayBytes = 2 << 20;     // instantiations and buffered calls of one room

  double streamHold = 0.045;      // seconds that stream frames wait for company; ticks add up to 5 ms
  double roomListInterval = 0.1;  // least seconds between two lists, however busy the lobby
  double roomListRepeat = 3;      // most seconds between two lists
};

}  // namespace potluck::server
