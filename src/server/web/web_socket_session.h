#pragma once

#include "server/connection.h"
#include "server/web/address_quota.h"
#include "server/web/network.h"

namespace potluck::server {

struct SocketLimits {
  size_t messageBytes;
  size_t backlogBytes;
  double idleSeconds = 0;  // a client that sends nothing for that long is closed; 0 for never
  QuotaShare share;        // the connection's place in its address's quota, held while the session lives
};

// Answers an upgrade request and ties the socket to the endpoint, on the socket's own thread.
// A service that times silence itself gets a session that frames its messages by hand, for fewer socket calls.
void ServeWebSocket(tcp::socket socket, const HttpRequest& upgrade, Endpoint& endpoint, SocketLimits limits);

// The hand-framed session, which keeps no timer: only for such a service.
void ServeFramedWebSocket(tcp::socket socket, const HttpRequest& upgrade, Endpoint& endpoint, SocketLimits limits);

}  // namespace potluck::server
