#pragma once

#include "engine/core/core.h"

namespace potluck {

class SlotUI;

// Marks a slot in which a solo customer's order waits. Such a slot belongs to the local player from the start.
class PickSlot : public Component {
 public:
  Ref<SlotUI> slot;

 private:
  void Awake() override;
};

}  // namespace potluck
