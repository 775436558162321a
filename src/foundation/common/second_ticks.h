#pragma once

#include "engine/core/time.h"

namespace potluck {

// Whole seconds of game time, for a countdown that looks at every frame: each second ends when game time reaches its
// due time, as the engine's timed waits do, so what a frame runs over counts towards the next second.
//   for (SecondTicks ticks; left > 0;) {
//     co_await NextFrame();
//     if (ticks.Passed()) --left;
//   }
class SecondTicks {
 public:
  SecondTicks() : due_(Time::PreciseNow() + 1) {}

  // True once for each second that has ended since it last was.
  bool Passed() {
    constexpr double kSlack = 1e-5;  // as the engine's waits: sums of frame lengths fall a hair short of a second
    if (Time::PreciseNow() + kSlack < due_) return false;
    due_ += 1;
    return true;
  }

 private:
  double due_;
};

}  // namespace potluck
