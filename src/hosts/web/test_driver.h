// Lets a browser test play the page as a person would: the simulator's eyes and player decide, and each touch goes
// out to the test, which gives it back to the page as a real touch event. Only a page opened with "?drive" has one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "hosts/sim/finger.h"
#include "hosts/sim/player.h"

namespace potluck {

class TestDriver {
 public:
  // Each one queues a gesture and answers whether it could; the test sees its touches come out at a finger's pace,
  // several in a slow frame.
  bool Tap(std::string_view target);
  bool Drag(std::string_view from, std::string_view to);
  std::optional<Vec2> Place(std::string_view target) const;  // where a tap on it would land, in the page's pixels
  void Cook(float speed, double seconds);

  bool busy() const { return finger_.busy() || player_ != nullptr || unarrived_ > 0 || arrivedUnhandled_; }
  bool Sees(std::string_view target) const;
  std::string Describe() const;

  void Act(double seconds);  // once a frame, before the device's step
  // A touch has reached the page. The test hands the touches over through the browser, which takes a while on a busy
  // machine: until the presses and liftings sent have come back, the game has not seen them, and the player waits.
  // One that came back is handled only in the frame that follows, so the player waits that frame too.
  void Arrived(const PointerInput& touch);

 private:
  sim::Finger finger_;
  std::unique_ptr<sim::Player> player_;
  double playerSecondsLeft_ = 0;
  int unarrived_ = 0;        // presses and liftings; the browser may merge moves
  double unarrivedFor_ = 0;  // seconds since the last came back, and frames
  int unarrivedFrames_ = 0;
  bool arrivedUnhandled_ = false;  // since the last frame
};

}  // namespace potluck
