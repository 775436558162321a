#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/ui/layout.h"

namespace potluck {
namespace {

constexpr float kGive = 0.35f;     // the part of a pull past an end that the content follows
constexpr float kFriction = 2.5f;  // rates of decay, a second
constexpr float kSpring = 14;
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
  const auto toView = ToView();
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

std::optional<Affine> ScrollView::ToView() const {
  return moved().parent() ? moved().parent()->LocalToWorld().Inverse() : std::nullopt;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const auto toView = ToView();
  if (!dragging_ || !toView) return;
  pulledTo_ += toView->Direction(event.delta) * axes();
  moved().transform.anchoredPosition = Lerp(Nearest(pulledTo_, Range()), pulledTo_, kGive);
  velocity = toView->Direction(event.velocity) * axes();
}

// The content flies on at the finger's speed as it lifted, which the events' own times tell: a whole swipe may have
// come in one slow frame.
void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (!std::exchange(dragging_, false)) return;
  const auto toView = ToView();
  velocity = toView ? toView->Direction(event.velocity) * axes() : Vec2{};
  liftedAt_ = event.time;
  onEndDrag();
}

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity = {};
}

void ScrollView::Update() {
  const Vec2& position = moved().transform.anchoredPosition;
  // A fling sets out as the finger lifts, which may be well into a slow frame.
  const auto sinceLifted = static_cast<float>(Time::PreciseRealNow() - liftedAt_);
  const float seconds = std::min(Time::UnscaledDelta(), sinceLifted);
  if (!dragging_ && seconds > 0) Coast(seconds);
  if (std::exchange(lastPosition_, position) != position) onValueChanged(normalizedPosition());
}

// The speed decays at a steady rate, and the content goes as far as that decay takes it within the frame: a fling goes
// as far in a few slow frames as in many quick ones.
void ScrollView::Coast(float seconds) {
  Vec2& position = moved().transform.anchoredPosition;
  if (!inertia || velocity.magnitude() < kRestSpeed) velocity = {};
  const bool inside = Nearest(position, Range()) == position;
  const float decay = inside ? kFriction : 2 * kSpring;
  const float kept = std::exp(-seconds * decay);
  position += velocity * ((1 - kept) / decay);
  velocity *= kept;
  const Vec2 within = Nearest(position, Range());
  const Vec2 overshoot = position - within;
  position = overshoot.magnitude() < kRestDistance ? within : within + overshoot * std::exp(-seconds * kSpring);
}

}  // namespace potluck
