#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/ui/layout.h"

namespace potluck {
namespace {

constexpr float kGive = 0.35f;     // the part of a pull past an end that the content follows
constexpr float kFriction = 2.5f;  // rates of decay, a second
constexpr float kSpring = 14;
constexpr float kSpeedSmoothing = 20;
constexpr float kRestSpeed = 8;  // units a second
constexpr float kRestDistance = 0.5f;

Vec2 Nearest(Vec2 point, const Rect& range) {
  return {std::clamp(point.x, range.min.x, range.max.x), std::clamp(point.y, range.min.y, range.max.y)};
}

}  // namespace

// Content smaller than the view has one place, which its pivot chooses. An axis that does not scroll is left as it is.
Rect ScrollView::Range() const {
  const Transform& place = moved().transform;
  const Rect view = moved().parent() ? moved().parent()->rect() : Rect{};
  const Vec2 aligned = view.At(place.pivot) - place.AnchorIn(view);
  Rect range{place.anchoredPosition, place.anchoredPosition};
  for (const Axis axis : kAxes) {
    if (!Scrolls(axis)) continue;
    const float excess = std::max(moved().size().*axis - view.size().*axis, 0.f);
    range.min.*axis = aligned.*axis - excess * (1 - place.pivot.*axis);
    range.max.*axis = range.min.*axis + excess;
  }
  return range;
}

Vec2 ScrollView::normalizedPosition() const {
  const Rect range = Range();
  const Vec2 position = moved().transform.anchoredPosition;
  return {InverseLerp(range.max.x, range.min.x, position.x), InverseLerp(range.max.y, range.min.y, position.y)};
}

void ScrollView::SetNormalized(Axis axis, float position) {
  RebuildLayout(moved());
  const Rect range = Range();
  moved().transform.anchoredPosition.*axis = Lerp(range.max.*axis, range.min.*axis, position);
  velocity.*axis = 0;
}

void ScrollView::ScrollTo(const Object& item) {
  RebuildLayout(moved());
  const Object* view = moved().parent();
  const auto toView = view ? view->LocalToWorld().Inverse() : std::nullopt;
  if (toView) ScrollBy(view->rect().center() - (*toView)(item.worldRect().center()));
}

void ScrollView::ScrollBy(Vec2 distance) {
  Vec2& position = moved().transform.anchoredPosition;
  position = Nearest(position + distance, Range());
  velocity = {};
}

bool ScrollView::AcceptsDrag(Vec2 direction) const {
  return Scrolls(std::abs(direction.x) > std::abs(direction.y) ? kAxisX : kAxisY);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  dragging_ = true;
  velocity = {};
  pulledTo_ = moved().transform.anchoredPosition;
  onBeginDrag();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const auto toView = moved().parent() ? moved().parent()->LocalToWorld().Inverse() : std::nullopt;
  if (!dragging_ || !toView) return;
  pulledTo_ += toView->Direction(event.delta) * Vec2{horizontal ? 1.f : 0, vertical ? 1.f : 0};
  moved().transform.anchoredPosition = Lerp(Nearest(pulledTo_, Range()), pulledTo_, kGive);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  if (std::exchange(dragging_, false)) onEndDrag();
}

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity = {};
}

void ScrollView::Update() {
  const float seconds = Time::UnscaledDelta();
  if (seconds <= 0) return;
  const Vec2& position = moved().transform.anchoredPosition;
  if (dragging_) {
    velocity = Lerp(velocity, (position - lastPosition_) / seconds, seconds * kSpeedSmoothing);
  } else {
    Coast(seconds);
  }
  if (std::exchange(lastPosition_, position) != position) onValueChanged(normalizedPosition());
}

void ScrollView::Coast(float seconds) {
  Vec2& position = moved().transform.anchoredPosition;
  if (!inertia || velocity.magnitude() < kRestSpeed) velocity = {};
  position += velocity * seconds;
  const Vec2 inside = Nearest(position, Range());
  const Vec2 overshoot = position - inside;
  velocity *= std::exp(-seconds * (overshoot == Vec2{} ? kFriction : 2 * kSpring));
  position = overshoot.magnitude() < kRestDistance ? inside : inside + overshoot * std::exp(-seconds * kSpring);
}

}  // namespace potluck
