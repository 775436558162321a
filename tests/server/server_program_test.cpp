/*
 * Runs the built server program as a child process and judges it from outside: by raw HTTP
 * answers, by what it prints, by its exit status and by what bare clients receive. The fixture
 * starts a server on a scratch folder for its test; a test that needs a restart calls emplace,
 * which kills the old process before it starts the next on the same files. Port 0 lets each start
 * choose its own port, so clients are built anew from server->address. The last test needs no
 * server: there the web socket client faces a TLS peer run by openssl.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>

#include "hosts/native/lan.h"
#include "server/real_server.h"
#include "server/rooms/room_settings.h"

namespace potluck {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

struct ServerProgram : testing::Test {
  // Sends one request over a plain socket, with the path exactly as written, so dots and escapes
  // reach the server untouched. Each header in `headers` must end in \r\n, because the blank line
  // that closes the request follows at once.
  std::string Get(const std::string& path, const std::string& headers = "") {
    const int link = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(server->address.port), {htonl(INADDR_LOOPBACK)}};
    const std::string request = Format("GET {} HTTP/1.1\r\nHost: here\r\nConnection: close\r\n{}\r\n", path, headers);
    std::string response;
    // When the connection or the write fails the response stays empty, which fails every
    // StartsWith on it.
    if (connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        write(link, request.data(), request.size()) > 0) {
      char chunk[4096];
      // The loop ends when the server closes the link, which the "Connection: close" header asks
      // of it.
      for (ssize_t count; (count = read(link, chunk, sizeof chunk)) > 0;) response.append(chunk, count);
    }
    close(link);
    return response;
  }

  // The order matters: the server's command is made from the folder's path, and in reverse order
  // the server is killed before its folder is removed.
  ScratchFolder folder;
  WebSockets sockets;
  std::optional<RealServer> server{folder.path};
};

TEST_F(ServerProgram, ServesItsFolderAndNothingOutsideIt) {
  DiskStorage site(folder.path / "web");
  site.Write("index.html", "plain page");
  site.Write("index.html.gz", "packed page");
  site.Write("../secret", "top secret");
  // The link lies inside the served folder and points out of it, so a check of the requested
  // path's text alone would let it through.
  std::filesystem::create_symlink(folder.path / "secret", folder.path / "web/link");

  EXPECT_THAT(Get("/healthz"), StartsWith("HTTP/1.1 200"));
  EXPECT_THAT(Get("/", "Accept-Encoding: gzip\r\n"), HasSubstr("packed page"));
  const std::string page = Get("/?from=friend");
  EXPECT_THAT(page, AllOf(HasSubstr("text/html"), HasSubstr("plain page")));
  // Takes the text between the first pair of quotes in the answer as the page's tag: from "abc" it
  // sends back abc, quoted again.
  const std::string unchanged = Format("If-None-Match: \"{}\"\r\n", Split(page, '"').at(1));
  EXPECT_THAT(Get("/", unchanged), StartsWith("HTTP/1.1 304"));
  site.Write("index.html", "a newer page");
  EXPECT_THAT(Get("/", unchanged), HasSubstr("a newer page"));
  EXPECT_THAT(Get("/"), AllOf(HasSubstr("Cache-Control: no-cache"), Not(HasSubstr("immutable"))));

  // What the page names by its contents' hash is kept for good; a name that only looks like one is not.
  site.Write("potluck-web.0123456789abcdef.wasm", "program");
  site.Write("potluck-web.0123456789abcdef.wasm.gz", "packed program");
  // As long as the hash above, sixteen characters, but G is no hexadecimal digit.
  site.Write("notes.0123456789ABCDEG.txt", "notes");
  const std::string program = Get("/potluck-web.0123456789abcdef.wasm", "Accept-Encoding: gzip, br\r\n");
  EXPECT_THAT(program, AllOf(HasSubstr("application/wasm"), HasSubstr("Content-Encoding: gzip"),
                             HasSubstr("max-age=31536000, immutable"), HasSubstr("packed program")));
  EXPECT_THAT(Get("/notes.0123456789ABCDEG.txt"), AllOf(HasSubstr("text/plain"), HasSubstr("no-cache")));

  for (const std::string path : {"/../secret", "/%2e%2e/secret", "/link", "../secret"}) {
    EXPECT_THAT(Get(path), StartsWith("HTTP/1.1 404")) << path;
  }
  // This path starts with two slashes; taking off just one would leave an absolute path that leads
  // straight to the file.
  EXPECT_THAT(Get("/" + (folder.path / "secret").string()), StartsWith("HTTP/1.1 404"));
  // A status of 0 means that the program handled the signal and ended by itself; had the signal
  // killed it, Stop would give -1.
  EXPECT_EQ(server->Stop(SIGTERM), 0);
}

TEST_F(ServerProgram, SaysWhyItCannotStart) {
  RealServer second(folder.path, server->address.port);
  EXPECT_THAT(second.output(), HasSubstr("in use"));
  EXPECT_EQ(second.Stop(0), 1);

  // Two servers on one folder would fail each other's writes; a killed one leaves it free.
  RealServer sharing(folder.path);
  // Without the expected message the server may be running, and only waiting for it would hang the
  // test. SIGTERM then ends it, and its status of 0 fails the comparison with 1.
  EXPECT_EQ(sharing.Stop(HasText(sharing.output(), "in use by another server") ? 0 : SIGTERM), 1);
  EXPECT_THAT(sharing.output(), HasSubstr(Format("the folder {} is in use by another server: give this one a folder of "
                                                 "its own with --data",
                                                 (folder.path / "data").string())));
  EXPECT_EQ(server->Stop(SIGKILL), -1);
  server.emplace(folder.path);
  // The port is read from the end of the first line printed, so a server that gave an error
  // instead would leave 0 here.
  EXPECT_GT(server->address.port, 0) << server->output();

  RealServer homeless("/dev/null");
  EXPECT_THAT(homeless.output(), HasSubstr("cannot keep data in /dev/null"));
  EXPECT_EQ(homeless.Stop(0), 1);
}

// An address of every network is none that a phone could open: the server names this machine's own, with its QR code.
TEST_F(ServerProgram, ListeningOnEveryNetworkItTellsPhonesWhereToPlay) {
  Process everywhere(
      {BuildFolder() / "bin/potluck-server", "--host", "0.0.0.0", "--port", "0", "--data", folder.path / "everywhere"});
  ASSERT_TRUE(Eventually([&] { return HasText(everywhere.output(), "\n"); }));
  const std::string port = Split(Split(everywhere.output(), '\n').front(), ' ').at(4);  // "<time> listening on port N"
  const auto address = LanAddress();
  const std::string url = Format("http://{}:{}/", address.value_or("none"), port);
  // What is expected follows the machine that runs the test, so it also passes on one without a
  // network.
  const std::string expected = address ? Format("Phones on this network can play at {}\n{}", url, TerminalQrCode(url))
                                       : "This machine is on no network that phones could reach it by.\n";
  EXPECT_TRUE(Eventually([&] { return HasText(everywhere.output(), expected); }, 5)) << everywhere.output();
  EXPECT_THAT(everywhere.output(), Not(HasSubstr("0.0.0.0")));
}

TEST_F(ServerProgram, AKillDuringWritesLosesNoAnsweredWrite) {
  // The stored Count is the number of the last write kept. Writes go out in rising order, so a
  // Count of at least `answered` shows that no answered write was lost.
  int sent = 0, answered = 0;
  for (int life = 0; life < 3; ++life) {
    BareBackendClient client(sockets, server->address, "phone");
    auto stored = client.Ask(backend::GetUserData{}).data;
    // More than `answered` is fine: writes still waiting for their answer at the kill may have
    // been stored too.
    EXPECT_GE(ParseInt(stored["Count"].Value).value_or(0), answered);

    // Answers still due from the last life never come, so counting resumes from the last number
    // sent. The first life stops with 150 answered and 189 sent; the second starts at 189 and runs
    // to 376.
    answered = sent;
    const int goal = answered + 150 + 37 * life;
    ASSERT_TRUE(Eventually([&] {
      // Keeps up to 40 writes unanswered, so that the kill arrives with 39 of them under way.
      while (sent < answered + 40)
        client.Send(backend::UpdateUserData{Json::Object({{"Count", std::to_string(++sent)}})});
      if (const auto reply = client.Receive(); reply && !reply->error) ++answered;
      return answered >= goal;
    }));
    server.emplace(folder.path);
  }
}

// Members who send as much as they may keep a sleeper's socket full: it is cut within seconds, before it would be
// dropped for its silence, and the talkers go on.
TEST_F(ServerProgram, AClientThatStopsReadingIsDroppedAndDelaysNobody) {
  WebSockets neglected;
  BarePlayer sleeper(neglected, server->address, "sleeper");
  std::vector<std::unique_ptr<BarePlayer>> talkers;
  for (int i = 0; i < 5; ++i) {
    talkers.push_back(std::make_unique<BarePlayer>(sockets, server->address, Format("talker{}", i)));
    // The first talker creates the room, and Enter waits for the answer, so the room exists before
    // the others join.
    ASSERT_TRUE(talkers.back()->Enter("room", i == 0));
  }
  ASSERT_TRUE(sleeper.Enter("room", false));

  // Within what a member may send: 24 KB to each of five a second, after four such at once.
  const server::RoomSettings limits;
  const std::size_t callBytes = 24'000;
  ASSERT_LE(5 * callBytes, limits.sendRateToRoom);
  bool dropped = false;
  // The first round sends every member 20 calls of 24 KB, 480 KB in all, and each later one 120
  // KB.
  for (int round = 0; round < 20 && !dropped; ++round) {
    for (int i = 0; i < (round == 0 ? 4 : 1); ++i) {
      for (auto& talker : talkers)
        talker->Send(rooms::wire::Call{{0, 1}, rooms::To::All, "Say", {std::string(callBytes, 'x')}});
    }
    const double start = SteadySeconds();
    while (SteadySeconds() - start < 1) {
      // Take also empties the talkers' sockets; if they did not read, they would fall behind like
      // the sleeper. It runs for every talker, since |= does not stop at the first true.
      for (auto& talker : talkers) dropped |= !talker->Take<rooms::wire::ParticipantLeft>().empty();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  EXPECT_TRUE(dropped);
  // "silen" covers both "silent" and "silence": the sleeper must be cut for its full socket, not
  // for saying nothing.
  EXPECT_THAT(server->output(), AllOf(Not(HasSubstr("silen")), Not(HasSubstr(talkers.front()->account.login.ticket))));
  for (auto& talker : talkers)
    EXPECT_THAT(server->output(), Not(HasSubstr("dropped " + talker->account.login.playerId)));
}

// The peer is a bare TLS server that prints what it is sent: a request shows that the client accepted its certificate.
TEST(SecureSockets, TalkOnlyToATrustedCertificateOfThatName) {
  const ScratchFolder folder;
  const std::string key = folder.path / "key", certificate = folder.path / "certificate";
  // Stop(0) waits until openssl has ended, so both files are complete before a peer reads them.
  Process({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", certificate, "-subj",
           "/CN=localhost"})
      .Stop(0);

  const auto accepted = [&](const char* host, const std::string& authorities) {
    // With exec, openssl takes the place of bash under the same process id, so the kill at the end
    // of the scope reaches it. The sleep holds its input open.
    Process peer(
        {"bash", "-c",
         Format("exec openssl s_server -accept 127.0.0.1:0 -key {} -cert {} < <(sleep 20)", key, certificate)});
    EXPECT_TRUE(Eventually([&] { return HasText(peer.output(), "ACCEPT"); }));
    setenv("SSL_CERT_FILE", authorities.c_str(), 1);
    WebSockets sockets;
    const auto socket = sockets.Connect({host, ParseInt(Split(peer.output(), ':').back()).value_or(0), true}, "/rooms");
    // A refusal shows as a closed socket, so the wait ends early in either case.
    Eventually([&] { return socket->state() == Socket::State::Closed || HasText(peer.output(), "GET /rooms"); });
    return HasText(peer.output(), "GET /rooms");
  };
  EXPECT_TRUE(accepted("localhost", certificate));
  // The certificate is trusted here but names localhost alone; in the next case the name fits but
  // no authority vouches for it.
  EXPECT_FALSE(accepted("127.0.0.1", certificate));
  EXPECT_FALSE(accepted("localhost", "/dev/null"));
  // The environment belongs to the whole test process, so the setting would otherwise reach later
  // tests.
  unsetenv("SSL_CERT_FILE");
}

}  // namespace
}  // namespace potluck
