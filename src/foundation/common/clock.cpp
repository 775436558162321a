/*
 * Wraps the given routine in Process, which runs a timer routine beside it on the same host. Init
 * stores the work, Start launches it, and Stop ends both and clears the time.
 */
#include "foundation/common/clock.h"

#include "engine/core/time.h"

namespace potluck {

void Clock::Init(Component& host, Routine routine) {
  Stop();
  mono = host;
  function = std::move(routine);
}

void Clock::Start(Component& host, Routine routine) {
  Init(host, std::move(routine));
  Start();
}

void Clock::Start() {
  if (!mono || !function) return;
  Stop();
  const int stopsBefore = stops;
  // Taking the work out of function makes a second Start do nothing until the next Init.
  RoutineHandle run = mono->StartRoutine(Process(*std::exchange(function, std::nullopt)));
  // The work may have stopped or restarted this clock before its first wait.
  if (stops != stopsBefore) return run.Stop();
  coroutine = run;
}

void Clock::Stop() {
  ++stops;
  coroutine.Stop();
  elapseTimer.Stop();
  elapseTime = 0;
}

Routine Clock::Process(Routine work) {
  // The local handle lets a run end its own timer even if elapseTimer has since passed to a newer
  // run.
  RoutineHandle timer = elapseTimer = mono->StartRoutine(CountElapsedTime());
  co_await std::move(work);
  timer.Stop();
}

Routine Clock::CountElapsedTime() {
  for (elapseTime = Time::Delta();; elapseTime += Time::Delta()) co_await EndOfFrame();
}

}  // namespace potluck
