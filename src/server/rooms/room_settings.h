#pragma once

#include <cstddef>
#include <string>

namespace potluck::server {

// The limits are far above honest play. A malformed or oversized message drops its sender at once. What merely does not
// fit a member's share is refused to that member alone, and the room goes on; one who keeps pushing past its share is
// dropped.
struct RoomSettings {
  std::string bestRegion = "eu";  // for clients that ask for none

  std::size_t maxPacketBytes = 64 << 10;
  std::size_t maxNameBytes = 256;           // of a room's name and a client's version
  std::size_t maxPropertyBytes = 16 << 10;  // of a participant's own properties, and of its share of the room's
  std::size_t maxReplayBytes = 1 << 20;     // of a participant's instantiations and buffered calls that a room keeps
  int maxRefusals = 8;                      // a connection's refused messages, past which it is dropped

  int maxRoomsPerAccount = 3;          // rooms that one account has opened and that still go on
  std::size_t maxListingBytes = 2048;  // of the listed properties of one room; those that do not fit are left out

  double streamHold = 0.045;      // seconds that stream frames wait for company; ticks add up to 5 ms
  double roomListInterval = 0.5;  // least seconds between two lists, however busy the lobby
  double roomListRepeat = 3;      // most seconds between two lists
};

}  // namespace potluck::server
