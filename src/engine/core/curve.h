#pragma once

#include <initializer_list>
#include <vector>

namespace potluck {

// A value over time, drawn smoothly through keys. Before the first key and after the last it stands still.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;  // slopes, in value per unit of time
    float outTangent = 0;

    bool operator==(const Key&) const = default;
  };
  struct Point {
    float time;
    float value;
  };

  static Curve Constant(float value);
  static Curve Straight(std::initializer_list<Point> points);  // straight lines between the points
  static Curve Smooth(std::initializer_list<Point> points);    // eases at both ends and at every peak and dip

  // From 0 to 1 over the times 0 to 1.
  static Curve Linear();
  static Curve EaseIn();
  static Curve EaseInOut();

  float Evaluate(float time) const;  // 0 without keys
  float duration() const { return keys.empty() ? 0 : keys.back().time; }
  bool operator==(const Curve&) const = default;

  std::vector<Key> keys;  // in order of time
};

}  // namespace potluck
