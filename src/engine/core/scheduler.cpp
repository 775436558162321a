/*
 * Drives coroutines and delayed calls from the frame loop. Awaiting inside a routine records a
 * wait on its Task or pushes a nested frame onto the task's stack, and Run resumes the innermost
 * frame until a wait, a stop or an empty stack. Stopping just sets `ended` and cancelling just
 * clears an owner, so both may happen in the middle of a pass; Sweep frees the entries afterwards.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace potluck {
namespace {

// Sums of frame lengths fall a hair short of a round number of seconds; that must not cost a frame.
constexpr double kTimeSlack = 1e-5;

}  // namespace

Routine::Pause Routine::promise_type::await_transform(Wait wait) {
  task->Begin(std::move(wait));
  return {};
}

Routine::Pause Routine::promise_type::await_transform(Routine nested) {
  task->Enter(std::move(nested));
  return {};
}

Routine::Pause Routine::promise_type::await_transform(const RoutineHandle& other) {
  // With the other routine over, this one goes on without suspending, unless it has itself been
  // stopped: then it must suspend here, and Run will not resume it.
  if (!other.running()) return {.skip = !task->ended};
  return await_transform(While([other] { return other.running(); }));
}

bool RoutineHandle::running() const {
  const auto task = task_.lock();
  return task && !task->ended;
}

void RoutineHandle::Stop() {
  if (const auto task = task_.lock()) task->ended = true;
}

void Task::Enter(Routine routine) {
  if (!routine.frame_) return;
  routine.frame_.promise().task = this;
  stack.push_back(std::move(routine));
}

void Task::Begin(Wait next) {
  wait = std::move(next);
  waiting = true;
  // A wait begun during ResumeEndOfFrame sees the count already raised, so it lasts until the next
  // frame's end.
  waitBegan = wait.kind == Wait::Kind::EndOfFrame ? World::Current().scheduler.frameEnds() : Time::Frame();
  due = (wait.kind == Wait::Kind::RealSeconds ? Time::PreciseRealNow() : Time::PreciseNow()) + wait.seconds;
}

bool Task::WaitIsOver() const {
  if (wait.kind == Wait::Kind::EndOfFrame) return World::Current().scheduler.frameEnds() > waitBegan;
  // Even Seconds(0) or a condition that already holds waits for another frame, so a loop around it
  // cannot spin within one.
  if (Time::Frame() == waitBegan) return false;
  switch (wait.kind) {
    case Wait::Kind::GameSeconds: return Time::PreciseNow() + kTimeSlack >= due;
    case Wait::Kind::RealSeconds: return Time::PreciseRealNow() + kTimeSlack >= due;
    case Wait::Kind::Until: return wait.condition();
    case Wait::Kind::While: return !wait.condition();
    default: return true;
  }
}

void Task::Run() {
  waiting = false;
  while (!ended && !waiting && !stack.empty()) {
    // The handle is copied because resuming may push a nested routine and move the stack's
    // elements.
    const Routine::Frame innermost = stack.back().frame_;
    innermost.resume();
    if (innermost.done()) stack.pop_back();
  }
  ended |= stack.empty();
}

// Frames go innermost first, since a nested routine may refer to locals of the one awaiting it.
void Task::Unwind() {
  wait = {};
  while (!stack.empty()) stack.pop_back();
}

RoutineHandle Scheduler::Start(Component& owner, std::string_view name, Routine routine) {
  // A copy of the pointer, since Run below may start other routines and so move the elements of
  // `tasks_`.
  const auto task = tasks_.emplace_back(std::make_shared<Task>());
  task->owner = owner;
  task->name = name;
  task->Enter(std::move(routine));
  task->Run();
  return RoutineHandle(task);
}

void Scheduler::Stop(const Component& owner, std::string_view name) {
  for (const auto& task : tasks_) task->ended |= task->owner == &owner && task->name == name;
}

void Scheduler::StopAll(const Component& owner) {
  for (const auto& task : tasks_) task->ended |= task->owner == &owner;
}

void Scheduler::StopInactive() {
  for (const auto& task : tasks_) task->ended |= !task->owner || !task->owner->object().activeInHierarchy();
}

void Scheduler::AddCall(Component& owner, std::string_view name, float delay, float interval, Callback<> call) {
  calls_.push_back({owner, std::string(name), Time::PreciseNow() + delay, interval, std::move(call)});
}

void Scheduler::CancelCalls(const Component& owner, std::string_view name) {
  for (TimedCall& call : calls_) {
    if (call.owner == &owner && (name.empty() || call.name == name)) call.owner = nullptr;
  }
}

bool Scheduler::HasCall(const Component& owner, std::string_view name) const {
  return std::ranges::any_of(calls_, [&](const TimedCall& call) { return call.owner == &owner && call.name == name; });
}

void Scheduler::RunCalls() {
  // By index, because a call may add others; those wait for the next frame.
  for (size_t i = 0, present = calls_.size(); i < present; ++i) {
    // Catches up after a long frame: due at 1.0 with an interval of 0.5, a call runs three times
    // at 2.1 and is next due at 2.5.
    while (calls_[i].owner && Time::PreciseNow() + kTimeSlack >= calls_[i].due) {
      calls_[i].due += calls_[i].interval;
      if (calls_[i].interval <= 0) calls_[i].owner = nullptr;
      // Copied because the call may add others, which can move `calls_` while it runs.
      const Callback<> call = calls_[i].call;
      call();
    }
  }
}

void Scheduler::ResumeDue() { Resume(false); }

void Scheduler::ResumeEndOfFrame() {
  ++frameEnds_;
  Resume(true);
}

void Scheduler::Resume(bool endOfFrame) {
  // Tasks started during the pass have already run to their first wait in Start; the bound taken
  // here leaves them for a later pass.
  for (size_t i = 0, present = tasks_.size(); i < present; ++i) {
    Task& task = *tasks_[i];
    if (task.ended || !task.waiting || (task.wait.kind == Wait::Kind::EndOfFrame) != endOfFrame) continue;
    if (!task.WaitIsOver()) continue;
    // A routine that steps frame by frame, or that has what it awaited, moves or opens something new. One merely timed
    // may be a loop's beat, and the frame's end is for bookkeeping.
    if (task.wait.kind == Wait::Kind::NextFrame || task.wait.kind == Wait::Kind::Until ||
        task.wait.kind == Wait::Kind::While) {
      Time::Wake();
    }
    task.Run();
  }
}

void Scheduler::Sweep() {
  std::erase_if(tasks_, [](const auto& task) { return task->ended; });
  std::erase_if(calls_, [](const TimedCall& call) { return !call.owner; });
}

}  // namespace potluck
