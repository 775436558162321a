// What one hostile client can do to the others through the server's sockets and its backend, against the real server
// program. The honest player comes from an address of its own, as a phone on another network would.
#include <gmock/gmock.h>

#include <time.h>

#include <boost/asio/write.hpp>
#include <deque>

#include "server/hostile_clients.h"
#include "server/web/web_server.h"

namespace potluck {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;

// What this process's threads have spent of the processors, the server's among them when it runs here.
double ProcessorSeconds() {
  timespec spent{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
  return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) / 1e9;
}

struct HostileClient : testing::Test {
  ScratchFolder folder;
  asio::io_context context;
  std::optional<RealServer> server;
};

// On a server that may open no more than 400 files, idle backend sockets from one address would take them all.
TEST_F(HostileClient, CannotTakeEverySocketOfTheServer) {
  const double started = SteadySeconds();
  server.emplace(folder.path, 0, std::vector<std::string>{}, std::vector<std::string>{"prlimit", "--nofile=400", "--"});
  std::deque<Client> hoarded;
  for (int i = 0; i < 500; ++i) hoarded.emplace_back(context, "127.0.0.1", server->address.port);
  const auto stayed = std::ranges::count_if(hoarded, [](Client& each) { return each.open() && !each.WasClosed(0.01); });
  EXPECT_LT(stayed, 300);

  // Another player gets in at once, not only once the server drops links that have been silent for minutes.
  Client honest(context, "127.0.0.2", server->address.port);
  ASSERT_TRUE(honest.open() && honest.LogIn("honest"));
  EXPECT_LT(SteadySeconds() - started, 30);
  EXPECT_LT(honest.SecondsForTheTime(), kUsualSeconds);

  // A place comes free when its holder goes.
  hoarded.pop_front();
  EXPECT_TRUE(Eventually([&] { return Client(context, "127.0.0.1", server->address.port).LogIn("again"); }, 5));
}

TEST_F(HostileClient, CannotHoldUpTheBackendWithOneHugeGrant) {
  server.emplace(folder.path);
  std::deque<Client> hostile;
  for (int i = 0; i < 8; ++i) {
    hostile.emplace_back(context, "127.0.0.1", server->address.port);
    ASSERT_TRUE(hostile.back().LogIn(Format("hostile{}", i)));
  }
  Client honest(context, "127.0.0.2", server->address.port);
  ASSERT_TRUE(honest.LogIn("honest"));

  // What the backend has written to its disk: rows that a transaction holds in hand go to the log once they outgrow
  // the database's cache, even if they are never committed.
  const auto written = [&] {
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.path / "data")) {
      if (file.path().filename().string().starts_with("backend.sqlite")) bytes += file.file_size();
    }
    return bytes;
  };
  const std::uintmax_t before = written();

  // Single-use items, each a row of its own; as many as a megabyte can carry. All are on their way before the honest
  // player asks, so the server reads them first.
  const backend::ExecuteFunction huge{backend::GrantItems::kName,
                                      ToJson(backend::GrantItems{"Main", std::vector<std::string>(140'000, "SC1")})};
  for (Client& each : hostile) ASSERT_TRUE(each.Send(huge));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_LT(honest.SecondsForTheTime(), kUsualSeconds);  // the disk below shows whether the rows were written
  for (Client& each : hostile) {
    const std::optional<backend::Reply> refusal = each.Receive();
    ASSERT_TRUE(refusal && refusal->error);
    EXPECT_EQ(refusal->error->name, "InvalidParams");
    EXPECT_EQ(refusal->error->message, "The inventory would be too large");
  }
  // Refused before its rows are made: however fast the machine, the grant cost no more than reading it.
  EXPECT_LT(written() - before, 1u << 20);

  const std::optional<backend::Reply> inventory = hostile[0].Ask(backend::GetInventory{});
  ASSERT_TRUE(inventory && !inventory->error);
  EXPECT_THAT(inventory->body.Dump(), testing::Not(testing::HasSubstr("SC1")));
}

// A guesser whose lock holds hears what any wrong guess hears, after as much work: neither the answer nor its time
// tells whether an e-mail address has an account here, nor that guessing is locked. The server is this process's, on a
// clock that moves only when told, so that the lock holds however long a busy machine takes over each answer; and the
// work of each answer is this process's processor time, which the machine's load does not stretch as it does the
// time on the wall.
TEST_F(HostileClient, CannotTellWhoHasAnAccountNorLockItsOwnerOut) {
  std::atomic<int64_t> nowMilliseconds = server::SystemUtcNow().unixMilliseconds();
  const server::WebServer served({.port = 0, .utcNow = [&] { return DateTime::FromUnixMilliseconds(nowMilliseconds); }},
                                 [](std::string_view) {});
  ASSERT_EQ(served.startFailure(), "");
  const auto wait = [&](double seconds) { nowMilliseconds += static_cast<int64_t>(seconds * 1000); };
  Client owner(context, "127.0.0.1", served.port()), stranger(context, "127.0.0.2", served.port());
  ASSERT_TRUE(owner.LogIn("owner"));
  ASSERT_EQ(owner.ErrorOf(backend::AddUsernamePassword{"owner", "owner@example.org", "secret"}), "");

  const auto answer = [&](const std::string& email, const std::string& password) {
    const double asked = ProcessorSeconds();
    const std::optional<backend::Reply> reply = stranger.Ask(backend::LoginWithEmail{email, password});
    const std::string text = !reply         ? "no answer"
                             : reply->error ? reply->error->name + ": " + reply->error->message
                                            : "in";
    return std::pair(text, ProcessorSeconds() - asked);
  };
  // The first three guesses come before the lock: the least work of all before it is what a check takes. The third
  // starts a lock of 2 s, and a wrong guess after a lock has ended doubles it: 8 s after these.
  const std::string wrong = "InvalidCredentials: Wrong e-mail address or password";
  double checkSeconds = 1e9;
  for (const double pause : {0.0, 0.0, 0.0, 2.1, 4.1}) {
    wait(pause);
    const auto [text, seconds] = answer("owner@example.org", "guess");
    EXPECT_EQ(text, wrong);
    const double nobodySeconds = answer("nobody@example.org", "guess").second;
    if (pause == 0) checkSeconds = std::min({checkSeconds, seconds, nobodySeconds});
  }
  std::printf("a password check: %.3f processor seconds\n", checkSeconds);
  wait(7.9);  // the lock's last moments
  const std::pair<std::string, std::string> locked[] = {
      {"owner@example.org", "guess"},  {"owner@example.org", "secret"},  // the right one, while the lock holds
      {"OWNER@example.org", "secret"}, {"nobody@example.org", "guess"}, {"someone@example.org", "guess"},
  };
  for (const auto& [email, password] : locked) {
    SCOPED_TRACE(email + " " + password);
    const auto [text, seconds] = answer(email, password);
    EXPECT_EQ(text, wrong);
    // Checked against a hash all the same: an answer that skips the check takes hundreds of times less work.
    EXPECT_GT(seconds, checkSeconds / 4);
  }

  // The owner's own phone is not locked out, and once the lock is over the right password gets in from anywhere.
  Client phone(context, "127.0.0.1", served.port());
  EXPECT_EQ(phone.ErrorOf(backend::LoginWithEmail{"owner@example.org", "secret"}), "");
  wait(0.2);
  EXPECT_EQ(answer("owner@example.org", "secret").first, "in");
}

// The same server, in this process, with deadlines short enough to wait for, and long enough that a busy machine's
// pause between an answer and the next question does not make the asking client a silent one.
TEST(ServerDeadlines, CloseAnIdleBackendClientAndAHalfSentRequest) {
  const server::WebServer served({.port = 0, .requestSeconds = 0.5, .backendIdleSeconds = 1}, [](std::string_view) {});
  ASSERT_EQ(served.startFailure(), "");
  asio::io_context context;
  Client idle(context, "127.0.0.1", served.port()), busy(context, "127.0.0.1", served.port());
  ASSERT_TRUE(busy.LogIn("busy") && idle.open());

  tcp::socket halfSent(context);
  halfSent.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(served.port())});
  asio::write(halfSent, asio::buffer(std::string_view("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n")));

  for (int i = 0; i < 10; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_LT(busy.SecondsForTheTime(), kUsualSeconds);  // asking keeps a client's link
  }
  EXPECT_TRUE(idle.WasClosed(2));
  char byte = 0;
  beast::error_code error;
  halfSent.read_some(asio::buffer(&byte, 1), error);
  EXPECT_EQ(error, asio::error::eof);
}

}  // namespace
}  // namespace potluck
