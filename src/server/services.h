#pragma once

#include <functional>
#include <string_view>

#include "server/backend/backend_server.h"
#include "server/rooms/room_server.h"

namespace potluck::server {

// Both services on one thread, tied together: the rooms have the backend verify tokens, and the backend asks the rooms
// who belongs where.
class Services {
 public:
  struct Settings {
    RoomSettings rooms;
    BackendSettings backend;
  };

  Services(Settings settings, std::function<DateTime()> utcNow, const LogLine& log);

  Endpoint* Find(std::string_view path);  // null for a path that no service has
  void Tick(double now);

  RoomServer& rooms() { return rooms_; }
  BackendServer& backend() { return backend_; }

 private:
  BackendServer backend_;
  RoomServer rooms_;
};

}  // namespace potluck::server
