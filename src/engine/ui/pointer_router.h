#pragma once

#include <deque>
#include <map>

#include "engine/core/component.h"
#include "engine/core/input.h"
#include "engine/ui/pointer.h"

namespace potluck {

template <class Handler>
bool Handles(const Object& object) {
  return std::ranges::any_of(object.components(), [](const auto& component) {
    return component->isActiveAndEnabled() && dynamic_cast<Handler*>(component.get());
  });
}

// The nearest object, from this one upwards, with an enabled handler of any of these kinds.
template <class... Handlers>
Object* NearestHandler(Object* object) {
  while (object && !(Handles<Handlers>(*object) || ...)) object = object->parent();
  return object;
}

// The object that a press on `hit` goes to.
inline Object* PressTarget(Object* hit) {
  return NearestHandler<PointerDownHandler, PointerUpHandler, PointerClickHandler>(hit);
}

// Turns raw pointer input into the events of pointer.h.
class PointerRouter {
 public:
  static constexpr float kDragThreshold = 24;  // world units
  static constexpr double kSpeedWindow = 0.1;  // seconds of the latest events that tell the pointer's speed

  void RouteFrame();

 private:
  struct Sample {
    double time = 0;
    Vec2 position;
  };
  struct Pointer {
    PointerEvent event;
    std::deque<Sample> trail;  // since the press: the latest window of it, and the one event before
    bool down = false;
    bool dragDecided = false;
    Ref<Object> hovered, pressed, dragged;
    Ref<Object> firstHit;
  };

  void Route(const PointerInput& input);
  static void MoveTo(Pointer& pointer, Vec2 position);
  static void Follow(Pointer& pointer, double time);
  static void Hover(Pointer& pointer, Object* hit);
  static void Press(Pointer& pointer);
  static void Drag(Pointer& pointer);
  static void Lift(Pointer& pointer, bool mayClick);
  static void TurnWheel();

  std::map<int, Pointer> pointers_;
};

}  // namespace potluck
