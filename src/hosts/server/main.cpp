/*
 * Runs the game's server as one process until SIGINT or SIGTERM arrives. Run fills a WebSettings
 * from the command line, starts a WebServer with it, prints where to connect and then sleeps in
 * sigwait. The stop signals are blocked and the limit on open files is raised before the server
 * exists, while the address is printed after, when the real port is known.
 */
#include <sys/resource.h>

#include <csignal>

#include "engine/core/strings.h"
#include "hosts/native/command_line.h"
#include "hosts/native/folders.h"
#include "hosts/native/lan.h"
#include "server/web/system_clock.h"
#include "server/web/web_server.h"

namespace potluck::server {
namespace {

// Also handed to the server as its logger. The flush makes each line appear at once even when the
// output is a file or a pipe, which would otherwise be buffered in blocks.
void Print(std::string_view line) {
  std::fputs(Format("{} {}\n", SystemUtcNow().ToString(), line).c_str(), stdout);
  std::fflush(stdout);
}

// Every player holds two sockets.
void AllowManySockets() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
  // A process may raise its soft limit up to the hard one without special rights. If either call
  // fails, the old limit stays and the server starts all the same.
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

// An address of every network is none that a browser could open: phones need this machine's own.
void ShowAddress(const std::string& host, int port) {
  std::string whereToPlay;
  if (host == "0.0.0.0" || host == "::") {
    Print(Format("listening on port {} of every network of this machine", port));
    whereToPlay = WhereToPlay(port);
  } else {
    const bool v6 = host.find(':') != std::string::npos;
    // An IPv6 address goes in brackets, or its own colons would run into the one before the port.
    const std::string url = Format("http://{}:{}", v6 ? "[" + host + "]" : host, port);
    Print("listening on " + url);
    // A loopback address gets no invitation to play, since no other device can reach it.
    if (!host.starts_with("127.") && host != "::1") whereToPlay = PlayAt(url + "/");
  }
  std::fputs(whereToPlay.c_str(), stdout);
  std::fflush(stdout);
}

int Run(int argc, char** argv) {
  WebSettings settings{.dataFolder = DefaultDataFolder() / "server", .webFolder = BrowserBuildFolder()};
  CLI::App app("Serves Potluck's rooms, its backend and its browser build on one port.", "potluck-server");
  // Applies only to options added after it, so it must come first. It makes the help show the
  // values already in `settings` as the defaults.
  app.option_defaults()->always_capture_default();
  app.add_option("--host", settings.host, "The address to listen on; 0.0.0.0 for every network");
  app.add_option("--port", settings.port, "The port; 0 for any free one")->check(CLI::Range(0, 65535));
  app.add_option("--data", settings.dataFolder, "The folder of the accounts' database");
  app.add_option("--web", settings.webFolder, "The folder of the browser build");
  app.add_option("--region", settings.rooms.bestRegion, "The region of players who choose none")
      ->check(CLI::IsMember({"asia", "eu", "au", "jp", "kr", "ru", "rue", "sa", "us", "usw"}));
  app.add_option("--connections-per-address", settings.mostConnectionsPerAddress,
                 "The most connections that one network address may hold at once")
      ->check(CLI::PositiveNumber);
  app.add_option("--new-accounts-per-address", settings.backend.newAccountsAtOnce,
                 "The accounts that one network address may make in a row; one more each two minutes after")
      ->check(CLI::PositiveNumber);
  app.add_flag("--dev", settings.backend.development, "Let anyone use the social stand-in and the internal title data");
  if (const auto status = ReadCommandLine(app, argc, argv)) return *status;

  // Blocked before the server's threads start, so that only this one hears them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  AllowManySockets();

  const WebServer server(settings, Print);
  if (!server.startFailure().empty()) {
    std::fprintf(stderr, "potluck-server: %s\n", server.startFailure().c_str());
    return 1;
  }
  // Asks the server for its port, because `settings.port` may be 0 for any free one.
  ShowAddress(settings.host, server.port());
  // Phones would get a bare "Not found" and nothing else.
  if (!std::filesystem::is_regular_file(settings.webFolder / "index.html")) {
    Print(Format("there is no browser build in {}, so phones cannot play: ./play builds it, and --web names its folder",
                 settings.webFolder.string()));
  }
  int received = 0;
  // sigwait needs the signals to be blocked, as they are above; it takes one as a plain return
  // value, so the shutdown runs as ordinary code and the server is destroyed on leaving Run.
  sigwait(&stopSignals, &received);
  Print("stopping");
  return 0;
}

}  // namespace
}  // namespace potluck::server

int main(int argc, char** argv) { return potluck::server::Run(argc, argv); }
