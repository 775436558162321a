#pragma once

#include <algorithm>
#include <limits>

#include "engine/core/time.h"

namespace potluck {

// How long a press has lasted, as far as the frames can tell. The frame that brought the press began before it, so
// the count starts with the next one. Nor does a slow frame tell how long the finger stayed: on a slow or busy phone
// what the finger did meanwhile, its lifting or its moves, comes a frame or two later. So each frame counts for a
// fifth at most of the time that decides, and a press is seen over five frames before it has lasted so long. Once its
// lifting or its moves have come, their own times (PointerEvent::time) tell as well: a busy phone may hand them over
// several frames late, when the frames have already counted the press as long.
class PressTimer {
 public:
  static constexpr int kFewestFrames = 5;

  // `time` is the press's own.
  void Start(double time = Time::PreciseRealNow()) {
    seconds_ = 0;
    pressFrame_ = Time::Frame();
    pressedAt_ = time;
  }
  // Once a frame while the press lasts, against the time that decides what the press is.
  void Tick(float decisive) {
    if (Time::Frame() != pressFrame_) seconds_ += std::min(Time::Delta(), decisive / kFewestFrames);
  }
  float seconds() const { return seconds_; }
  // Whether what the finger did at `time`, such as lifting or moving, came within `decisive` of the press, by the
  // frames or by the events' own times.
  bool CameWithin(double time, float decisive) const { return seconds_ < decisive || time - pressedAt_ < decisive; }

 private:
  float seconds_ = 0;
  int64_t pressFrame_ = -1;
  double pressedAt_ = 0;
};

// A guard between two taps, such as the one that keeps a double tap from switching a tool off again. It is measured
// between the taps' own times (PointerEvent::time, on the real clock), never in frames: two taps that one slow frame
// brings together are as far apart as the finger made them, and game time, which a slow frame cuts short, does not
// stretch the guard. A tap that comes from no finger, an AI chef's, happens at the time of its frame.
class TapGuard {
 public:
  // Whether a tap at `time` comes at least `seconds` after the one that started the guard.
  bool Lets(double time, float seconds) const { return time - startedAt_ >= seconds; }
  void Start(double time) { startedAt_ = time; }
  void Reset() { startedAt_ = kNever; }

 private:
  static constexpr double kNever = -std::numeric_limits<double>::infinity();
  double startedAt_ = kNever;
};

}  // namespace potluck
