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

// Who handed the cook what lies on its table: a person remembers it, and hands nothing back to whoever has just given
// it.
class Handovers {
 public:
  Handovers();

  void Listen();                          // to the passes that reach the current device's table, from now on
  void Update();                          // finds what has arrived on the table since
  int GiverOf(const SlotUI& slot) const;  // the seat that has just handed over what the slot holds, or -1

 private:
  struct Arrival {
    int slotID = 0;
    ObjectType type = ObjectType::Ingredient;
    int giver = -1;
    float at = 0;                 // seconds
    Ref<ObjectBaseClass> object;  // once it is there
    Ref<SlotUI> slot;
  };

  std::shared_ptr<std::vector<Arrival>> arrivals_;
};

// What a sensible player would do next in the running match. It changes nothing. In a party it reads every table, as
// players who talk to one another do, so several cooks come to the same plan.
CookMove PlanNextMove(const Handovers* handed = nullptr);

}  // namespace potluck::sim
