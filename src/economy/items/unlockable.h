#pragma once

#include "economy/items/purchasable.h"

namespace potluck {

// An item that is owned once and for good.
class Unlockable : public Purchasable {
 public:
  int orderID = 0;
  bool unlocked = false;
  bool showInSelection = true;
  FIELDS_AFTER(Purchasable, orderID, unlocked, showInSelection)

  void Unlock() { unlocked = true; }
  void Lock() { unlocked = false; }
  // It is still locked, and the player holds the coupons of its first price row.
  bool CanUnlockThisItem() const;
};

}  // namespace potluck
