#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "server/backend/call.h"
#include "server/connection.h"

namespace potluck::server {

class BackendControls;

// The game backend: accounts, their data and items, leaderboards and title data. It knows no sockets and no clock.
// Requests are served as they come; `Tick` commits them together and only then sends their replies, so whatever has
// been answered is on disk. It blocks on the disk and on password hashing: a real server gives it a thread of its own.
class BackendServer : public Endpoint {
 public:
  BackendServer(BackendSettings settings, std::function<DateTime()> utcNow, LogLine log);

  // Why the database cannot be used; empty when it can.
  const std::string& startFailure() const { return startFailure_; }

  // Between this service and the rooms.
  void VerifyToken(const std::string& appId, const std::string& userId, const std::string& token,
                   std::function<void(bool valid)> done);
  void SetRosterQuery(RosterQuery query) { backend_.findRoster = std::move(query); }

  void OnOpen(Connection&) override {}
  void OnMessage(Connection& connection, std::string_view message) override;
  void OnClose(Connection& connection) override;
  void Tick(double now) override;

 private:
  friend class BackendControls;

  struct HeldReply {
    Connection* connection;
    backend::Reply reply;
    double due = 0;
    bool committed = false;
  };

  backend::Reply Answer(const backend::Request& request, std::string_view from = {});  // from the client's address
  void Commit();

  Backend backend_;
  std::function<DateTime()> utcNow_;
  LogLine log_;
  std::string startFailure_;
  double now_ = 0;
  std::vector<HeldReply> held_;
  BackendControls* controls_ = nullptr;  // only in tests and simulations
};

}  // namespace potluck::server
