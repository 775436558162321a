#pragma once

#include "server/connection.h"
#include "server/web/network.h"

namespace potluck::server {

struct SocketLimits {
  size_t messageBytes;
  size_t backlogBytes;
};

// Answers an upgrade request and ties the socket to the endpoint, on the socket's own thread.
void ServeWebSocket(tcp::socket socket, const HttpRequest& upgrade, Endpoint& endpoint, SocketLimits limits);

}  // namespace potluck::server
