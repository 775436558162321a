#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>
#include <optional>

namespace potluck {

// Reads the command line. Gives the status to exit with when that is all there is to do: after help, or a mistake.
inline std::optional<int> ReadCommandLine(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::Success& request) {
    return app.exit(request);
  } catch (const CLI::ParseError& mistake) {
    std::fprintf(stderr, "%s: %s (see --help)\n", app.get_name().c_str(), mistake.what());
    return 2;
  }
}

}  // namespace potluck
