// Feeds bytes to both decoders, and in pieces to a server on which two clients share a room.
#include <cstdlib>

#include "engine/core/strings.h"
#include "fuzz/fuzzed_client.h"
#include "server/rooms/room_server.h"

using namespace potluck;
namespace wire = rooms::wire;

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  const std::string_view bytes(data, size);
  wire::DecodeFromServer(bytes);

  server::RoomServer service({}, [](auto&, auto&, auto&, auto done) { done(true); }, [](std::string_view) {});
  // Both are declared after the service, so they are destroyed before it: their destructors still
  // call OnClose on it.
  FuzzedClient host(service), guest(service);
  host.Say(wire::EncodeForServer(wire::Hello{.region = "eu", .userId = "host"}));
  guest.Say(wire::EncodeForServer(wire::Hello{.region = "eu", .userId = "guest"}));
  host.Say(wire::EncodeForServer(wire::Create{"a"}));
  guest.Say(wire::EncodeForServer(wire::Join{"a"}));

  int turn = 0;
  // Odd turns go to the guest and even ones to the host: of "x|y", the guest says x and the host
  // y.
  for (const std::string& packet : Split(bytes, '|')) {
    (++turn % 2 == 0 ? host : guest).Say(packet);
    service.Tick(turn * 0.1);
    // Checked after each packet, as a client keeps only the latest message it was sent.
    if (!wire::DecodeFromServer(host.heard) || !wire::DecodeFromServer(guest.heard)) std::abort();
  }
  return 0;
}
