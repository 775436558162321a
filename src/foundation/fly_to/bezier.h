#pragma once

#include "engine/core/math.h"

namespace potluck {

struct Bezier {
  // The point of a cubic curve at `t`, which is clamped to 0..1.
  static constexpr Vec2 GetPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
  }
};

}  // namespace potluck
