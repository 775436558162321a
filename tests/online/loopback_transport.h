#pragma once

#include "online/rooms/room_fixture.h"

namespace potluck::rooms {

// The real server's sessions and the desktop's sockets, joined over this machine's loopback, on the test's thread.
std::unique_ptr<Transport> OverLoopback(server::Endpoint& endpoint);

}  // namespace potluck::rooms
