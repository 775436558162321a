/*
 * Turns gestures into a queue of frames, each holding one pointer event or nothing, which the host
 * takes off the front at its own pace. The whole gestures are built from the parts, which append
 * at the back and keep position_ and pressed_ as they will stand once the queue has run out. Act
 * and TakeFor both draw on that one queue.
 */
#include "hosts/sim/finger.h"

namespace potluck::sim {
namespace {

using enum PointerInput::Kind;

// At least one, so that MoveTo never divides by zero and reaches its end even in no time. A tap's
// 0.05 s makes 3 frames.
int Frames(float seconds) { return std::max(1, RoundToInt(seconds * kFramesPerSecond)); }

}  // namespace

void Finger::Hold(Vec2 point, float seconds) {
  Press(point);
  Rest(seconds);
  Lift();
}

void Finger::Drag(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  MoveTo(to, seconds);
  Rest(0.03f);
  Lift();
}

void Finger::Press(Vec2 point) {
  pressed_ = true;
  position_ = point;
  frames_.emplace_back(PointerInput{Down, id_, point});
}

void Finger::MoveTo(Vec2 point, float seconds) {
  const int frames = Frames(seconds);
  for (int frame = 1; frame <= frames; ++frame) {
    frames_.emplace_back(PointerInput{Move, id_, Lerp(position_, point, float(frame) / float(frames))});
  }
  position_ = point;
}

void Finger::Rest(float seconds) { frames_.resize(frames_.size() + Frames(seconds)); }

void Finger::Lift() {
  pressed_ = false;
  frames_.emplace_back(PointerInput{Up, id_, position_});
}

void Finger::Act(double time) {
  auto input = TakeFrame();
  if (!input) return;
  input->time = time;
  Input::Push(*input);
}

std::optional<PointerInput> Finger::TakeFrame() {
  if (frames_.empty()) return std::nullopt;
  const std::optional<PointerInput> input = frames_.front();
  frames_.pop_front();
  return input;
}

std::vector<PointerInput> Finger::TakeFor(double seconds, double now) {
  std::vector<PointerInput> inputs;
  if (!busy()) {
    owedFrames_ = -1;
    return inputs;
  }
  // A gesture starts at the first frame after it was asked for, and goes on from there at its pace.
  owedFrames_ = owedFrames_ < 0 ? 1 : owedFrames_ + seconds * kFramesPerSecond;
  constexpr double kSlack = 1e-6;
  // With 3 frames owed at now = 10, the events are stamped 10 - 2/60, 10 - 1/60 and 10. A fraction
  // of a frame stays owed for the next call.
  for (; owedFrames_ > 1 - kSlack && busy(); owedFrames_ -= 1) {
    auto input = TakeFrame();
    if (!input) continue;
    // The frames still owed after this one are the finger's time since it.
    if (now >= 0) input->time = now - std::max(0.0, owedFrames_ - 1) / kFramesPerSecond;
    inputs.push_back(*input);
  }
  return inputs;
}

}  // namespace potluck::sim
