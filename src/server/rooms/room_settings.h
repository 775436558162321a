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
  // Of what a room keeps for later joiners, the server's bookkeeping of each message counted: a participant's
  // instantiations and buffered calls, and those of all its participants, present or not. Those kept inactive make way
  // for the others, the largest share first.
  std::size_t maxReplayBytes = 64 << 10;
  std::size_t maxRoomReplayBytes = 512 << 10;
  int maxRefusals = 8;  // a connection's refused messages, past which it is dropped

  // What a participant's messages make the server send others: to any one of them, and to all of them together. Each is
  // a rate in bytes a second, and what may be spent at once when nothing was sent for a while.
  double sendRateToEach = 32 << 10;
  double sendBurstToEach = 128 << 10;
  double sendRateToRoom = 128 << 10;
  double sendBurstToRoom = 512 << 10;

  int maxRoomsPerAccount = 3;          // rooms that one account has opened and that still go on
  std::size_t maxListingBytes = 2048;  // of the listed properties of one room; those that do not fit are left out
  // Of the rooms that those from one network address opened, in the room list: the later ones are listed with fewer of
  // their properties, or not at all.
  int maxListedRoomsPerAddress = 64;
  std::size_t maxListingBytesPerAddress = 16 << 10;

  double streamHold = 0.045;      // seconds that stream frames wait for company; ticks add up to 5 ms
  double roomListInterval = 0.5;  // least seconds between two lists, however busy the lobby
  double roomListRepeat = 3;      // most seconds between two lists
};

}  // namespace potluck::server
