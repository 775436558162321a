/*
 * A MovementPoint passes each drag on to its panel, which scales the movement and stays within its
 * limits.
 */
#include "foundation/layout/movable_panel.h"

namespace potluck {
namespace {

// If the limits are crossed, `limits.x` wins; std::clamp would be undefined there.
float Within(Vec2 limits, float value) { return std::max(limits.x, std::min(value, limits.y)); }

}  // namespace

void MovablePanel::Move(float axisX, float axisY) {
  const float step = Time::Delta() * speed * speedRate * (reverse ? -1 : 1);
  Vec2& place = transform().anchoredPosition;
  place = {Within(xLimit, place.x + step * axisX), Within(yLimit, place.y + step * axisY)};
}

void MovementPoint::OnEnable() {
  // A panel set beforehand is kept.
  if (!targetPanel) targetPanel = GetComponentInParent<MovablePanel>();
}

void MovementPoint::OnDrag(const PointerEvent& event) {
  if (targetPanel) targetPanel->Move(event.delta.x, event.delta.y);
}

}  // namespace potluck
