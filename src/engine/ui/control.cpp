/*
 * Turns pointer events into taps, and tracks the press from which depth is worked out.
 */
#include "engine/ui/control.h"

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"

namespace potluck {
namespace {

constexpr double kRiseSeconds = 0.12;

}  // namespace

bool Control::IsInteractable() const {
  for (const Object* above = &object(); above; above = above->parent()) {
    if (above->ui.canvasGroup && !above->ui.canvasGroup->interactable) return false;
  }
  return interactable;
}

float Control::depth() const {
  if (!sinks) return 0;
  if (held_) return 1;
  // Rises evenly after release: 0.03 seconds on, 0.09 of 0.12 are left, which gives 0.75.
  return risenAt_ > 0 ? Clamp01(static_cast<float>((risenAt_ - Time::PreciseRealNow()) / kRiseSeconds)) : 0;
}

void Control::OnDisable() {
  UiPart::OnDisable();
  held_ = false;
}

void Control::OnPointerDown(const PointerEvent&) { held_ = IsInteractable(); }

void Control::OnPointerUp(const PointerEvent&) {
  // Only a press that was accepted gets the rise.
  if (std::exchange(held_, false)) risenAt_ = Time::PreciseRealNow() + kRiseSeconds;
}

void Control::OnPointerClick(const PointerEvent&) {
  // Asked again, since the control may have been disabled after the press.
  if (!IsInteractable()) return;
  OnAnyClick(*this);
  OnTap();
}

}  // namespace potluck
