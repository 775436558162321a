/*
 * Reads the command line, runs the requested operations in order on one Project and commits them
 * together. The exit code is 0 when the commit succeeds and 1, with the first error logged, when
 * the run has failed.
 */
#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "hosts/native/command_line.h"
#include "tools/import/operations.h"
#include "tools/import/project.h"

int main(int argc, char** argv) {
  using namespace potluck;

  std::string root = ".";
  std::vector<std::string> operations{"SyncAll"};
  CLI::App app("Turns the design sheets into the game's data. A run that fails changes no file.", "potluck-import");
  app.add_option("--root", root, "The project's folder, which holds Assets/; each FILE is relative to it")
      ->check(CLI::ExistingDirectory);
  app.add_option("operations", operations, "What to run, in order; SyncAll by default");
  app.footer("Operations (see docs/content.md):\n  " + Join(import_tool::DescribeOperations(), "\n  "));
  if (const auto status = ReadCommandLine(app, argc, argv)) return *status;

  import_tool::Project project(root);
  // No check for failure is needed between operations, since RunOperation returns at once when the
  // project has already failed.
  for (const std::string& operation : operations) import_tool::RunOperation(project, operation);
  if (project.Commit()) return 0;
  Log::Error(project.error());
  return 1;
}
