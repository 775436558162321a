#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/socket.h"
#include "server/connection.h"

namespace potluck::sim {

// The quality of one phone's way to the server. It holds for all of that phone's sockets, also those already open.
struct Link {
  double delay = 0;   // seconds, each way
  double jitter = 0;  // up to this much more, drawn for each message; messages still keep their order
  bool cut = false;   // new sockets fail; open ones go silent, and close if they outlast the cut
};

// Sockets that end in this process, on virtual time. The endpoints must outlive it; the sockets need not.
class MemoryNetwork {
 public:
  explicit MemoryNetwork(std::uint64_t seed = 0);
  ~MemoryNetwork();

  // Without an endpoint, the socket fails.
  std::unique_ptr<Socket> Connect(server::Endpoint* endpoint, std::shared_ptr<const Link> link);

  // Hands both sides what has arrived by `now`, in seconds. Call it once a frame, and tick the endpoints after it.
  void Advance(double now);
  // Closes every socket on the phones' side without a word to the endpoints, as when the server goes down. Call it
  // before they go.
  void Sever();

 private:
  class Pipe;
  class ClientEnd;

  RandomSource random_;
  double now_ = 0;
  std::vector<std::shared_ptr<Pipe>> pipes_;
};

}  // namespace potluck::sim
