/*
 * Turns text commands into touches and reports when each action has ended. Once a frame, Act reads
 * the whole lines that have arrived, obeys them, moves the running action on and prints the
 * touches that fall due. Questions are answered at once, even during an action. Of the actions
 * tap, cook and frames, one runs at a time: `busy_` is set when it begins and cleared with its
 * closing answer.
 */
#include "hosts/desktop/driver.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/inspect.h"
#include "hosts/desktop/window.h"
#include "hosts/sim/sight.h"

namespace potluck {
namespace {

constexpr double kPatience = 2;  // seconds that a tap waits for its target to appear and come to rest
constexpr float kCookSpeed = 1;  // steady play
constexpr double kCookSeconds = 300;

// Indexed by the kind of touch; the last two kinds are both reported as "up".
constexpr std::string_view kTouchNames[] = {"down", "move", "up", "up"};

}  // namespace

WindowDriver::WindowDriver(const Window& window) : window_(window) {
  // Without this, the read in Act would hold up the frame until the test wrote something.
  fcntl(STDIN_FILENO, F_SETFL, fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
}

void WindowDriver::Act(double seconds) {
  char buffer[4096];
  for (ssize_t got; (got = read(STDIN_FILENO, buffer, sizeof buffer)) > 0;) unread_.append(buffer, size_t(got));
  // A command may arrive in pieces, so what follows the last newline stays in `unread_` for a
  // later frame.
  for (size_t end; (end = unread_.find('\n')) != unread_.npos;) {
    const std::string line = unread_.substr(0, end);
    unread_.erase(0, end + 1);
    Obey(Trim(line));
  }

  if (framesToCount_ > 0 && --framesToCount_ == 0) {
    busy_ = false;
    Answer(Format("drawn {}", window_.framesDrawn() - drawnBefore_));
  }
  if (!aimedAt_.empty()) Aim(seconds);
  playerSecondsLeft_ -= seconds;
  const bool dismissed = playerSecondsLeft_ <= 0 && !finger_.pressed();  // never in the middle of a gesture
  // A busy finger postpones both the player's next move and its dismissal, so a gesture that has
  // begun is played out.
  if (player_ && !finger_.busy() && (dismissed || !player_->Act(finger_))) player_.reset();
  SendTouches(seconds);
  // A tap leaves `aimedAt_` empty as soon as the finger has it, so "done" still waits for the
  // finger to finish.
  if (busy_ && aimedAt_.empty() && !player_ && !finger_.busy() && framesToCount_ == 0) {
    busy_ = false;
    Answer("done");
  }
}

void WindowDriver::Obey(std::string_view line) {
  const std::string_view command = line.substr(0, line.find(' '));
  const std::string_view target = Trim(line.substr(command.size()));
  if (command.empty()) return;
  if (command == "sees") return Answer(sim::FindTarget(target).empty() ? "no" : "yes");
  if (command == "text") {
    const auto text = sim::TextOf(target);
    return Answer(text ? Format("\"{}\"", Replace(*text, "\n", "\\n")) : "none");
  }
  if (command == "see") return Answer(sim::DescribeScreen() + "end");
  if (command != "tap" && command != "cook" && command != "frames")
    return Answer(Format("failed: there is no command \"{}\"", command));
  if (busy_) return Answer("failed: the last action has not ended");

  busy_ = true;
  if (command == "frames") {
    framesToCount_ = std::max<int64_t>(ParseInt(target).value_or(1), 1);
    drawnBefore_ = window_.framesDrawn();
    return;
  }
  if (command == "tap") {
    aimedAt_ = target;
    lastPlace_.reset();
    aimedFor_ = 0;
    return;
  }
  // "cook 2 60" plays at speed 2 for 60 seconds. A number that is missing or cannot be parsed
  // takes its default, 1 for the speed and 300 for the seconds.
  const std::vector<std::string> numbers = Split(target, ' ');
  player_ = sim::MakeCook(numbers.size() > 0 ? ParseFloat(numbers[0]).value_or(kCookSpeed) : kCookSpeed);
  playerSecondsLeft_ = numbers.size() > 1 ? ParseDouble(numbers[1]).value_or(kCookSeconds) : kCookSeconds;
}

// Something that never rests, such as a pulsing button, is pressed where it is when patience runs out.
void WindowDriver::Aim(double seconds) {
  aimedFor_ += seconds;
  const auto before = std::exchange(lastPlace_, sim::PlaceOf(aimedAt_));
  // Resting means having moved less than 2 units since the last call, which takes two sightings.
  const bool resting = before && lastPlace_ && Distance(*before, *lastPlace_) < 2;
  if (!resting && aimedFor_ < kPatience) return;

  const std::string target = std::exchange(aimedAt_, {});
  if (!lastPlace_) {
    busy_ = false;
    return Answer("failed: " + sim::WhyNotPressed(target));
  }
  const Object* hit = ObjectAt(*lastPlace_);
  // Pressing a button without listeners would change nothing, so the test is told. Anything else
  // at that place is tapped.
  if (const Button* button = hit ? hit->GetComponent<Button>() : nullptr; button && !button->onClick.hasListeners()) {
    busy_ = false;
    return Answer(Format("failed: {} is wired to nothing", hit->path()));
  }
  finger_.Tap(*lastPlace_);
}

void WindowDriver::SendTouches(double seconds) {
  for (const PointerInput& touch : finger_.TakeFor(seconds)) {
    const Vec2 point = window_.ToDesktop(touch.position);
    Answer(Format("touch {} {} {}", kTouchNames[int(touch.kind)], RoundToInt(point.x), RoundToInt(point.y)));
  }
}

void WindowDriver::Answer(std::string_view line) {
  std::fputs(Format("{}\n", line).c_str(), stdout);
  // Output to a pipe is held in a buffer, and the test would wait for an answer still lying there.
  std::fflush(stdout);
}

}  // namespace potluck
