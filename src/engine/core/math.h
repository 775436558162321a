// Single-precision geometry and colour. The y axis points up; angles are degrees, anticlockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace potluck {

inline constexpr float kPi = 3.14159265f;
inline constexpr float kRadiansPerDegree = kPi / 180;

// The three roundings give 0 for NaN and stop at the ends of the integer range.
int RoundToInt(float value);  // halves go to the even neighbour
int FloorToInt(float value);
int CeilToInt(float value);

constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.f) : 0; }
constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
constexpr float MoveTowards(float from, float to, float step) {
  return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

struct Vec2 {
  float x = 0;
  float y = 0;

  float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vec2 normalized() const { return sqrMagnitude() > 0 ? *this / magnitude() : Vec2{}; }

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator-(Vec2 v) { return {-v.x, -v.y}; }
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 v, float k) { return {v.x * k, v.y * k}; }
  friend constexpr Vec2 operator*(float k, Vec2 v) { return v * k; }
  friend constexpr Vec2 operator/(Vec2 v, float k) { return {v.x / k, v.y / k}; }
  constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
  constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
  constexpr Vec2& operator*=(float k) { return *this = *this * k; }
};

inline float Distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
constexpr Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
Vec2 MoveTowards(Vec2 from, Vec2 to, float step);

struct Rect {
  Vec2 min;
  Vec2 max;

  constexpr Vec2 size() const { return max - min; }
  constexpr float width() const { return max.x - min.x; }
  constexpr float height() const { return max.y - min.y; }
  constexpr Vec2 center() const { return (min + max) / 2; }
  constexpr bool empty() const { return max.x <= min.x || max.y <= min.y; }
  // The point at a fraction of the size: {0, 0} is the bottom left corner, {1, 1} the top right.
  constexpr Vec2 At(Vec2 fraction) const { return min + size() * fraction; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// A change of coordinates: where the two axes and the origin end up.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static Affine From(Vec2 position, float degrees, Vec2 scale);

  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
  Rect Bounds(const Rect& rect) const;
  std::optional<Affine> Inverse() const;  // none for a scale of zero

  friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.Direction(inner.xAxis), outer.Direction(inner.yAxis), outer(inner.origin)};
  }
};

// Channels run from 0 to 1. The default is opaque white, which tints nothing.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Rgb(uint32_t hex) {
    return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255};
  }
  // Reads "#rgb", "#rrggbb", "#rrggbbaa" or a plain colour name such as "red".
  static std::optional<Color> Parse(std::string_view text);

  std::string ToHex() const;  // "#rrggbbaa"
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend constexpr bool operator==(Color, Color) = default;
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
};

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace potluck
