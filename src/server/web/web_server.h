#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "server/backend/backend_settings.h"
#include "server/connection.h"
#include "server/rooms/room_settings.h"
#include "server/web/system_clock.h"

namespace potluck::server {

inline constexpr int kDefaultPort = 7420;

struct WebSettings {
  std::string host = "127.0.0.1";
  int port = kDefaultPort;           // 0 takes any free one
  std::filesystem::path dataFolder;  // empty: nothing outlives the server
  std::filesystem::path webFolder;   // the browser build; empty serves no files
  size_t maxBacklogBytes = 4 << 20;  // unsent to one client
  // So that one client cannot hold all of the server's sockets. A party of six holds twelve.
  int mostConnectionsPerAddress = 256;
  double requestSeconds = 10;  // for an HTTP request to come in whole
  // A backend client that asks nothing for that long is closed; a phone leaves a quiet link itself well before.
  double backendIdleSeconds = potluck::backend::kLongestQuietLink;
  RoomSettings rooms;
  BackendSettings backend;
  std::function<DateTime()> utcNow = SystemUtcNow;  // the backend's date and time, which a test may drive
};

// The real server. One port carries both services' WebSockets, "/healthz" and the browser build. It serves from its
// construction to its destruction on two threads of its own: the backend has one to itself, so that the disk never
// holds up the rooms, and hashes passwords on two more, so that hashing holds up neither.
class WebServer {
 public:
  WebServer(WebSettings settings, LogLine log);  // `log` is called on either thread
  ~WebServer();

  const std::string& startFailure() const;  // empty when it serves
  bool portWasTaken() const;
  int port() const;

 private:
  class Running;
  std::unique_ptr<Running> running_;
};

}  // namespace potluck::server
