#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/sim/simulation.h"

namespace potluck::sim {

// Why a command failed; none when it worked.
using Failure = std::optional<std::string>;

// Runs the simulator's commands, one a line. docs/simulator.md lists them.
class Script {
 public:
  using Printer = std::function<void(std::string_view)>;

  Script(Simulation& simulation, Printer print) : simulation(simulation), print(std::move(print)) {}

  Failure RunLine(std::string_view line);
  // These stop at the first failure, and put its place before it.
  Failure RunText(std::string_view text, std::string_view source);
  Failure RunFile(const std::filesystem::path& file);  // relative to the script that is running, if one is

  std::string DescribeSelectedPhone();  // its screen and last errors, to go with a failure

  Simulation& simulation;
  const Printer print;

 private:
  std::vector<std::filesystem::path> openFiles_;
};

// One command as it is run.
struct Call {
  Script& script;
  Simulation& simulation;
  std::vector<std::string> words;  // its arguments; a quoted one keeps its quotes
  std::string rest;                // all of them as written

  Phone& phone() const { return *simulation.selected(); }
  std::string text() const;  // `rest` without quotes around it
  // An argument as a number from 0 up; `fallback` when it is left out, none when it is something else.
  std::optional<double> Number(size_t index, std::optional<double> fallback = {}) const;
  Failure Misused() const { return "usage: " + std::string(usage); }

  std::string_view usage;
};

struct Command {
  enum class Needs { Nothing, AnyPhone, RunningPhone };

  std::string_view usage;  // the name, then the arguments; "[X]" is optional, and "X..." is the rest of the line
  Needs needs;
  Failure (*run)(const Call&);
};

std::span<const Command> Commands();

}  // namespace potluck::sim
