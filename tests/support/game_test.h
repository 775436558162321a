#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "hosts/native/folders.h"
#include "hosts/sim/script.h"

namespace potluck {

// The whole game on simulated phones, driven by simulator commands. The phone named last is the current device, so a
// test reads and pokes the game's statics directly.
//   ASSERT_TRUE(Play("phone ann \n until Home"));
//   EXPECT_EQ(GM::instance->state, ...);
class GameTest : public testing::Test {
 protected:
  explicit GameTest(sim::Simulation::Options options = {}) : simulation(std::move(options)) {}

  [[nodiscard]] testing::AssertionResult Play(std::string_view commands) {
    return Verdict(script.RunText(commands, "commands"));
  }
  // A script under tests/journeys.
  [[nodiscard]] testing::AssertionResult PlayFile(std::string_view name) {
    return Verdict(script.RunFile(ProjectFolder() / "tests/journeys" / name));
  }
  // Commands as a journey's steps are written: what they include is in tests/journeys/steps.
  [[nodiscard]] testing::AssertionResult PlaySteps(std::string_view commands) {
    std::string text(commands);
    const std::string steps = (ProjectFolder() / "tests/journeys/steps/").string();
    for (std::size_t at = 0; (at = text.find("include ", at)) != std::string::npos; at += steps.size()) {
      text.insert(at += 8, steps);
    }
    return Play(text);
  }

  sim::Phone& phone() { return *simulation.selected(); }

  sim::Simulation simulation;
  sim::Script script{simulation, [](std::string_view text) { std::cout << text; }};

 private:
  testing::AssertionResult Verdict(const sim::Failure& failure) {
    if (!failure) return testing::AssertionSuccess();
    return testing::AssertionFailure() << script.DescribeSelectedPhone() << *failure;
  }
};

}  // namespace potluck
