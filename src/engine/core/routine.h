// Routines: functions that wait, written as coroutines and resumed by the frame loop.
//
//   Routine Oven::Bake(float seconds) {
//     co_await Seconds(seconds);
//     co_await Until([this] { return doorOpen; });
//     co_await CoolDown();  // a nested routine
//   }
//   StartRoutine(Bake(8));
//
// A routine outlives the call that starts it, so it takes its arguments by value (strings and Refs, not views or
// references) and is never a capturing lambda.
#pragma once

#include <coroutine>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>

namespace potluck {

struct Task;

// What a routine waits for. Made by the functions below.
struct [[nodiscard]] Wait {
  enum class Kind { NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until, While };

  Kind kind = Kind::NextFrame;
  float seconds = 0;
  std::function<bool()> condition = nullptr;
};

// All but EndOfFrame last until the next frame at least.
inline Wait NextFrame() { return {}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline Wait Seconds(float seconds) { return {Wait::Kind::GameSeconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Until, 0, std::move(condition)}; }
inline Wait While(std::function<bool()> condition) { return {Wait::Kind::While, 0, std::move(condition)}; }

// A started routine. Awaiting it waits for its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  bool running() const;
  void Stop();  // harmless when it has ended

 private:
  std::weak_ptr<Task> task_;
};

// A routine that has not run yet: start it on a component, or await it inside another.
class [[nodiscard]] Routine {
 public:
  struct Pause {
    bool skip = false;
    bool await_ready() const noexcept { return skip; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };

  struct promise_type {
    Task* task = nullptr;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    Pause initial_suspend() noexcept { return {}; }
    Pause final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::abort(); }

    Pause await_transform(Wait wait);
    Pause await_transform(Routine nested);
    Pause await_transform(const RoutineHandle& other);
  };

  Routine() = default;  // ends at once
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend struct Task;
  using Frame = std::coroutine_handle<promise_type>;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

}  // namespace potluck
