#include "server/backend/backend_server.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <ranges>
#include <utility>

#include "engine/core/strings.h"
#include "server/backend/backend_controls.h"
#include "server/backend/schema.h"

namespace potluck::server {

using namespace backend;

namespace {

Error StorageError() { return Error::Of(ErrorCode::StorageFailed, "The server could not store the request"); }

// A message larger than this is read where the password work is done: a megabyte of text takes a few tens of
// milliseconds, which another address's request would otherwise wait for.
constexpr size_t kReadAwayBytes = 64 << 10;

constexpr size_t kAccountsLookedOver = 64;  // remembered before the backend looks which it may forget

constexpr size_t kHeaderBytes = 4 << 10;  // where a message's ticket is looked for before it is read

// The ticket of a request not yet read, when it comes among the members ahead of its body, where clients write it, and
// holds no escapes; empty otherwise. It looks at no more than the first few kilobytes, however large the message.
std::string_view TicketAhead(std::string_view text) {
  text = text.substr(0, kHeaderBytes);
  size_t at = 0;
  const auto space = [&] {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  };
  const auto next = [&](char expected) {
    space();
    if (at >= text.size() || text[at] != expected) return false;
    ++at;
    return true;
  };
  const auto plainString = [&]() -> std::optional<std::string_view> {
    space();
    const size_t end = at < text.size() && text[at] == '"' ? text.find_first_of("\"\\", at + 1) : text.npos;
    if (end == text.npos || text[end] != '"') return std::nullopt;
    const std::string_view value = text.substr(at + 1, end - at - 1);
    at = end + 1;
    return value;
  };
  if (!next('{')) return {};
  for (;;) {
    const std::optional<std::string_view> key = plainString();
    if (!key || !next(':')) return {};
    if (*key == "ticket") return plainString().value_or("");
    space();
    if (at < text.size() && text[at] == '"') {
      if (!plainString()) return {};
    } else {
      const size_t end = text.find_first_of(",}{[", at);  // a number, true, false or null; the body ends the header
      if (end == text.npos || text[end] == '{' || text[end] == '[') return {};
      at = end;
    }
    if (!next(',')) return {};
  }
}

// Serves a bulk read from what has been committed, on a thread of its own: it touches nothing of the backend but its
// settings, which do not change.
Reply ReadCommitted(Backend& backend, Database& db, const Request& request, DateTime now, std::string_view from) {
  Call call{backend, now, "", from, db};
  db.BeginRead();
  Outcome<Json> outcome = Serve(call, request);
  const bool failed = !db.failure().empty();
  db.EndRead();
  if (failed) return Reply{request.id, {}, StorageError()};
  if (const Error* refusal = std::get_if<Error>(&outcome)) return Reply{request.id, {}, *refusal};
  return Reply{request.id, std::move(std::get<Json>(outcome)), std::nullopt};
}

}  // namespace

// Reading connections to the backend's file, one for each bulk read being served at once.
class BackendServer::Readers {
 public:
  explicit Readers(std::string path) : path_(std::move(path)) {}

  std::unique_ptr<Database> Take() {
    const std::lock_guard lock(mutex_);
    if (idle_.empty()) return std::make_unique<Database>(path_, Database::Access::Reader);
    std::unique_ptr<Database> db = std::move(idle_.back());
    idle_.pop_back();
    return db;
  }

  void Give(std::unique_ptr<Database> db) {
    const std::lock_guard lock(mutex_);
    idle_.push_back(std::move(db));
  }

 private:
  std::mutex mutex_;
  std::string path_;
  std::vector<std::unique_ptr<Database>> idle_;
};

BackendServer::BackendServer(BackendSettings settings, std::function<DateTime()> utcNow, LogLine log)
    : backend_(std::move(settings)), utcNow_(std::move(utcNow)), log_(std::move(log)) {
  startFailure_ = PrepareSchema(backend_.db, backend_.settings, utcNow_());
  // A seeded server that starts again must not draw the ids that it drew before.
  backend_.secrets.SkipAhead(backend_.db.Int("SELECT max(serial) FROM credentials").value_or(0));
}

void BackendServer::Share(Sharing sharing) {
  sharing_ = std::move(sharing);
  backend_.passwordsAway = static_cast<bool>(sharing_.slowWork);
  // A database in memory has no second connection.
  const std::string& path = backend_.settings.databasePath;
  if (sharing_.slowWork && !path.empty()) readers_ = std::make_shared<Readers>(path);
}

void BackendServer::VerifyToken(const std::string& appId, const std::string& userId, const std::string& token,
                                std::function<void(bool)> done) {
  done(HolderOf(backend_.db, Credential::MultiplayerToken, MultiplayerSecret(appId, token)) == userId);
}

void BackendServer::OnOpen(Connection& connection) { linkOf_[&connection] = ++links_; }

void BackendServer::OnMessage(Connection& connection, std::string_view message) {
  const BackendSettings& settings = backend_.settings;
  if (message.size() > settings.maxMessageBytes) {
    log_("backend: dropped a client for an oversized message");
    return connection.Close();
  }
  const auto [found, isNew] = queues_.try_emplace(connection.address);
  Queue& queue = found->second;
  if (isNew) queue.served = served_;  // neither ahead of the others, nor behind
  if (queue.waiting.size() >= settings.maxWaitingRequests || queue.bytes + message.size() > settings.maxWaitingBytes) {
    log_("backend: dropped a client over its address's share of waiting requests");
    Refuse(connection);
    return ForgetIfIdle(connection.address);
  }
  const auto link = linkOf_.try_emplace(&connection, ++links_).first->second;
  const bool large = message.size() > kReadAwayBytes;
  queue.waiting.push_back(
      {++serials_, link, &connection, connection.address, std::string(message), message.size(), large});
  queue.waiting.back().account = AccountShown(link, large ? TicketAhead(message) : "");
  queue.bytes += message.size();
  if (!std::exchange(queue.inTurn, true)) turns_.push_back(connection.address);
  // With no other request waiting, it keeps none waiting: it is served at once, while the next are being read, until
  // the share of serving between two ticks is spent.
  const bool unspent = !sharing_.clock || servedSinceTick_ < sharing_.servingSeconds;
  if (turns_.size() == 1 && queue.waiting.size() == 1 && unspent) {
    turns_.pop_front();
    TakeTurn(connection.address);
  }
}

// Its first request whose connection is not waiting for work away. What is read of a large message can be many times
// its text, and a bulk read's answer is all an account holds, neither of which its address's share counts: an
// address's next large message is read, and its next bulk read sent away, only once the one before it has been
// served, and its connection's later requests wait with it.
BackendServer::Waiting* BackendServer::NextOf(Queue& queue) {
  const auto unread = [](const Waiting& waiting) { return !waiting.readAway && !waiting.request; };
  const bool largeRead =
      std::ranges::any_of(queue.waiting, [&](const Waiting& waiting) { return waiting.large && !unread(waiting); });
  const bool bulkOut = BulkOut(queue);
  std::set<int64_t> held;  // connections whose large message waits to be read, or whose bulk read to be sent away
  for (Waiting& waiting : queue.waiting) {
    if (awaitingWork_.contains(waiting.link) || held.contains(waiting.link)) continue;
    const bool waitsToBeRead = largeRead && waiting.large && unread(waiting);
    if (!waitsToBeRead && !(bulkOut && WaitsForBulk(waiting))) return &waiting;
    held.insert(waiting.link);
  }
  return nullptr;
}

// Whether it is read in bulk, away from this thread.
bool BackendServer::ReadsInBulk(const Waiting& waiting) const {
  return readers_ && waiting.request && !waiting.interference && IsBulkRead(*waiting.request);
}

// Whether a bulk read of the address is away, or answered and waiting for its turn.
bool BackendServer::BulkOut(const Queue& queue) {
  return std::ranges::any_of(queue.waiting, [](const Waiting& waiting) { return waiting.answeredAway != nullptr; });
}

// A bulk read not yet sent away, for a client still there: it waits while another of its address's is out.
bool BackendServer::WaitsForBulk(const Waiting& waiting) const {
  return waiting.connection && !waiting.answeredAway && ReadsInBulk(waiting);
}

// The account a request not yet read speaks for, as far as is known before it is read: that of the ticket in its
// header, or else that of the latest ticket its connection showed; empty for neither.
std::string BackendServer::AccountShown(int64_t link, std::string_view ticket) {
  if (!ticket.empty()) {
    if (std::optional<std::string> holder = HolderOf(backend_.db, Credential::Ticket, ticket)) return *holder;
  }
  const auto shown = accountOfLink_.find(link);
  return shown == accountOfLink_.end() ? "" : shown->second;
}

// Whose account a request speaks for: that of its ticket once it has been read, and until then the one it shows.
const std::string* BackendServer::AccountOf(const Waiting& waiting) const {
  return waiting.account.empty() ? nullptr : &waiting.account;
}

// How long the address has been served, or the account of its next request, whichever is more: the least goes first,
// so that an address shares its turns among its accounts, and an account its turns among its addresses.
double BackendServer::ServedOf(const std::string& address) {
  Queue& queue = queues_[address];
  const Waiting* next = NextOf(queue);
  const std::string* account = next ? AccountOf(*next) : nullptr;
  const auto served = account ? accountServed_.find(*account) : accountServed_.end();
  return served == accountServed_.end() ? queue.served : std::max(queue.served, served->second);
}

void BackendServer::Charge(Queue& queue, const std::string* account, double seconds) {
  queue.served += seconds;
  if (account) accountServed_.try_emplace(*account, served_).first->second += seconds;
  servedSinceTick_ += seconds;
}

// One request of that address. One just read whose account has had more than another waiting address waits again.
void BackendServer::TakeTurn(const std::string& address) {
  Queue& queue = queues_[address];
  queue.inTurn = false;
  Waiting* const ready = NextOf(queue);
  if (!ready) {
    if (queue.waiting.empty()) queues_.erase(address);
    return;  // it takes its turn again when the work is back, or another request comes
  }

  Connection* connection = ready->connection;
  const int64_t link = ready->link;
  const int64_t serial = ready->serial;
  const double started = sharing_.clock ? sharing_.clock() : 0;
  const bool unread = !ready->request;
  std::optional<Served> served = unread ? Read(*ready) : std::nullopt;
  std::optional<std::string> account;
  if (const std::string* known = AccountOf(*ready)) account = *known;
  const double mine = ServedOf(address);
  // So does a bulk read just read while another of its address's is out.
  const bool waitsAgain =
      unread && !served &&
      ((BulkOut(queue) && WaitsForBulk(*ready)) ||
       std::ranges::any_of(turns_, [&](const std::string& other) { return ServedOf(other) < mine; }));
  if (!served && !waitsAgain) served = ServeWaiting(*ready);
  served_ = queue.served;
  if (sharing_.clock) Charge(queue, account ? &*account : nullptr, sharing_.clock() - started);

  const auto waiting = std::ranges::find(queue.waiting, serial, &Waiting::serial);
  switch (served.value_or(Served::Away)) {
    case Served::Answered: queue.waiting.erase(waiting); break;
    case Served::Away:
      if (!waitsAgain) awaitingWork_.insert(link);
      break;
    case Served::Malformed:
      log_("backend: dropped a client for a malformed message");
      if (connection) {
        Refuse(*connection);
      } else {
        queue.waiting.erase(waiting);
      }
      break;
  }
  if (queue.waiting.empty()) {
    queues_.erase(address);
  } else if (!std::exchange(queue.inTurn, true)) {
    turns_.push_back(address);
  }
}

// Reads the request, here or away: Away while it is being read, Malformed when it cannot be, and nothing once it has
// been, and then its account is known.
std::optional<BackendServer::Served> BackendServer::Read(Waiting& waiting) {
  if (sharing_.slowWork && !waiting.readAway && waiting.large) {
    waiting.readAway = std::make_shared<std::optional<Request>>();
    const std::string* account = AccountOf(waiting);
    sharing_.slowWork(
        waiting.address, account ? *account : "",
        [read = waiting.readAway, text = std::exchange(waiting.message, {})] { *read = FromJsonText<Request>(text); },
        [this, address = waiting.address, serial = waiting.serial] { Resume(address, serial); });
    return Served::Away;
  }
  queues_[waiting.address].bytes -= std::exchange(waiting.messageBytes, 0);
  waiting.request = waiting.readAway ? std::move(*waiting.readAway) : FromJsonText<Request>(waiting.message);
  waiting.message = {};
  waiting.readAway.reset();
  if (!waiting.request) return Served::Malformed;
  if (!waiting.request->ticket.empty()) {
    waiting.account = HolderOf(backend_.db, Credential::Ticket, waiting.request->ticket).value_or("");
    if (waiting.connection && !waiting.account.empty()) accountOfLink_[waiting.link] = waiting.account;
  } else {
    waiting.account.clear();
  }
  if (controls_) {
    const BackendControls::Interference interference = controls_->Intercept(*waiting.request);
    waiting.interference = interference.reply;
    waiting.delay = interference.delay;
  }
  return std::nullopt;
}

BackendServer::Served BackendServer::ServeWaiting(Waiting& waiting) {
  const std::string& address = waiting.address;
  std::optional<Reply> reply = waiting.interference;
  if (ReadsInBulk(waiting)) {
    if (!waiting.connection) return Served::Answered;  // nobody to read it for
    if (!waiting.answeredAway) {
      ReadAway(waiting);
      return Served::Away;
    }
    // Read from what was stored, whatever becomes of this tick's commit.
    held_.push_back(
        {waiting.connection, waiting.request->id, std::move(**waiting.answeredAway), now_ + waiting.delay, true});
    return Served::Answered;
  }
  if (!reply) reply = Answer(*waiting.request, address, waiting.work);
  if (!reply) {
    sharing_.slowWork(
        address, waiting.account, [work = waiting.work, &secrets = backend_.secrets] { work->Do(secrets); },
        [this, address, serial = waiting.serial] { Resume(address, serial); });
    return Served::Away;
  }
  if (waiting.connection) held_.push_back({waiting.connection, reply->id, ToJsonText(*reply), now_ + waiting.delay});
  return Served::Answered;
}

// Sent away after the commit, so that it sees every write served before it; its connection's later requests wait for
// it.
void BackendServer::ReadAway(Waiting& waiting) {
  waiting.answeredAway = std::make_shared<std::optional<std::string>>();
  afterCommit_.push_back([this, answer = waiting.answeredAway, request = *waiting.request, address = waiting.address,
                          account = waiting.account, serial = waiting.serial, now = utcNow_()] {
    sharing_.slowWork(
        address, account,
        [answer, request, address, now, readers = readers_, &backend = backend_] {
          std::unique_ptr<Database> db = readers->Take();
          *answer = ToJsonText(ReadCommitted(backend, *db, request, now, address));
          readers->Give(std::move(db));
        },
        [this, address, serial] { Resume(address, serial); });
  });
}

// The request whose work is back is served again at its address's next turn, ahead of the others.
void BackendServer::Resume(const std::string& address, int64_t serial) {
  const auto queue = queues_.find(address);
  if (queue == queues_.end()) return;
  const auto found = std::ranges::find(queue->second.waiting, serial, &Waiting::serial);
  if (found == queue->second.waiting.end()) return;  // refused meanwhile
  awaitingWork_.erase(found->link);
  if (!std::exchange(queue->second.inTurn, true)) turns_.push_front(address);
}

void BackendServer::Refuse(Connection& connection) {
  const auto queue = queues_.find(connection.address);
  if (queue != queues_.end()) {
    std::erase_if(queue->second.waiting, [&](const Waiting& waiting) {
      if (waiting.connection != &connection) return false;
      queue->second.bytes -= waiting.messageBytes;
      return true;
    });
    // What waited behind them, such as another large message to be read, takes its turn.
    if (!queue->second.waiting.empty() && !std::exchange(queue->second.inTurn, true)) {
      turns_.push_back(connection.address);
    }
  }
  awaitingWork_.erase(linkOf_[&connection]);
  connection.Close();
}

void BackendServer::ForgetIfIdle(const std::string& address) {
  const auto queue = queues_.find(address);
  if (queue != queues_.end() && queue->second.waiting.empty() && !queue->second.inTurn) queues_.erase(queue);
}

std::optional<Reply> BackendServer::Answer(const Request& request, std::string_view from,
                                           std::shared_ptr<PasswordWork>& work) {
  Call call{backend_, utcNow_(), "", from};
  call.work = std::move(work);
  call.db.BeginStep();
  Outcome<Json> outcome = Serve(call, request);
  work = std::move(call.work);
  if (work && !work->done) {
    call.db.UndoStep();
    return std::nullopt;
  }

  const Error* refusal = std::get_if<Error>(&outcome);
  if (refusal && call.db.failure().empty()) {
    call.db.UndoStep();
    return Reply{request.id, {}, *refusal};
  }
  if (!call.db.KeepStep()) {
    log_("backend: storage failed: " + call.db.failure());
    return Reply{request.id, {}, StorageError()};
  }

  if (request.operation.starts_with("Login")) log_(Format("backend: {} signed in", call.player));
  if (request.operation == ExecuteFunction::kName && request.body["eventStream"].AsBool()) {
    log_(Format("backend: {} ran {}", call.player, request.body["function"].AsString()));
  }
  return Reply{request.id, std::move(std::get<Json>(outcome)), std::nullopt};
}

void BackendServer::OnClose(Connection& connection) {
  if (const auto queue = queues_.find(connection.address); queue != queues_.end()) {
    for (Waiting& waiting : queue->second.waiting) {
      if (waiting.connection == &connection) waiting.connection = nullptr;
    }
  }
  if (const auto link = linkOf_.find(&connection); link != linkOf_.end()) {
    accountOfLink_.erase(link->second);
    linkOf_.erase(link);
  }
  std::erase_if(held_, [&](const HeldReply& held) { return held.connection == &connection; });
}

void BackendServer::Tick(double now) {
  now_ = now;
  // With a clock, serving stops for a commit and the replies after its share of the tick; without one, once all is
  // served.
  const double until = sharing_.clock ? sharing_.clock() + sharing_.servingSeconds : 0;
  for (bool first = true; !turns_.empty() && (first || !sharing_.clock || sharing_.clock() < until); first = false) {
    const auto next = std::ranges::min_element(turns_, {}, [&](const std::string& address) {
      return ServedOf(address);  // the first of those equal: without a clock, all are
    });
    const std::string address = std::move(*next);
    turns_.erase(next);
    TakeTurn(address);
  }

  Commit();
  servedSinceTick_ = 0;
  for (const auto& send : std::exchange(afterCommit_, {})) send();
  ForgetAccounts();
  for (const HeldReply& held : held_) {
    if (held.due <= now) held.connection->Send(held.text);
  }
  std::erase_if(held_, [&](const HeldReply& held) { return held.due <= now; });
}

// An account matters while it may be ahead of an address that waits: with none waiting, none is, and one no further
// ahead than the least served of them is as one never served. Looked over only as often as the accounts double.
void BackendServer::ForgetAccounts() {
  if (queues_.empty()) return accountServed_.clear();
  if (accountServed_.size() < accountsLookedOver_) return;
  const double least = std::ranges::min(queues_ | std::views::values, {}, &Queue::served).served;
  std::erase_if(accountServed_, [&](const auto& entry) { return entry.second <= least; });
  accountsLookedOver_ = std::max<size_t>(kAccountsLookedOver, 2 * accountServed_.size());
}

void BackendServer::Commit() {
  const bool stored = backend_.db.Commit();
  if (!stored) log_("backend: commit failed: " + backend_.db.failure());
  for (HeldReply& held : held_) {
    if (!std::exchange(held.committed, true) && !stored) held.text = ToJsonText(Reply{held.id, {}, StorageError()});
  }
}

}  // namespace potluck::server
