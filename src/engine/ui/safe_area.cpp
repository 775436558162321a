#include "engine/ui/safe_area.h"

#include "engine/core/screen.h"

namespace potluck {

void SafeArea::Update() {
  const Vec2 canvas = Screen::Canvas().size();
  const Rect safe = Screen::SafeArea();
  transform().anchorMin = {safe.min.x / canvas.x, safe.min.y / canvas.y};
  transform().anchorMax = {safe.max.x / canvas.x, safe.max.y / canvas.y};
}

}  // namespace potluck
