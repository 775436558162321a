/*
 * Rewrites anchors and offsets on enabling and at each update, so that objects follow a screen
 * that changes shape.
 */
#include "engine/ui/safe_area.h"

#include <algorithm>

#include "engine/core/screen.h"

namespace potluck {

void SafeArea::Update() {
  const Vec2 canvas = Screen::Canvas().size();
  const Rect safe = Screen::SafeArea();
  transform().anchorMin = {safe.min.x / canvas.x, safe.min.y / canvas.y};
  transform().anchorMax = {safe.max.x / canvas.x, safe.max.y / canvas.y};
}

void WidthLimit::Update() {
  const Object* parent = object().parent();
  if (!parent) return;
  const float side = std::max(margin, (parent->size().x - most) / 2);
  Transform& place = transform();
  place.anchorMin.x = 0;
  place.anchorMax.x = 1;
  place.sizeDelta.x = -2 * side;
  // Cancels the pivot's shift: with a side of 300, pivots 0, 0.5 and 1 give 300, 0 and -300.
  place.anchoredPosition.x = side - 2 * side * place.pivot.x;
}

}  // namespace potluck
