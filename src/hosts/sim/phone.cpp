/*
 * Runs one simulated phone tick by tick: the player queues gestures, the fingers hand over this
 * tick's input, and the device draws level once enough time for a frame has gathered. Killing the
 * app drops the device, its player and its gestures, but keeps the files, the log and the link.
 */
#include "hosts/sim/phone.h"

#include <ctime>

#include "engine/core/screen.h"

namespace potluck::sim {
namespace {

// The calling thread's own time, so waiting and other threads do not count.
double ThreadProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

Phone::Phone(std::string name, std::unique_ptr<Storage> disk) : name(std::move(name)), disk_(std::move(disk)) {
  system.deviceId = "simulated-" + this->name;
  system.serverAddress = "simulator";
}

void Phone::Launch(Device::Options options) {
  device_ = std::make_unique<Device>(*this, options);
  const Device::Scope scope(*device_);
  Screen::Resize(pixels);
}

void Phone::Kill() {
  player_.reset();
  unframedSeconds_ = 0;
  frozenSeconds_ = 0;
  finger = Finger();
  moreFingers.clear();
  device_.reset();
}

void Phone::HandTo(std::unique_ptr<Player> player, double seconds) {
  // A finger left down by the last player is lifted first; the new player acts once the queue is
  // empty.
  if (finger.pressed()) finger.Lift();
  player_ = std::move(player);
  playerSecondsLeft_ = seconds;
}

void Phone::Step(double seconds) {
  if (frozenSeconds_ > 0) {
    frozenSeconds_ -= seconds;
    unframedSeconds_ += seconds;
    return;
  }
  const Device::Scope scope(*device_);
  playerSecondsLeft_ -= seconds;
  const bool dismissed = playerSecondsLeft_ <= 0 && !finger.pressed();  // never in the middle of a gesture
  // Act is asked only when the finger is idle and the time is not up; a false answer ends the
  // player as the clock does.
  if (player_ && !finger.busy() && (dismissed || !player_->Act(finger))) player_.reset();
  const bool touched = finger.busy() || std::ranges::any_of(moreFingers, &Finger::busy);
  untouchedSeconds_ = touched ? 0 : untouchedSeconds_ + seconds;
  // The fingers move at the end of the tick, on the device's clock: a slow frame brings each move with its own time.
  unframedSeconds_ += seconds;
  const double touchTime = device_->clock().realNow + unframedSeconds_;
  finger.Act(touchTime);
  for (Finger& more : moreFingers) more.Act(touchTime);
  constexpr double kSlack = 1e-9;  // sums of ticks fall a hair short
  // With frames of 0.05 s and 60 ticks a second, two ticks return here and the third steps the
  // device by all three.
  if (unframedSeconds_ + kSlack < frameSeconds_) return;
  seconds = std::exchange(unframedSeconds_, 0);
  const double start = ThreadProcessorSeconds();
  device_->Step(seconds, drawing);
  frameProcessorSeconds_ += ThreadProcessorSeconds() - start;
}

std::vector<LogEntry> Phone::TakeLog() {
  // The mark moves to the end while its old value gives the start, so each entry is returned once.
  const auto first = log.begin() + static_cast<std::ptrdiff_t>(std::exchange(logTaken_, log.size()));
  return {first, log.end()};
}

}  // namespace potluck::sim
