#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/routine.h"

namespace potluck {

class Component;

// A started routine, with the nested routines that it is inside of.
struct Task {
  ~Task() { Unwind(); }

  void Enter(Routine routine);
  void Begin(Wait next);
  bool WaitIsOver() const;
  void Run();  // up to the next wait
  void Unwind();

  Ref<Component> owner;
  std::string name;
  std::vector<Routine> stack;  // innermost last
  Wait wait;
  int64_t waitBegan = 0;  // the frame, or for an end-of-frame wait the number of frame ends so far
  double due = 0;
  bool waiting = false;
  bool ended = false;
};

// Runs one device's routines and timed calls, each in the order started. Components reach it through their own methods.
class Scheduler {
 public:
  RoutineHandle Start(Component& owner, std::string_view name, Routine routine);
  void Stop(const Component& owner, std::string_view name);
  void StopAll(const Component& owner);
  void StopInactive();  // those whose object is no longer active

  // An `interval` of 0 calls once.
  void AddCall(Component& owner, std::string_view name, float delay, float interval, Callback<> call);
  void CancelCalls(const Component& owner, std::string_view name);  // an empty name means all
  bool HasCall(const Component& owner, std::string_view name) const;

  void RunCalls();
  void ResumeDue();
  void ResumeEndOfFrame();
  void Sweep();  // frees what has ended; never called from inside a routine

  int64_t frameEnds() const { return frameEnds_; }

 private:
  struct TimedCall {
    Ref<Component> owner;
    std::string name;
    double due;
    float interval;
    Callback<> call;
  };

  void Resume(bool endOfFrame);

  std::vector<std::shared_ptr<Task>> tasks_;
  std::vector<TimedCall> calls_;  // one without an owner has ended
  int64_t frameEnds_ = 0;
};

}  // namespace potluck
