#include "hosts/web/test_driver.h"

#include <algorithm>
#include <utility>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "hosts/sim/sight.h"
#include "hosts/web/browser.h"

namespace potluck {
namespace {

// How long the driver waits for its touches to come back: a page that draws a frame every few seconds takes them late.
constexpr double kArrivalPatience = 5;  // real seconds
constexpr int kArrivalFrames = 10;

}  // namespace

bool TestDriver::Tap(std::string_view target) {
  const auto place = sim::PlaceOf(target);
  if (place) finger_.Tap(*place);
  return place.has_value();
}

// From where a press reaches the first target to the middle of the second, as the simulator's drag.
bool TestDriver::Drag(std::string_view from, std::string_view to) {
  const auto start = sim::PlaceOf(from);
  const auto matches = sim::FindTarget(to);
  if (!start || matches.empty()) return false;
  finger_.Drag(*start, matches.front().rect.center());
  return true;
}

std::optional<Vec2> TestDriver::Place(std::string_view target) const {
  const auto place = sim::PlaceOf(target);
  return place ? std::optional(Screen::ToPixel(*place)) : std::nullopt;
}

void TestDriver::Cook(float speed, double seconds) {
  player_ = sim::MakeCook(speed);
  playerSecondsLeft_ = seconds;
}

bool TestDriver::Sees(std::string_view target) const { return !sim::FindTarget(target).empty(); }

std::string TestDriver::Describe() const { return sim::DescribeScreen(); }

void TestDriver::Act(double seconds) {
  playerSecondsLeft_ -= seconds;
  const bool dismissed = playerSecondsLeft_ <= 0 && !finger_.pressed();  // never in the middle of a gesture
  // The player looks at a screen that its own touches have reached, or it would do again what it has just done: a tap
  // on a finished dish, given twice, lands the second time on the score board that the first one opened. The touches
  // that came back since the last frame are handled in the one about to be drawn, after this look. A touch that the
  // page passed elsewhere, as to a text field over the game, never comes back.
  const bool unhandled = std::exchange(arrivedUnhandled_, false);
  unarrivedFor_ = unarrived_ > 0 ? unarrivedFor_ + seconds : 0;
  unarrivedFrames_ = unarrived_ > 0 ? unarrivedFrames_ + 1 : 0;
  if (unarrivedFor_ > kArrivalPatience && unarrivedFrames_ > kArrivalFrames) unarrived_ = 0;
  const bool idle = !finger_.busy() && unarrived_ == 0 && !unhandled;
  if (player_ && idle && (dismissed || !player_->Act(finger_))) player_.reset();
  // A touch goes out with how long ago the finger made it: the test hands it over later, as a busy phone may, and the
  // page takes it with the time that it happened.
  const double now = Time::PreciseRealNow() + seconds;
  for (const PointerInput& touch : finger_.TakeFor(seconds, now)) {
    const Vec2 pixel = Screen::ToPixel(touch.position);
    browser::driven_touch(static_cast<int32_t>(touch.kind), pixel.x, pixel.y, now - touch.time);
    if (touch.kind != PointerInput::Kind::Move) ++unarrived_;
  }
}

void TestDriver::Arrived(const PointerInput& touch) {
  if (touch.kind == PointerInput::Kind::Move || touch.id == kMousePointer) return;
  unarrived_ = std::max(0, unarrived_ - 1);
  arrivedUnhandled_ = true;
  unarrivedFor_ = 0;
  unarrivedFrames_ = 0;
}

}  // namespace potluck
