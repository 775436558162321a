// Lets a test play the window as a person would. The test writes commands on the game's standard input, one a line;
// the simulator's eyes and player decide where to touch, and each touch goes out on standard output, in the desktop's
// coordinates, for the test to give back to the window as real pointer input. Only `potluck --drive` has one. The
// commands and their answers are in docs/simulator.md.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "hosts/sim/finger.h"
#include "hosts/sim/player.h"

namespace potluck {

class Window;

class WindowDriver {
 public:
  explicit WindowDriver(const Window& window);

  void Act(double seconds);  // once a frame, before the device's step, with the device current

 private:
  void Obey(std::string_view line);
  void Aim(double seconds);
  void Answer(std::string_view line);
  void SendTouches(double seconds);

  const Window& window_;
  std::string unread_;  // input short of a whole line

  sim::Finger finger_;
  std::unique_ptr<sim::Player> player_;
  double playerSecondsLeft_ = 0;
  bool busy_ = false;  // an action runs, and will answer when it ends

  // Counting the pictures put on screen over a number of frames, untouched.
  int64_t framesToCount_ = 0;
  int64_t drawnBefore_ = 0;

  // A tap waits for its target to come to rest, as a person's does.
  std::string aimedAt_;
  std::optional<Vec2> lastPlace_;
  double aimedFor_ = 0;  // seconds
};

}  // namespace potluck
