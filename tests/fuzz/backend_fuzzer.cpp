// Feeds bytes to both decoders, and to a backend: as a whole request, and as the body of a signed-in player's request.
#include "fuzz/fuzzed_client.h"
#include "online/backend/operations.h"
#include "server/backend/backend_server.h"

using namespace potluck;
using namespace potluck::backend;

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  constexpr const char* kOperations[] = {LoginWithDevice::kName, UpdateUserData::kName, GetTitleData::kName,
                                         GetMultiplayerToken::kName, ExecuteFunction::kName};
  // Built once and kept for the whole run, so accounts and data from earlier inputs remain. The
  // fixed seed and clock remove two sources of variation between runs, and cheap passwords keep
  // the login quick.
  static server::BackendServer service(
      {.cheapPasswords = true, .seed = 1}, [] { return DateTime::From(2030, 1, 1); }, [](std::string_view) {});
  // Uses a new client for one message and yields an empty result if the answer does not decode.
  const auto ask = [](const std::string& message) {
    FuzzedClient client(service);
    client.Say(message);
    service.Tick(0);
    return FromJsonText<Reply>(client.heard);
  };
  // Logs in on the first input only; later inputs reuse this ticket.
  static const std::string ticket(ask(ToJsonText(Request{1, kDefaultTitleId, "", LoginWithDevice::kName,
                                                         ToJson(LoginWithDevice{{"fuzzer", "m", "s"}})}))
                                      ->body["ticket"]
                                      .AsString());

  const std::string bytes(data, size);
  // The result is dropped, as only the decoding matters.
  FromJsonText<Reply>(bytes);
  ask(bytes);
  for (const char* operation : kOperations) {
    // The head is cut just before its body and the raw bytes are put there unescaped, so they
    // reach the operation as JSON of their own.
    const std::string head = ToJsonText(Request{2, kDefaultTitleId, ticket, operation});
    const auto reply = ask(head.substr(0, head.find("\"body\"")) + "\"body\":" + bytes + "}");
    if (!reply) break;  // not JSON
  }
  return 0;
}
