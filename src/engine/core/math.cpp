/*
 * Rounds floats to integers, moves points, builds and inverts affine maps, and converts colours to
 * and from text, all without shared state. The three roundings go through ToInt, so every float,
 * even NaN or infinity, gives a valid int. Color::Parse reads back what ToHex writes.
 */
#include "engine/core/math.h"

#include <charconv>
#include <limits>
#include <utility>

#include "engine/core/strings.h"

namespace potluck {
namespace {

int ToInt(float whole) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(whole)) return 0;
  // The clamp works in double because a float cannot hold 2147483647: the limit would round up to
  // 2147483648, which does not fit an int.
  return static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"black", 0x000000}, {"white", 0xffffff},  {"grey", 0x808080},   {"red", 0xff0000},
    {"green", 0x008000}, {"blue", 0x0000ff},   {"yellow", 0xffff00}, {"orange", 0xffa500},
    {"cyan", 0x00ffff},  {"purple", 0x800080}, {"lime", 0x00ff00},   {"magenta", 0xff00ff},
};

}  // namespace

int RoundToInt(float value) { return ToInt(std::nearbyint(value)); }
int FloorToInt(float value) { return ToInt(std::floor(value)); }
int CeilToInt(float value) { return ToInt(std::ceil(value)); }

Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  return Distance(from, to) <= step ? to : from + (to - from).normalized() * step;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float sin = std::sin(degrees * kRadiansPerDegree);
  const float cos = std::cos(degrees * kRadiansPerDegree);
  return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 center = (*this)(rect.center());
  const Vec2 across = xAxis * (rect.width() / 2);
  const Vec2 up = yAxis * (rect.height() / 2);
  // Absolute values add up to the farthest corner on each axis. A 4 by 2 rectangle turned by 90
  // degrees has across {0, 2} and up {-1, 0}, so reach is {1, 2}.
  const Vec2 reach{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
  return {center - reach, center + reach};
}

std::optional<Affine> Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (std::abs(determinant) < 1e-12f) return std::nullopt;
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // Direction ignores the origin, which is still zero here. The inverse must send the old origin
  // back to zero, hence the minus.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

std::optional<Color> Color::Parse(std::string_view text) {
  for (const auto& [name, hex] : kNamedColors) {
    if (text == name) return Rgb(hex);
  }
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);

  uint32_t hex = 0;
  const char* end = text.data() + text.size();
  // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the end is given
  if (std::from_chars(text.data(), end, hex, 16).ptr != end) return std::nullopt;
  // The length decides the format, so digits that overflow 32 bits end in the default. Three
  // digits are each doubled: #f80 becomes 0xff0000 + 0x8800 + 0 = 0xff8800.
  switch (text.size()) {
    case 3: return Rgb((hex >> 8) * 0x110000 + (hex >> 4 & 15) * 0x1100 + (hex & 15) * 0x11);
    case 6: return Rgb(hex);
    case 8: return Rgb(hex >> 8).WithAlpha(float(hex & 255) / 255);
    default: return std::nullopt;
  }
}

std::string Color::ToHex() const {
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return Format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace potluck
