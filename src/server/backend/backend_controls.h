#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/backend/backend_server.h"

namespace potluck::server {

// A hand inside a backend, for tests and the simulator. It is reached only by having the server object, never over a
// connection. An operation is named as on the wire, and a cloud function by its own name.
class BackendControls {
 public:
  struct LoggedRequest {
    std::string operation;
    std::string player;  // empty without a valid ticket
    Json body;           // a function's argument; left out where it holds a secret
  };

  explicit BackendControls(BackendServer& server);
  BackendControls(const BackendControls&) = delete;
  ~BackendControls();

  // Accounts.
  std::optional<std::string> PlayerOfDevice(std::string_view deviceId) const;
  std::string CreatePlayer(std::string deviceId);  // as that device's first login would
  // {playerId, displayName, gems, userData, items, statistics, segments}. User data that is JSON shows as JSON.
  Json Account(const std::string& player) const;
  // Takes any of: displayName; gems; userData, where null deletes a key and an object is merged into the stored JSON;
  // grant, as {catalog: {item id: copies}}; statistics; segments. Answers what was wrong, and then changes nothing.
  std::string PatchAccount(const std::string& player, const Json& patch);
  // The ids of the writes that the account has had, oldest first, as many as the backend remembers.
  std::vector<std::string> DoneRequests(const std::string& player) const;

  // The title. An absent value deletes the key, in the public and in the internal data.
  void SetTitleData(std::string_view key, std::optional<std::string_view> value);
  void AddCatalogItem(std::string_view catalog, const backend::CatalogItem& item);

  // Faults. Each holds for the next call of that operation, by anyone.
  static bool IsOperation(std::string_view name) { return IsServed(name); }
  void FailNext(std::string operation) { faults_.push_back({std::move(operation), Fault::Fail}); }
  void BreakNext(std::string function) { faults_.push_back({std::move(function), Fault::Break}); }  // a function error
  void DelayNext(std::string operation, double seconds) {
    faults_.push_back({std::move(operation), Fault::Delay, seconds});
  }
  void ClearFaults() { faults_.clear(); }  // those that no call has met yet

  const std::vector<LoggedRequest>& requests() const { return requests_; }
  int CountRequests(std::string_view operation) const;
  void ClearRequests() { requests_.clear(); }

 private:
  friend class BackendServer;

  struct Fault {
    enum Kind { Fail, Break, Delay };
    std::string operation;
    Kind kind;
    double seconds = 0;
  };
  struct Interference {
    std::optional<backend::Reply> reply;  // instead of serving the request
    double delay = 0;
  };

  Interference Intercept(const backend::Request& request);
  Call CallFor(const std::string& player) const { return {server_.backend_, server_.utcNow_(), player}; }

  BackendServer& server_;
  std::vector<Fault> faults_;
  std::vector<LoggedRequest> requests_;
};

}  // namespace potluck::server
