#pragma once

#include "economy/currencies/currency.h"

namespace potluck {

// A stack of items in the backend's inventory.
class Consumable : public OnlineSavable {
 public:
  int spriteSheetID = 0;
  FIELDS_AFTER(Currency, spriteSheetID)

  std::string playFabItemInstanceId;  // of the stack that the player holds

  void Consume(int count);
};

}  // namespace potluck
