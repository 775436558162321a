#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "kitchen/objects/object_type.h"

namespace potluck {
class Object;
class ObjectBaseClass;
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

// What the cook has just been handed, and by whom: a person remembers it, and hands nothing of that kind back to
// whoever has just given it.
class Handovers {
 public:
  Handovers();

  void Listen();  // to the passes that reach the current device's table, from now on
  bool JustGave(int seat, const ObjectBaseClass& object) const;  // one of the object's kind

 private:
  struct Arrival {
    int giver = -1;
    ObjectType type = ObjectType::Ingredient;
    int id = 0;
    float at = 0;  // seconds
  };

  std::shared_ptr<std::vector<Arrival>> arrivals_;
};

// What a sensible player would do next in the running match. It changes nothing. In a party it reads every table, as
// players who talk to one another do, so several cooks come to the same plan.
CookMove PlanNextMove(const Handovers* handed = nullptr);

}  // namespace potluck::sim
