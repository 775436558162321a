#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/socket.h"
#include "hosts/sockets/server_address.h"

namespace potluck {

struct SocketNetwork;

// Real sockets, for one thread. They have no thread of their own: using any of them moves them all along.
// Secure ones check the server's certificate against the system's authorities.
// When this and all of its sockets are gone, what is still unsent gets a second to leave.
class WebSockets {
 public:
  WebSockets();

  std::unique_ptr<Socket> Connect(const ServerAddress& server, std::string_view path);
  bool Poll();  // whether anything happened

  // Called with why a server could not be reached, once until a link to it opens again.
  void TellFailures(std::function<void(const std::string&)> tell);

 private:
  std::shared_ptr<SocketNetwork> network_;
};

}  // namespace potluck
