#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "server/backend/call.h"
#include "server/connection.h"

namespace potluck::server {

class BackendControls;

// The game backend: accounts, their data and items, leaderboards and title data. It knows no sockets and no clock.
// Requests wait in a queue for each network address, and the addresses take turns, a request each, the one that has
// been served for the least time first, counting the time of its next request's account as well, so that no client's
// pile of work holds up another's, whether it comes from one address or from many. `Tick` serves them,
// commits what they wrote together and only then sends their replies, so whatever has been answered is on disk. It
// blocks on the disk: a real server gives it a thread of its own, and shares its work with `Share`: then the reads
// that answer with all an account holds are served away from that thread, each by a connection of its own that reads
// what has been committed, one at a time for an address.
class BackendServer : public Endpoint {
 public:
  BackendServer(BackendSettings settings, std::function<DateTime()> utcNow, LogLine log);

  // How a real server shares its backend's work. Without it, as in simulations, a tick serves every request that has
  // come, and passwords are hashed on the serving thread.
  struct Sharing {
    // Runs `work` away from the serving thread, fairly among clients and their accounts, and then has `done` called on
    // it: password hashing, the reading of large messages, and bulk reads. The account is empty where none is known.
    std::function<void(const std::string& client, const std::string& account, std::function<void()> work,
                       std::function<void()> done)>
        slowWork;
    std::function<double()> clock;  // steady seconds
    double servingSeconds = 0.01;   // of a tick, before it commits and answers
  };
  void Share(Sharing sharing);

  // Why the database cannot be used; empty when it can.
  const std::string& startFailure() const { return startFailure_; }

  // Between this service and the rooms.
  void VerifyToken(const std::string& appId, const std::string& userId, const std::string& token,
                   std::function<void(bool valid)> done);
  void SetRosterQuery(RosterQuery query) { backend_.findRoster = std::move(query); }

  void OnOpen(Connection& connection) override;
  void OnMessage(Connection& connection, std::string_view message) override;
  void OnClose(Connection& connection) override;
  void Tick(double now) override;

 private:
  friend class BackendControls;
  class Readers;

  // A request that has come and not been answered yet. One whose client has gone is still served: the client may have
  // asked for a write on its way out.
  struct Waiting {
    int64_t serial = 0;
    int64_t link = 0;                  // which connection's, for their order
    Connection* connection = nullptr;  // null once it has gone
    std::string address;
    std::string message;  // until it is read
    size_t messageBytes = 0;
    bool large = false;  // read away from this thread; its address has one such read at a time
    std::optional<backend::Request> request;
    std::shared_ptr<std::optional<backend::Request>> readAway;  // a large message, read away from this thread
    std::optional<backend::Reply> interference;                 // from the controls
    double delay = 0;
    std::shared_ptr<PasswordWork> work;                        // away, when not done
    std::shared_ptr<std::optional<std::string>> answeredAway;  // a bulk read's reply, once it is back
    std::string account;  // of its ticket, once read; until then the one its header or its connection shows
  };
  // The requests from one network address.
  struct Queue {
    std::deque<Waiting> waiting;
    size_t bytes = 0;     // of the messages not yet read
    bool inTurn = false;  // listed in `turns_`
    double served = 0;    // seconds of serving, counted from when the others had had as much
  };
  enum class Served { Answered, Away, Malformed };
  struct HeldReply {
    Connection* connection;
    int64_t id;
    std::string text;
    double due = 0;
    bool committed = false;
  };

  Waiting* NextOf(Queue& queue);
  bool ReadsInBulk(const Waiting& waiting) const;
  static bool BulkOut(const Queue& queue);
  bool WaitsForBulk(const Waiting& waiting) const;
  std::string AccountShown(int64_t link, std::string_view ticket);
  const std::string* AccountOf(const Waiting& waiting) const;
  double ServedOf(const std::string& address);
  void Charge(Queue& queue, const std::string* account, double seconds);
  void TakeTurn(const std::string& address);
  std::optional<Served> Read(Waiting& waiting);
  Served ServeWaiting(Waiting& waiting);
  void ReadAway(Waiting& waiting);
  void Resume(const std::string& address, int64_t serial);
  void Refuse(Connection& connection);  // its requests that wait, and the connection
  void ForgetIfIdle(const std::string& address);
  std::optional<backend::Reply> Answer(const backend::Request& request, std::string_view from,
                                       std::shared_ptr<PasswordWork>& work);
  void ForgetAccounts();
  void Commit();

  Backend backend_;
  std::function<DateTime()> utcNow_;
  LogLine log_;
  std::string startFailure_;
  Sharing sharing_;
  double now_ = 0;
  int64_t serials_ = 0;
  double served_ = 0;                    // as `Queue::served`, of the address served last
  double servedSinceTick_ = 0;           // seconds
  std::map<std::string, Queue> queues_;  // by address
  std::deque<std::string> turns_;        // the addresses that have a request ready, in the order of their turns
  int64_t links_ = 0;
  std::map<Connection*, int64_t> linkOf_;         // of the connections open
  std::map<int64_t, std::string> accountOfLink_;  // of the latest ticket each open connection showed
  std::map<std::string, double> accountServed_;   // as `Queue::served`, of the accounts served lately
  size_t accountsLookedOver_ = 64;                // how many, before they are looked over again
  std::set<int64_t> awaitingWork_;                // a connection's later requests wait for the one whose work is away
  std::vector<HeldReply> held_;
  std::shared_ptr<Readers> readers_;                // where bulk reads are served away
  std::vector<std::function<void()>> afterCommit_;  // bulk reads, sent away once all served before them is stored
  BackendControls* controls_ = nullptr;             // only in tests and simulations
};

}  // namespace potluck::server
