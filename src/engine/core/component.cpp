/*
 * Turns a component's flags into calls of its event methods, and hands timed work to the current
 * world's scheduler. WakeOnce must come first, since RefreshLiveness counts nothing as live before
 * awake_ is set. Both check their flags, so repeated calls do nothing.
 */
#include "engine/core/component.h"

#include "engine/core/world.h"

namespace potluck {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Before it has an object, as in a constructor, the flag is only stored.
  if (object_) RefreshLiveness();
}

void Component::DestroyComponent() {
  if (std::exchange(destroyed_, true)) return;
  World::Current().DestroyLater(*this);
}

void Component::WakeOnce() {
  if (awake_ || !object_->activeInHierarchy()) return;
  awake_ = true;
  Awake();
}

void Component::RefreshLiveness() {
  const bool live = awake_ && isActiveAndEnabled();
  if (live == live_) return;
  // Stored before the events run, so that an OnEnable that calls SetEnabled(false) still gets its
  // OnDisable.
  live_ = live;
  if (!live) return OnDisable();
  World::Current().Enlist(*this);
  OnEnable();
}

RoutineHandle Component::StartRoutine(std::string_view name, Routine routine) {
  if (!object_->activeInHierarchy()) return {};
  return World::Current().scheduler.Start(*this, name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) { World::Current().scheduler.Stop(*this, name); }
void Component::StopAllRoutines() { World::Current().scheduler.StopAll(*this); }

void Component::Invoke(std::string_view name, float delay, Callback<> call) {
  InvokeRepeating(name, delay, 0, std::move(call));
}

void Component::InvokeRepeating(std::string_view name, float delay, float interval, Callback<> call) {
  World::Current().scheduler.AddCall(*this, name, delay, interval, std::move(call));
}

void Component::CancelInvoke(std::string_view name) { World::Current().scheduler.CancelCalls(*this, name); }
bool Component::IsInvoking(std::string_view name) const { return World::Current().scheduler.HasCall(*this, name); }

}  // namespace potluck
