/*
 * Starts the desktop game from its command line. Run parses the options, checks for the assets and
 * locks the data folder, in that order, before anything opens a window or a port. With --server it
 * goes straight to Play; otherwise PlayOnOwnServer starts a server, or joins the one that holds
 * the port. Play then builds the host and the device and runs the window until it closes. Where
 * there is no display, a server of its own keeps serving browsers until a signal comes.
 */
#include <csignal>

#include "engine/core/device.h"
#include "hosts/desktop/desktop_host.h"
#include "hosts/desktop/driver.h"
#include "hosts/desktop/window.h"
#include "hosts/native/command_line.h"
#include "hosts/native/folders.h"
#include "hosts/native/lan.h"
#include "scenes/game.h"
#include "scenes/quiz/quiz_scene.h"
#include "server/web/folder_lock.h"
#include "server/web/web_server.h"

namespace potluck {
namespace {

struct Options {
  std::filesystem::path dataFolder = DefaultDataFolder();
  std::string serverUrl;
  server::WebSettings ownServer{.webFolder = BrowserBuildFolder()};
  bool development = false;
  bool verbose = false;
  bool quiz = false;
  bool lan = false;
  bool drive = false;
};

int Fail(std::string_view problem) {
  std::fputs(Format("potluck: {}\n", problem).c_str(), stderr);
  return 1;
}

int Play(const Options& options, const ServerAddress& server, Window& window) {
  if (!window.problem().empty()) return Fail(window.problem());
  DesktopHost host(options.dataFolder, server, window.painter(), options.verbose);
  // The host's constructor has just written this file if it was absent, so its absence now means
  // that writing failed.
  if (!host.storage().Exists("device-id")) return Fail("cannot write to " + options.dataFolder.string());

  // A driven game is a test's, whose draws repeat from run to run as the simulator's do.
  Device device(host, {.seed = options.drive ? 1 : RandomSeed(), .developmentBuild = options.development});
  // Makes the device current, which the scenes started next and the driver depend on; it lasts
  // until Play returns.
  const Device::Scope scope(device);
  options.quiz ? scenes::StartQuiz() : scenes::StartGame();
  if (!options.drive) {
    window.Run(device);
    return 0;
  }
  WindowDriver driver(window);
  window.Run(device, [&](double seconds) { driver.Act(seconds); });
  return 0;
}

void Say(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

// The address by which this machine reaches a server that listens on `host`.
std::string ReachedAt(const std::string& host) { return host == "0.0.0.0" || host == "::" ? "127.0.0.1" : host; }

// Where there is no display, the game is for browsers alone, until Ctrl-C or a stop.
int ServeBrowsers(const ServerAddress& server, sigset_t stopSignals) {
  Say(Format("There is no display here, so the game is served to browsers: open http://{}/\n", server.authority()));
  int received = 0;
  // sigwait takes a signal that is pending, so both must still be blocked here, as PlayOnOwnServer
  // leaves them.
  sigwait(&stopSignals, &received);
  return 0;
}

// When the port is taken, another copy of the game has the server already, and this one joins it.
int PlayOnOwnServer(Options options) {
  // Inside the player's folder, so the lock that Run holds covers the server's data too.
  options.ownServer.dataFolder = options.dataFolder / "server";
  options.ownServer.backend.development = options.development;
  // Listens on every IPv4 interface. No address of the user's is lost, since --lan and --host
  // exclude each other.
  if (options.lan) options.ownServer.host = "0.0.0.0";

  // The server's threads never take the stop signals, so that a window or ServeBrowsers hears them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // Threads inherit the mask of the thread that creates them, so this has to come before the
  // server is built.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // Lives until this function returns, and so outlasts the window that plays on it.
  const server::WebServer server(options.ownServer, [verbose = options.verbose](std::string_view line) {
    if (verbose) Log::Info(line);
  });
  // A taken port is not yet a failure: the checks below decide whether its holder can be joined.
  if (!server.startFailure().empty() && !server.portWasTaken()) return Fail(server.startFailure());
  // Asks the running server for its port, because with --port 0 the system picks a free one and
  // the option would still say 0.
  const int port = server.portWasTaken() ? options.ownServer.port : server.port();
  // Joined, another program would answer the game as a network that is down would.
  if (server.portWasTaken() && !GameServerAt(ReachedAt(options.ownServer.host), port)) {
    return Fail(
        Format("port {} is held by another program, not the game's server: stop it, or give the game another "
               "port with --port",
               port));
  }
  if (options.lan) {
    // Another copy's server serves phones only if it listens on this network too.
    if (server.portWasTaken() && LanAddress() && !ReachableFromNetwork(port)) {
      return Fail(
          Format("port {} is taken by a server that phones on this network cannot reach, such as a copy of the "
                 "game started without --lan: stop that one, or give this one another port with --port",
                 port));
    }
    if (server.portWasTaken() && LanAddress()) {
      Say(
          Format("Another copy of the game holds port {} and serves this network's phones, for as long as it runs; "
                 "this one joins it.\n",
                 port));
    }
    Say(WhereToPlay(port));
  }

  Window window;
  const ServerAddress address{.host = ReachedAt(options.ownServer.host), .port = port};
  // A copy that joined another's server has nothing to serve, so it goes on to Play, which reports
  // the window's problem and ends.
  if (window.displayMissing() && !server.portWasTaken()) return ServeBrowsers(address, stopSignals);
  // Just this thread hears the signals again; the server's threads keep the mask they inherited.
  pthread_sigmask(SIG_UNBLOCK, &stopSignals, nullptr);
  return Play(options, address, window);
}

int Run(int argc, char** argv) {
  Options options;
  CLI::App app("Potluck, a cooking party game.", "potluck");
  // Applies to options added afterwards, so it comes first; the help then shows each option's
  // default.
  app.option_defaults()->always_capture_default();
  app.add_option("--data", options.dataFolder, "This player's folder; give each copy on a machine its own");
  auto* join =
      app.add_option("--server", options.serverUrl, "Join this server (ws:// or wss://) in place of running one");
  app.add_option("--host", options.ownServer.host, "The address that the game's own server listens on")->excludes(join);
  app.add_option("--port", options.ownServer.port, "Its port")->check(CLI::Range(0, 65535))->excludes(join);
  app.add_flag("--lan", options.lan, "Serve the game to this network's phones too, and show its address")
      ->excludes(join)
      ->excludes("--host");
  app.add_flag("--dev", options.development, "Run as a development build");
  app.add_flag("--verbose", options.verbose, "Print the whole log");
  app.add_flag("--quiz", options.quiz, "Play the kitchen quiz in place of the game");
  app.add_flag("--drive", options.drive,
               "For tests: take commands on standard input and print touches (docs/simulator.md)")
      ->excludes("--lan");
  // A status means that the run ends here, with that exit code.
  if (const auto status = ReadCommandLine(app, argc, argv)) return *status;
  if (!HoldsAssets(DefaultAssetFolder()))
    return Fail(Format("there are no game assets in {}", DefaultAssetFolder().string()));
  // Taken before the host or a server writes to the folder, and also when joining a distant
  // server, since the device id in it stands for one player.
  const server::FolderLock lock(options.dataFolder);  // held to the end
  if (lock.inUse()) {
    return Fail(Format("another copy of the game is using {}: give this one a folder of its own with --data",
                       options.dataFolder.string()));
  }

  if (options.serverUrl.empty()) return PlayOnOwnServer(options);
  const auto server = ServerAddress::Parse(options.serverUrl);
  if (!server) return Fail("--server wants an address such as ws://192.168.1.20:7420");
  Window window;
  return Play(options, *server, window);
}

}  // namespace
}  // namespace potluck

int main(int argc, char** argv) { return potluck::Run(argc, argv); }
