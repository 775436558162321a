#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace potluck::server {

// One client's link, as a service sees it. The transport (a WebSocket, or memory in the simulator) implements it and
// owns it: it is valid from Endpoint::OnOpen until Endpoint::OnClose returns. Neither operation calls the endpoint back
// from within, so a service may send and close while it walks its own tables.
class Connection {
 public:
  virtual ~Connection() = default;

  // Queues one whole message. Never blocks; the transport closes a client whose backlog grows too long.
  virtual void Send(std::string_view message) = 0;

  // Bytes queued that have not yet left, for a service that sends at the pace its client reads. 0 where they leave at
  // once.
  virtual std::size_t backlog() const { return 0; }

  // Ends the link once what was sent has gone out. No further message arrives from it, and OnClose follows later.
  virtual void Close() = 0;

  // The endpoint's own record of this client, for it to set in OnOpen: each message then finds it at once.
  void* endpointData = nullptr;

  // The client's network address, where the transport has one; empty otherwise.
  std::string address;

  // Why the link was cut, where neither side asked for its end: a transport, or the service's own outbox, that gave up
  // on the client. Set before OnClose; empty for a close that either side asked for, or a link that broke.
  std::string_view cut;
};

// A service, as the transport sees it. All calls come on one thread.
class Endpoint {
 public:
  virtual ~Endpoint() = default;

  virtual void OnOpen(Connection& connection) = 0;
  virtual void OnMessage(Connection& connection, std::string_view message) = 0;
  virtual void OnClose(Connection& connection) = 0;  // exactly once, whichever side closed

  // Called every few milliseconds. `now` is steady seconds since the server started, not a date.
  virtual void Tick(double now) = 0;

  // Whether messages queued for one client may leave joined into one, in order: true when a receiver reads any number
  // of messages out of one.
  virtual bool joinsMessages() const { return false; }

  // Whether the service itself drops a client that has been silent too long, so the transport need not time it.
  virtual bool dropsSilentClients() const { return false; }
};

// Takes one line for each notable event.
using LogLine = std::function<void(std::string_view)>;

}  // namespace potluck::server
