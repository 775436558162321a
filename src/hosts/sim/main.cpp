/*
 * Reads the command line, builds one simulation and runs a script in it, from a file or line by
 * line from standard input. The first failing line ends the script, and the selected phone's state
 * is printed beside the failure. The server's log is then searched, so a run can fail after its
 * script has passed. The exit status is 0 only if both went well.
 */
#include <iostream>

#include "hosts/native/command_line.h"
#include "hosts/native/folders.h"
#include "hosts/sim/script.h"
#include "scenes/quiz/quiz_scene.h"
#include "server/services.h"

namespace potluck::sim {
namespace {

std::string CommandList() {
  std::string list = "Commands:";
  // The help text is made from the same table that the script looks its commands up in, so a new
  // command shows up here by itself.
  for (const Command& command : Commands()) list += Format("\n  {}", command.usage);
  return list;
}

Failure RunStandardInput(Script& script) {
  std::string line;
  for (int number = 1; std::getline(std::cin, line); ++number) {
    if (const Failure failure = script.RunLine(line)) return Format("line {}: {}: {}", number, line, *failure);
  }
  return {};
}

int Run(int argc, char** argv) {
  Simulation::Options options;
  std::filesystem::path file;
  CLI::App app("Runs phones and their server on virtual time, from a script or from standard input.", "potluck-sim");
  app.add_option("--seed", options.seed, "The same seed and script give the same run");
  app.add_flag("--dev", options.developmentBuild, "Run the game as a development build");
  app.add_flag_callback("--quiz", [&] { options.boot = scenes::StartQuiz; }, "Run the quiz in place of the game");
  app.add_option("--data", options.dataFolder, "Keep the phones' and the server's files in this folder");
  app.add_option("--assets", options.assetFolder, "Read the assets from this folder")->check(CLI::ExistingDirectory);
  app.add_option("script", file, "The script to run");
  app.footer(CommandList());
  // A status here ends the run before anything is simulated.
  if (const auto status = ReadCommandLine(app, argc, argv)) return *status;
  if (options.assetFolder.empty()) options.assetFolder = DefaultAssetFolder();
  if (!HoldsAssets(options.assetFolder)) {
    std::cerr << "potluck-sim: there are no game assets in " << options.assetFolder.string() << " (see --assets)\n";
    return 1;
  }

  Simulation simulation(options);
  // The script would run against a server that did not start, so this is asked before it is built.
  if (const std::string& problem = simulation.services().backend().startFailure(); !problem.empty()) {
    std::cerr << "potluck-sim: " << problem << '\n';
    return 1;
  }
  // Flushed at each piece, so that output shows at once while standard input waits for its next
  // line.
  Script script(simulation, [](std::string_view text) { std::cout << text << std::flush; });
  Failure failure = file.empty() ? RunStandardInput(script) : script.RunFile(file);
  if (failure) std::cerr << script.DescribeSelectedPhone() << *failure << '\n';
  // The game's own clients never send what the room server has to refuse.
  for (const std::string& line : simulation.serverLog()) {
    // A refusal counts even when the script passed: it becomes the failure, and the exit status is
    // 1.
    if (!HasText(line, "rooms: refused")) continue;
    std::cerr << "the server: " << line << '\n';
    failure = line;
  }
  return failure ? 1 : 0;
}

}  // namespace
}  // namespace potluck::sim

int main(int argc, char** argv) { return potluck::sim::Run(argc, argv); }
