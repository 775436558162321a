#pragma once

#include <memory>
#include <string_view>

#include "engine/core/socket.h"
#include "hosts/sockets/server_address.h"

namespace potluck {

// Real sockets, for one thread. They have no thread of their own: using any of them moves them all along.
// Secure ones check the server's certificate against the system's authorities. It must outlive its sockets.
class WebSockets {
 public:
  WebSockets();
  ~WebSockets();  // gives what is still unsent a moment to leave

  std::unique_ptr<Socket> Connect(const ServerAddress& server, std::string_view path);
  void Poll();

 private:
  struct Network;
  std::unique_ptr<Network> network_;
};

}  // namespace potluck
