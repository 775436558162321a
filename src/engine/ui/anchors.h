#pragma once

#include "engine/core/math.h"

// Places in a rectangle, as fractions of it: for anchors, pivots and alignments.
namespace potluck {

inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

// A distance for each side of a rectangle.
struct Edges {
  float left = 0, top = 0, right = 0, bottom = 0;

  constexpr Edges() = default;
  constexpr Edges(float all) : Edges(all, all) {}
  constexpr Edges(float sides, float ends) : Edges(sides, ends, sides, ends) {}
  constexpr Edges(float left, float top, float right, float bottom)
      : left(left), top(top), right(right), bottom(bottom) {}

  constexpr Vec2 total() const { return {left + right, top + bottom}; }
  constexpr Rect Inset(const Rect& rect) const { return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}}; }
};

// One coordinate of a vector, for code that treats both alike: `size.*axis`.
using Axis = float Vec2::*;
inline constexpr Axis kAxisX = &Vec2::x, kAxisY = &Vec2::y;
inline constexpr Axis kAxes[] = {kAxisX, kAxisY};

}  // namespace potluck
