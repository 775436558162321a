#pragma once

#include "engine/core/per_device.h"

namespace potluck {

// A part of the engine, or a client of the outside world, that takes part in every frame without being in a scene.
// Each device makes its own at the first `Service::Of<T>()`; within a phase they run in the order made.
class Service : public Referable {
 public:
  virtual ~Service() = default;

  template <class T>
  static T& Of() {
    return *instance<T>;
  }

  // The phases of a frame, in order.
  virtual void HandleInput() {}
  virtual void Dispatch() {}  // deliver what has arrived from outside
  virtual void Animate() {}   // after the updates and routines
  virtual void Layout() {}
  virtual void Draw() {}   // only in frames that the host shows
  virtual void Flush() {}  // send what is queued; also on quit and on loss of focus

 protected:
  Service();

 private:
  template <class T>
  static inline const PerDevice<T> instance;
};

}  // namespace potluck
