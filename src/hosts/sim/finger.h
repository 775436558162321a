#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/core/input.h"

namespace potluck::sim {

inline constexpr int kFramesPerSecond = 60;

// One finger of a simulated player. Gestures queue up and reach the phone one frame at a time, in canvas units.
class Finger {
 public:
  explicit Finger(int id = 0) : id_(id) {}

  void Tap(Vec2 point) { Hold(point, 0.05f); }
  void Hold(Vec2 point, float seconds);
  void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);

  // The parts of a gesture.
  void Press(Vec2 point);
  void MoveTo(Vec2 point, float seconds);
  void Rest(float seconds);
  void Lift();

  bool busy() const { return !frames_.empty(); }
  int framesQueued() const { return static_cast<int>(frames_.size()); }
  bool pressed() const { return pressed_; }        // at the end of what is queued
  void Act(double time = PointerInput::kUntimed);  // gives the current device this tick's input, as of that time
  std::optional<PointerInput> TakeFrame();         // this frame's input, for a host that delivers it otherwise
  // What the finger does over so many seconds at the simulation's pace, for a host whose frames come as they may: a
  // person's finger keeps its pace however slowly the phone draws, so one slow frame may bring a whole tap. Given the
  // time it is now, each event carries the time at which the finger did it.
  std::vector<PointerInput> TakeFor(double seconds, double now = PointerInput::kUntimed);

 private:
  int id_ = 0;  // the pointer's
  std::deque<std::optional<PointerInput>> frames_;
  bool pressed_ = false;
  Vec2 position_;           // at the end of what is queued
  double owedFrames_ = -1;  // by TakeFor; none while it has nothing to do
};

}  // namespace potluck::sim
