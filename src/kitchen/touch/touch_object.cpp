/*
 * Forwards pointer events to the TouchManager instance, if there is one, and subscribes its four
 * virtual handlers to the manager's static events while enabled. A subclass overrides the handlers
 * that it needs and compares the object it is given with itself.
 */
#include "kitchen/touch/touch_object.h"

#include "kitchen/touch/touch_manager.h"

namespace potluck {

void TouchObject::OnPointerDown(const PointerEvent& event) {
  if (TouchManager::instance) TouchManager::instance->TouchDown(*this, event);
}

void TouchObject::OnPointerUp(const PointerEvent& event) {
  // No target is passed: the manager remembers where the press began.
  if (TouchManager::instance) TouchManager::instance->TouchUp(event);
}

void TouchObject::OnPointerEnter(const PointerEvent& event) {
  if (TouchManager::instance) TouchManager::instance->TouchEnter(*this, event);
}

void TouchObject::OnPointerExit(const PointerEvent& event) {
  if (TouchManager::instance) TouchManager::instance->TouchExit(event);
}

void TouchObject::OnEnable() {
  TouchManager::OnTouchDown.Add(this, &TouchObject::TouchManager_OnTouchDown);
  TouchManager::OnTouchUp.Add(this, &TouchObject::TouchManager_OnTouchUp);
  TouchManager::OnHoverEnter.Add(this, &TouchObject::TouchManager_OnHoverEnter);
  TouchManager::OnHoverExit.Add(this, &TouchObject::TouchManager_OnHoverExit);
}

// The events are static and outlive this object, so each Add in OnEnable() needs its Remove here.
void TouchObject::OnDisable() {
  TouchManager::OnTouchDown.Remove(this);
  TouchManager::OnTouchUp.Remove(this);
  TouchManager::OnHoverEnter.Remove(this);
  TouchManager::OnHoverExit.Remove(this);
}

}  // namespace potluck
