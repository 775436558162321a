#pragma once

#include "engine/core/ref.h"

namespace potluck {
class Object;
class SlotUI;
}  // namespace potluck

namespace potluck::sim {

// One gesture on the kitchen of the current device.
struct CookMove {
  enum class Kind { None, Tap, Hold, Drag };

  Kind kind = Kind::None;
  Ref<SlotUI> slot = nullptr;
  Ref<Object> target = nullptr;  // of a drag: a slot, an avatar or the bin

  explicit operator bool() const { return kind != Kind::None; }
};

// What a sensible player would do next in the running match. It changes nothing and remembers nothing. In a party it
// reads every table, as players who talk to one another do, so several cooks come to the same plan.
CookMove PlanNextMove();

}  // namespace potluck::sim
