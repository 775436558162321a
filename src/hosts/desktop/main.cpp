#include "engine/core/device.h"
#include "hosts/desktop/desktop_host.h"
#include "hosts/desktop/window.h"
#include "hosts/native/command_line.h"
#include "hosts/native/folders.h"
#include "scenes/game.h"
#include "scenes/quiz/quiz_scene.h"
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
};

int Fail(std::string_view problem) {
  std::fputs(Format("potluck: {}\n", problem).c_str(), stderr);
  return 1;
}

int Play(const Options& options, const ServerAddress& server) {
  Window window;
  if (!window.problem().empty()) return Fail(window.problem());
  DesktopHost host(options.dataFolder, server, window.painter(), options.verbose);
  if (!host.storage().Exists("device-id")) return Fail("cannot write to " + options.dataFolder.string());

  Device device(host, {.seed = RandomSeed(), .developmentBuild = options.development});
  const Device::Scope scope(device);
  options.quiz ? scenes::StartQuiz() : scenes::StartGame();
  window.Run(device);
  return 0;
}

// When the port is taken, another copy of the game has the server already, and this one joins it.
int PlayOnOwnServer(Options options) {
  options.ownServer.dataFolder = options.dataFolder / "server";
  options.ownServer.backend.development = options.development;
  const server::WebServer server(options.ownServer, [verbose = options.verbose](std::string_view line) {
    if (verbose) Log::Info(line);
  });
  if (!server.startFailure().empty() && !server.portWasTaken()) return Fail(server.startFailure());
  return Play(options, {.host = "127.0.0.1", .port = server.portWasTaken() ? options.ownServer.port : server.port()});
}

int Run(int argc, char** argv) {
  Options options;
  CLI::App app("Potluck, a cooking party game.", "potluck");
  app.option_defaults()->always_capture_default();
  app.add_option("--data", options.dataFolder, "This player's folder; give each copy on a machine its own");
  auto* join =
      app.add_option("--server", options.serverUrl, "Join this server (ws:// or wss://) in place of running one");
  app.add_option("--host", options.ownServer.host, "The address that the game's own server listens on")->excludes(join);
  app.add_option("--port", options.ownServer.port, "Its port")->check(CLI::Range(0, 65535))->excludes(join);
  app.add_flag("--dev", options.development, "Run as a development build");
  app.add_flag("--verbose", options.verbose, "Print the whole log");
  app.add_flag("--quiz", options.quiz, "Play the kitchen quiz in place of the game");
  if (const auto status = ReadCommandLine(app, argc, argv)) return *status;

  if (options.serverUrl.empty()) return PlayOnOwnServer(options);
  const auto server = ServerAddress::Parse(options.serverUrl);
  return server ? Play(options, *server) : Fail("--server wants an address such as ws://192.168.1.20:7420");
}

}  // namespace
}  // namespace potluck

int main(int argc, char** argv) { return potluck::Run(argc, argv); }
