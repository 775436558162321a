#pragma once

#include "engine/core/object.h"

// A component hears of the pointer by deriving from these. Each event goes to the handlers of the nearest object, from
// the one that was hit upwards, that has an enabled one. Only graphics with `raycastTarget` are hit.
namespace potluck {

// There is one record for each pointer, alive as long as the device: a kept address goes on reporting its position.
struct PointerEvent {
  int pointerId = 0;  // fingers count from 0; the mouse is negative
  Vec2 position;      // world units, like Object::position
  Vec2 delta;         // since the previous event
  Vec2 pressPosition;
  double time = 0;  // when the latest event happened, on the real clock (Time::PreciseRealNow)
  // How fast the pointer went just before `time`, in world units a second, as the events' own times tell: however the
  // frames fell, a flick is as fast as the finger made it, and a finger that stood still a moment before it lifted
  // has none.
  Vec2 velocity;
  Ref<Object> target;  // the object under the pointer now, if any
};

class PointerHandler {
 protected:
  ~PointerHandler() = default;
};

class PointerDownHandler : public virtual PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Goes to the pressed object, wherever the pointer is lifted; also when a drag handler above takes the press over.
class PointerUpHandler : public virtual PointerHandler {
 public:
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class PointerEnterHandler : public virtual PointerHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class PointerExitHandler : public virtual PointerHandler {
 public:
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};

// Pressed and lifted on the same object, with no drag between.
class PointerClickHandler : public virtual PointerHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class DragHandler : public virtual PointerHandler {
 public:
  // A handler that declines a drag setting out this way leaves it to the next one above.
  virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

}  // namespace potluck
