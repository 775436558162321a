// What one hostile client can cost the backend's other players, against the real server program: its work must not
// hold up another address's login, save or room join, and what it stores is bounded. The hostile client speaks from
// 127.0.0.1 on many sockets at once, or from many addresses at once signed in to one account, the honest player from
// 127.0.0.2.
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <atomic>
#include <cstdlib>
#include <deque>

#include "server/hostile_clients.h"

namespace potluck {
namespace {

using namespace std::chrono_literals;

constexpr char kHostile[] = "127.0.0.1";
constexpr char kHonest[] = "127.0.0.2";

// The server's resident memory, in megabytes.
double ResidentMegabytes(pid_t process) {
  for (const std::string& line : Split(ReadWholeFile(Format("/proc/{}/status", process)).value_or(""), '\n')) {
    if (line.starts_with("VmRSS:")) return ParseInt(Trim(line.substr(6, line.size() - 6 - 3))).value_or(0) / 1024.0;
  }
  return 0;
}

// The first column of the first row of a query on the server's database, read beside the running server.
int64_t AskDatabase(const std::filesystem::path& folder, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_stmt* statement = nullptr;
  int64_t value = -1;
  if (sqlite3_open_v2((folder / "data/backend.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
    value = sqlite3_column_int64(statement, 0);
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return value;
}

// What the backend has on its disk, log included.
std::uintmax_t DiskBytes(const std::filesystem::path& folder) {
  std::uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder / "data")) {
    if (file.path().filename().string().starts_with("backend.sqlite")) bytes += file.file_size();
  }
  return bytes;
}

// One attack: every socket asks its step again as soon as it has its answer, all on their way at once.
struct Attack {
  std::string name;
  int sockets;
  std::function<void(Client& socket)> prepare;  // once for each socket, before the attack
  std::function<void(Client& socket, int round)> step;
  std::function<void()> afterwards;  // checks what the attack left
  int addresses = 1;                 // the sockets are spread over as many addresses of 127.0.1.x
};

// The attack's sockets, asking from threads of their own until told to stop.
class Attacker {
 public:
  static constexpr int kThreads = 8;

  Attacker(const Attack& attack, int port) {
    for (int t = 0; t < kThreads; ++t) {
      threads_.emplace_back([this, &attack, port, t] {
        boost::asio::io_context context;
        std::deque<Client> sockets;
        for (int s = t; s < attack.sockets; s += kThreads) {
          const std::string from = attack.addresses == 1 ? kHostile : Format("127.0.1.{}", s % attack.addresses + 1);
          sockets.emplace_back(context, from, port);
          if (attack.prepare) attack.prepare(sockets.back());
        }
        ++ready_;
        for (int round = 0; !stop_ && round < 100'000; ++round) {
          for (Client& socket : sockets) {
            if (socket.open()) attack.step(socket, round);
          }
          for (Client& socket : sockets) {
            if (socket.open()) socket.ReceiveText();
          }
          if (std::ranges::none_of(sockets, &Client::open)) break;  // the server closed them all
        }
      });
    }
    Eventually([this] { return ready_ == kThreads; }, 120);
  }

  ~Attacker() {
    stop_ = true;
    for (std::thread& thread : threads_) thread.join();
  }

 private:
  std::atomic<bool> stop_ = false;
  std::atomic<int> ready_ = 0;
  std::vector<std::thread> threads_;
};

// Sends the same request again, its text made once for each socket: a hostile client is elsewhere, and making a large
// text again each time would only take this machine's time from the server under test.
template <class Operation>
void SendSame(Client& socket, const Operation& operation) {
  thread_local std::map<const Client*, std::string> texts;  // the attacker's sockets are each on one thread
  std::string& text = texts[&socket];
  if (text.empty()) {
    text = ToJsonText(
        backend::Request{1, backend::kDefaultTitleId, socket.ticket, Operation::kName, ToJson(operation), ""});
  }
  socket.SendText(text);
}

// What the honest player waits for, in seconds.
struct Waits {
  double login = 0;  // with an e-mail address and a password
  double save = 0;
  double join = 0;  // saying hello to the rooms, which check the player's token with the backend
};

class HonestPlayer {
 public:
  HonestPlayer(boost::asio::io_context& context, int port) : context_(context), port_(port) {
    Phone().LogIn("honest");
    Phone().ErrorOf(backend::AddUsernamePassword{"honest", "honest@example.org", "secret"});
  }

  // The median of a few tries of each.
  Waits Measure() {
    std::vector<double> logins, saves, joins;
    for (int i = 0; i < 5; ++i) {
      double started = SteadySeconds();
      Client again(context_, kHonest, port_);
      EXPECT_TRUE(again.TakeLogin(again.Ask(backend::LoginWithEmail{"honest@example.org", "secret"})));
      logins.push_back(SteadySeconds() - started);

      started = SteadySeconds();
      EXPECT_EQ(Phone().ErrorOf(backend::UpdateUserData{Json::Object({{"Save", std::string(1000, 'x')}})},
                                Format("save{}", ++saves_)),
                "");
      saves.push_back(SteadySeconds() - started);

      backend::TokenResult token;
      const auto reply = Phone().Ask(backend::GetMultiplayerToken{RoomsClient::kAppId});
      if (reply) FromJson(reply->body, token);
      started = SteadySeconds();
      RoomsClient rooms(context_, kHonest, port_);
      EXPECT_TRUE(rooms.Hello(phone_->player, token.token));
      joins.push_back(SteadySeconds() - started);
    }
    const auto median = [](std::vector<double>& times) {
      std::ranges::sort(times);
      return times[times.size() / 2];
    };
    return {median(logins), median(saves), median(joins)};
  }

 private:
  // The phone's link, left for a new one before a request once it has been quiet for half of what the server allows,
  // as the game's client does: the server closes a link that says nothing for long, and an attack on a busy machine
  // stretches the time between two measures.
  Client& Phone() {
    const double now = SteadySeconds();
    if (!phone_ || now - lastAsked_ > backend::kLongestQuietLink / 2) {
      std::string ticket = phone_ ? phone_->ticket : "", player = phone_ ? phone_->player : "";
      phone_.emplace(context_, kHonest, port_);
      phone_->ticket = std::move(ticket);
      phone_->player = std::move(player);
    }
    lastAsked_ = now;
    return *phone_;
  }

  boost::asio::io_context& context_;
  int port_;
  std::optional<Client> phone_;
  double lastAsked_ = 0;
  int saves_ = 0;
};

struct HostileBackendClient : testing::Test {
  ScratchFolder folder;
  boost::asio::io_context context;
  std::optional<RealServer> server;
};

// Each attack runs for a few seconds while the honest player plays from another address. Before the backend shared
// its work among its clients, each of these held up an honest login or save for seconds.
TEST_F(HostileBackendClient, HoldsUpNoOtherAddress) {
  server.emplace(folder.path);
  const int port = server->address.port;
  HonestPlayer honest(context, port);

  std::vector<std::string> distinctIds;
  for (int i = 0; i < 90'000; ++i) distinctIds.push_back(Format("X{}", i));
  const backend::ExecuteFunction distinctGrant{backend::GrantItems::kName,
                                               ToJson(backend::GrantItems{"Main", distinctIds})};
  // Refused before a query for each of its ids: it costs no more than a grant of as many copies of one item.
  Client probe(context, kHostile, port);
  ASSERT_TRUE(probe.LogIn("probe"));
  const auto quickest = [&](const backend::ExecuteFunction& grant) {
    double seconds = 1e9;
    for (int i = 0; i < 3; ++i) {
      const double asked = SteadySeconds();
      EXPECT_TRUE(probe.Ask(grant));
      seconds = std::min(seconds, SteadySeconds() - asked);
    }
    return seconds;
  };
  const double sameSeconds = quickest(backend::ExecuteFunction{
      backend::GrantItems::kName, ToJson(backend::GrantItems{"Main", std::vector<std::string>(90'000, "CP1")})});
  const double distinctSeconds = quickest(distinctGrant);
  std::printf("a grant of 90,000 copies of one item: %.3f s, of 90,000 distinct ids: %.3f s\n", sameSeconds,
              distinctSeconds);
  EXPECT_LT(distinctSeconds, 2 * sameSeconds);

  const auto logInAs = [](std::string device) { return [device](Client& socket) { socket.LogIn(device); }; };

  // The hoarder's 10,000 items, for it to read again and again.
  Client hoarder(context, kHostile, port);
  ASSERT_TRUE(hoarder.LogIn("hoarder"));
  ASSERT_EQ(
      hoarder.ErrorOf(backend::ExecuteFunction{
          backend::GrantItems::kName, ToJson(backend::GrantItems{"Main", std::vector<std::string>(10'000, "SC1")})}),
      "");

  // And the reader's 2 MB of user data.
  Client reader(context, kHostile, port);
  ASSERT_TRUE(reader.LogIn("hostile"));
  const std::string megabyte(1'000'000, 'x');
  for (const char* key : {"A", "B"})
    ASSERT_EQ(reader.ErrorOf(backend::UpdateUserData{Json::Object({{key, megabyte}})}), "");

  const Attack attacks[] = {
      {"e-mail logins for addresses without an account", 16, nullptr,
       [](Client& socket, int round) {
         socket.Send(backend::LoginWithEmail{Format("nobody{}@example.org", round), "guess"});
       }},
      {"setting its own password again and again", 16, logInAs("setter"),
       [](Client& socket, int round) {
         socket.Send(backend::AddUsernamePassword{"setter", "setter@example.org", Format("password{}", round)});
       }},
      {"grants of 90,000 distinct ids", 16, logInAs("granter"),
       [&](Client& socket, int) { SendSame(socket, distinctGrant); }},
      {"reading its own 10,000 items over 128 sockets", 128, logInAs("hoarder"),
       [](Client& socket, int) { socket.Send(backend::GetInventory{}); }},
      {"reading its own 2 MB of user data, each read under an id of its own", 16, logInAs("hostile"),
       [](Client& socket, int round) { socket.Send(backend::GetUserData{}, Format("read{}", round)); }},
      {"making new accounts", 16, nullptr,
       [](Client& socket, int) {
         static std::atomic<int> made = 0;
         socket.Send(backend::LoginWithDevice{{Format("new{}", ++made), "model", "system"}});
       }},
      // One account from many addresses takes the turns of one client, however many addresses it asks from.
      {"reading one account's 10,000 items over 128 sockets of 32 addresses", 128, logInAs("hoarder"),
       [](Client& socket, int) { socket.Send(backend::GetInventory{}); }, nullptr, 32},
      {"reading one account's 2 MB of user data from 32 addresses", 32, logInAs("hostile"),
       [](Client& socket, int) { socket.Send(backend::GetUserData{}); }, nullptr, 32},
      {"setting one account's password from 32 addresses", 32, logInAs("setter"),
       [](Client& socket, int round) {
         socket.Send(backend::AddUsernamePassword{"setter", "setter@example.org", Format("password{}", round)});
       },
       nullptr, 32},
      {"grants of 90,000 distinct ids to one account from 32 addresses", 32, logInAs("granter"),
       [&](Client& socket, int) { SendSame(socket, distinctGrant); }, nullptr, 32},
  };
  for (const Attack& attack : attacks) {
    SCOPED_TRACE(attack.name);
    // The same waits just before, on the machine as it is now: what other work on it costs changes over the run.
    const Waits quiet = honest.Measure();
    Waits waits;
    double memory = 0;
    {
      const Attacker attacker(attack, port);
      std::this_thread::sleep_for(500ms);
      waits = honest.Measure();
      memory = ResidentMegabytes(server->id());
    }
    std::printf("%s: login %.3f s, save %.3f s, join %.3f s (quiet %.3f, %.3f, %.3f s), server %.0f MB\n",
                attack.name.c_str(), waits.login, waits.save, waits.join, quiet.login, quiet.save, quiet.join, memory);
    // On a quiet machine (POTLUCK_QUIET_MACHINE=1) the bound is a tenth of a second, and as much again for other work:
    // a login's own password check, a tenth of a second of a processor, takes twice that when the processors are
    // shared. A machine busy with other work stretches every wait by what that work takes, so there the bound is what
    // an attack that holds up the others costs them: seconds (an honest login took 3.7 to 4.1 s, against 0.2 s, while
    // the attacks held the backend's thread; 3.5 s while one account set its password from 32 addresses, with turns
    // given by address alone).
    if (!kMeasuredAsShipped) continue;
    const double bound = std::getenv("POTLUCK_QUIET_MACHINE") ? 0.2 : 2;
    EXPECT_LT(waits.login - quiet.login, bound);
    EXPECT_LT(waits.save - quiet.save, bound);
    EXPECT_LT(waits.join - quiet.join, bound);
    EXPECT_LT(memory, 1024);
  }
}

// Reads that answer with all an account holds are served away from the backend's thread, from what has been stored:
// a read asked right behind a write, on the same connection without waiting for its answer or on another after it,
// still sees that write.
TEST_F(HostileBackendClient, AReadServedAwaySeesTheWritesBeforeIt) {
  server.emplace(folder.path);
  const int port = server->address.port;
  Client phone(context, kHonest, port), other(context, kHonest, port);
  ASSERT_TRUE(phone.LogIn("writer"));
  other.ticket = phone.ticket;
  const std::string big(100'000, 'x');  // read away, as a large message is
  for (int i = 0; i < 20; ++i) {
    const std::string value = Format("{}", i);
    ASSERT_TRUE(phone.Send(backend::UpdateUserData{Json::Object({{"Save", value}, {"Big", big}})}));
    ASSERT_TRUE(phone.Send(backend::GetUserData{}));
    ASSERT_TRUE(phone.Send(
        backend::ExecuteFunction{backend::GrantItems::kName, ToJson(backend::GrantItems{"Main", {Format("I{}", i)}})}));
    ASSERT_TRUE(phone.Send(backend::GetInventory{}));
    std::vector<backend::Reply> replies;
    for (int k = 0; k < 4; ++k) {
      const auto reply = phone.Receive();
      ASSERT_TRUE(reply && !reply->error);
      replies.push_back(*reply);
    }
    backend::UserDataResult data;
    ASSERT_TRUE(FromJson(replies[1].body, data));
    EXPECT_EQ(data.data["Save"].Value, value);
    backend::InventoryResult inventory;
    ASSERT_TRUE(FromJson(replies[3].body, inventory));
    EXPECT_EQ(std::ssize(inventory.items), i + 1);

    const auto again = other.Ask(backend::GetUserData{});
    ASSERT_TRUE(again && !again->error && FromJson(again->body, data));
    EXPECT_EQ(data.data["Save"].Value, value);
  }
}

// Answers are kept for repeats only for writes, and only so many bytes of them for each account; and one address makes
// only so many accounts.
TEST_F(HostileBackendClient, FillsNoDisk) {
  server.emplace(folder.path);
  const int port = server->address.port;
  Client hostile(context, kHostile, port);
  ASSERT_TRUE(hostile.LogIn("hostile"));
  const std::string megabyte(1'000'000, 'x');
  ASSERT_EQ(hostile.ErrorOf(backend::UpdateUserData{Json::Object({{"A", megabyte}})}), "");
  ASSERT_EQ(hostile.ErrorOf(backend::UpdateUserData{Json::Object({{"B", megabyte}})}), "");

  // Reads of its 2 MB of user data, each under an id of its own.
  const std::uintmax_t before = DiskBytes(folder.path);
  for (int i = 0; i < 50; ++i) ASSERT_EQ(hostile.ErrorOf(backend::GetUserData{}, Format("read{}", i)), "");
  EXPECT_LT(DiskBytes(folder.path) - before, 4u << 20);

  // Writes with large answers: each grant of 40 distinct items answers with 40 instances.
  std::optional<backend::Reply> last;
  for (int i = 0; i < 200; ++i) {
    std::vector<std::string> ids;
    for (int k = 0; k < 40; ++k) ids.push_back(Format("G{}_{}", i, k));
    last = hostile.Ask(backend::ExecuteFunction{backend::GrantItems::kName, ToJson(backend::GrantItems{"Main", ids})},
                       Format("grant{}", i));
    ASSERT_TRUE(last && !last->error);
  }
  EXPECT_LE(AskDatabase(folder.path, "SELECT sum(length(answer)) FROM done_requests"), 128 << 10);
  // The latest is still answered as it was, and grants nothing more.
  std::vector<std::string> ids;
  for (int k = 0; k < 40; ++k) ids.push_back(Format("G199_{}", k));
  const auto repeat = hostile.Ask(
      backend::ExecuteFunction{backend::GrantItems::kName, ToJson(backend::GrantItems{"Main", ids})}, "grant199");
  ASSERT_TRUE(repeat && !repeat->error);
  EXPECT_EQ(repeat->body.Dump(), last->body.Dump());
  EXPECT_EQ(AskDatabase(folder.path, "SELECT count(*) FROM items"), 8000);

  // New accounts, as fast as one address can ask for them.
  const int64_t accountsBefore = AskDatabase(folder.path, "SELECT count(*) FROM accounts");
  int made = 0;
  for (int i = 0; i < 2'000; ++i) made += Client(context, kHostile, port).LogIn(Format("new{}", i));
  EXPECT_LE(made, 40);
  EXPECT_LE(AskDatabase(folder.path, "SELECT count(*) FROM accounts") - accountsBefore, 40);
  // Another address still makes its own, and an existing account still signs in.
  EXPECT_TRUE(Client(context, kHonest, port).LogIn("newcomer"));
  EXPECT_TRUE(Client(context, kHostile, port).LogIn("hostile"));
}

}  // namespace
}  // namespace potluck
