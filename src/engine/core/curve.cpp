/*
 * Builds curves from keys and reads values off them. The builders settle the slopes at each key,
 * Smooth by blending those that Straight leaves. Evaluate then only finds the two keys around a
 * time.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace potluck {
namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) {
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

}  // namespace

Curve Curve::Constant(float value) { return {{{0, value}}}; }

Curve Curve::Straight(std::initializer_list<Point> points) {
  Curve curve;
  for (const auto [time, value] : points) {
    Key key{time, value};
    if (!curve.keys.empty()) key.inTangent = curve.keys.back().outTangent = Slope(curve.keys.back(), key);
    curve.keys.push_back(key);
  }
  return curve;
}

Curve Curve::Smooth(std::initializer_list<Point> points) {
  Curve curve = Straight(points);
  for (Key& key : curve.keys) {
    // The harmonic mean of the slopes on both sides never swings past a neighbouring key.
    const float product = key.inTangent * key.outTangent;
    // Slopes 1 and 3 give 1.5. At a peak or dip the product is negative, and at either end one
    // slope is still 0, so the key lies flat.
    key.inTangent = key.outTangent = product > 0 ? 2 * product / (key.inTangent + key.outTangent) : 0;
  }
  return curve;
}

Curve Curve::Linear() { return Straight({{0, 0}, {1, 1}}); }
Curve Curve::EaseIn() { return {{{0, 0, 0, 0}, {1, 1, 2, 2}}}; }
Curve Curve::EaseInOut() { return Smooth({{0, 0}, {1, 1}}); }

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // The first key strictly later than `time`, so `span` stays above 0 even where keys share a
  // time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  // A cubic Hermite segment.
  const Key& from = *std::prev(next);
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  // EaseIn at 0.5: 0.5 from the values, less 0.25 for the end slope of 2, gives 0.25.
  return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
         span * t * rest * (from.outTangent * rest - next->inTangent * t);
}

}  // namespace potluck
