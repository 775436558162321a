#pragma once

#include <optional>

#include "engine/core/component.h"

namespace potluck {

// Runs one routine at a time on a host component and measures how long it has been going.
//   clock.Start(*this, CountDown(10));
class Clock {
 public:
  Clock() = default;
  Clock(Component& host, Routine routine) { Init(host, std::move(routine)); }
  Clock(const Clock&) = delete;
  ~Clock() { Stop(); }

  void Init(Component& host, Routine routine);
  void Start();  // the routine given to Init, which can run only once
  void Start(Component& host, Routine routine);
  void Stop();
  bool isRunning() const { return coroutine.running(); }

  float elapseTime = 0;  // game seconds; kept after the routine's end, until the next Start or Stop

 private:
  Routine Process(Routine work);
  Routine CountElapsedTime();

  Ref<Component> mono;
  std::optional<Routine> function;
  RoutineHandle coroutine;
  RoutineHandle elapseTimer;
  int stops = 0;
};

}  // namespace potluck
