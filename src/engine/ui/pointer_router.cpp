/*
 * Turns the frame's raw pointer input into calls on component handlers. Route takes each input
 * through the pointer's lasting record: MoveTo finds what is under it and updates the hover,
 * Follow measures its speed, and then Press, Drag or Lift acts on the kind of input. A press
 * belongs to one object until it is lifted or a drag on another object takes it over. The wheel
 * goes its own way, straight to a ScrollView.
 */
#include "engine/ui/pointer_router.h"

#include "engine/ui/inspect.h"
#include "engine/ui/scroll_view.h"

namespace potluck {
namespace {

constexpr float kWheelStep = 140;  // world units a notch

// A null object gets nothing, so callers need not check. Whether a component is enabled is asked
// at its turn, so an earlier handler can silence a later one.
template <class Handler>
void Send(const Object* object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
  // By index, because a handler may add components.
  for (size_t i = 0; object && i < object->components().size(); ++i) {
    Component& component = *object->components()[i];
    auto* handler = dynamic_cast<Handler*>(&component);
    if (handler && component.isActiveAndEnabled()) (handler->*method)(event);
  }
}

// Climbs until an object has at least one drag handler that accepts the direction; null if none
// does.
Object* DragTarget(Object* hit, Vec2 direction) {
  const auto accepts = [&](const DragHandler* handler) { return handler->AcceptsDrag(direction); };
  Object* object = NearestHandler<DragHandler>(hit);
  while (object && std::ranges::none_of(object->GetComponents<DragHandler>(), accepts)) {
    object = NearestHandler<DragHandler>(object->parent());
  }
  return object;
}

}  // namespace

void PointerRouter::RouteFrame() {
  for (const PointerInput& input : Input::PointerEvents()) Route(input);
  if (Input::ScrollWheel() != 0) TurnWheel();
  if (!Input::PointerEvents().empty()) return;
  // Things also move under a finger that keeps still.
  for (auto& [id, pointer] : pointers_) {
    // The position stays, so the delta is zero; only target and hover can change, and no drag is
    // sent.
    if (pointer.down) MoveTo(pointer, pointer.event.position);
  }
}

void PointerRouter::Route(const PointerInput& input) {
  using enum PointerInput::Kind;
  Pointer& pointer = pointers_[input.id];
  pointer.event.pointerId = input.id;
  if (input.kind == Down && pointer.down) Lift(pointer, false);  // its lifting was lost on the way
  if (input.kind == Down) pointer.trail.clear();
  // Must come before Press, which takes its position and target from the event.
  MoveTo(pointer, input.position);
  Follow(pointer, input.time);
  if (input.kind == Down) return Press(pointer);
  // Lifting drags too, so a last leap past the threshold becomes a drag and not a click.
  if (pointer.down && input.kind != Cancel) Drag(pointer);
  if (input.kind == Move) return;
  if (pointer.down) Lift(pointer, input.kind == Up);
  // A lifted finger is over nothing, while the mouse goes on hovering.
  if (input.id != kMousePointer) Hover(pointer, nullptr);
}

void PointerRouter::MoveTo(Pointer& pointer, Vec2 position) {
  // At a press the pointer is not down yet, so the distance from where it was last lifted does not
  // count as movement.
  pointer.event.delta = pointer.down ? position - pointer.event.position : Vec2{};
  pointer.event.position = position;
  pointer.event.target = ObjectAt(position);
  Hover(pointer, pointer.event.target);
}

// The speed over the latest window of the trail, from where the pointer was as it began: between the two events around
// that moment, as though it went straight and steadily from one to the other. From the press, if that came later.
void PointerRouter::Follow(Pointer& pointer, double time) {
  std::deque<Sample>& trail = pointer.trail;
  trail.push_back({time, pointer.event.position});
  const double windowStart = time - kSpeedWindow;
  while (trail.size() > 2 && trail[1].time <= windowStart) trail.pop_front();
  Sample from = trail.front();
  if (trail.size() > 1 && from.time < windowStart) {
    const Sample& next = trail[1];
    // The samples lie on either side of the window's start, so the divisor is positive. For a
    // start at 0.10 s, between 0 units at 0.08 s and 40 at 0.12 s, this gives 0.5 and so 20 units.
    const auto along = static_cast<float>((windowStart - from.time) / (next.time - from.time));
    from = {windowStart, Lerp(from.position, next.position, along)};
  }
  const double seconds = time - from.time;
  constexpr double kShortest = 1e-3;  // events nearer than this in time cannot tell a speed
  pointer.event.time = time;
  pointer.event.velocity = seconds < kShortest ? Vec2{} : (trail.back().position - from.position) / float(seconds);
}

void PointerRouter::Hover(Pointer& pointer, Object* hit) {
  Object* hovered = NearestHandler<PointerEnterHandler, PointerExitHandler>(hit);
  if (hovered == pointer.hovered) return;
  // The new object is recorded before the exit is sent, and the old one hears of its exit before
  // the new one is entered.
  Send(std::exchange(pointer.hovered, hovered), &PointerExitHandler::OnPointerExit, pointer.event);
  Send(hovered, &PointerEnterHandler::OnPointerEnter, pointer.event);
}

void PointerRouter::Press(Pointer& pointer) {
  pointer.down = true;
  pointer.dragDecided = false;
  pointer.event.pressPosition = pointer.event.position;
  // Kept because a drag looks for its handler from here, even if the finger has since left the
  // object.
  pointer.firstHit = pointer.event.target;
  pointer.pressed = PressTarget(pointer.firstHit);
  Send(pointer.pressed, &PointerDownHandler::OnPointerDown, pointer.event);
}

void PointerRouter::Drag(Pointer& pointer) {
  PointerEvent& event = pointer.event;
  if (!pointer.dragDecided) {
    const Vec2 travelled = event.position - event.pressPosition;
    if (travelled.magnitude() < kDragThreshold) return;
    // Decided once for each press. If nobody takes the drag, the press stays and can still end in
    // a click.
    pointer.dragDecided = true;
    pointer.dragged = DragTarget(pointer.firstHit, travelled);
    if (!pointer.dragged) return;
    // The pressed object gets its up event now and is forgotten, so Lift sends it no second one.
    // If it is the dragged object itself, it stays pressed until the lift.
    if (pointer.pressed != pointer.dragged) {
      Send(std::exchange(pointer.pressed, nullptr), &PointerUpHandler::OnPointerUp, event);
    }
    Send(pointer.dragged, &DragHandler::OnBeginDrag, event);
  }
  if (event.delta != Vec2{}) Send(pointer.dragged, &DragHandler::OnDrag, event);
}

void PointerRouter::Lift(Pointer& pointer, bool mayClick) {
  pointer.down = false;
  Object* pressed = std::exchange(pointer.pressed, nullptr);
  const Object* dragged = std::exchange(pointer.dragged, nullptr);
  // Settled before OnPointerUp runs, as that handler may change things. A drag that found a
  // handler rules out the click.
  const bool clicked = mayClick && !dragged && PressTarget(pointer.event.target) == pressed;
  Send(pressed, &PointerUpHandler::OnPointerUp, pointer.event);
  if (clicked) Send(NearestHandler<PointerClickHandler>(pressed), &PointerClickHandler::OnPointerClick, pointer.event);
  Send(dragged, &DragHandler::OnEndDrag, pointer.event);
}

void PointerRouter::TurnWheel() {
  const Object* scrolled = NearestHandler<ScrollView>(ObjectAt(Input::PointerPosition()));
  // One notch gives (140, -140), half a notch (70, -70).
  if (scrolled) scrolled->GetComponent<ScrollView>()->ScrollBy(Vec2{1, -1} * kWheelStep * Input::ScrollWheel());
}

}  // namespace potluck
