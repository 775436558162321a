/*
 * Makes the slot on the same object local on waking.
 */
#include "kitchen/table/pick_slot.h"

#include "kitchen/table/slot_ui.h"

namespace potluck {

void PickSlot::Awake() {
  slot = GetComponent<SlotUI>();
  if (slot) slot->isLocal = true;
}

}  // namespace potluck
