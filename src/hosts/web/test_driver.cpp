#include "hosts/web/test_driver.h"

#include "engine/core/screen.h"
#include "hosts/sim/sight.h"
#include "hosts/web/browser.h"

namespace potluck {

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
  if (player_ && !finger_.busy() && (dismissed || !player_->Act(finger_))) player_.reset();
  if (const auto touch = finger_.TakeFrame()) {
    const Vec2 pixel = Screen::ToPixel(touch->position);
    browser::driven_touch(static_cast<int32_t>(touch->kind), pixel.x, pixel.y);
  }
}

}  // namespace potluck
