/*
 * Raises each immediate hook through one helper that can log it, and the two delayed hooks through
 * a routine.
 */
#include "foundation/switches/game_object_events.h"

namespace potluck {

void GameObjectEvents::Start() {
  Raise(onStart, debugStart, "Start");
  StartRoutine(RaiseLater(&onDelayedStart));
}

void GameObjectEvents::OnEnable() {
  Raise(onEnable, debugEnable, "Enable");
  StartRoutine(RaiseLater(&onDelayedEnable));
}

void GameObjectEvents::Raise(const Hook& hook, bool debug, std::string_view moment) const {
  if (debug) Log::Info("Game Object Events : {} - {}", moment, object().name);
  hook();
}

Routine GameObjectEvents::RaiseLater(const Hook* hook) {
  // The first wait ends with the current frame and the second with the next.
  co_await EndOfFrame();
  co_await EndOfFrame();
  (*hook)();
}

}  // namespace potluck
