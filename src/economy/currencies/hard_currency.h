/*
 * Gives gems their own spend and receive steps on top of the shared currency fields, with a static
 * event that passes an int.
 */
#pragma once

#include "economy/currencies/currency.h"
#include "engine/core/sprite.h"

namespace potluck {

// Gems: a virtual currency of the backend.
class HardCurrency : public OnlineSavable {
 public:
  static inline StaticEvent<int> OnHardCurrencyReceieved;

  Sprite icon;
  int spriteSheetID = 0;
  CurrencyType currencyType = CurrencyType::Gems;
  FIELDS_AFTER(Currency, icon, spriteSheetID, currencyType)

  void Spend(float value) override;
  void Recieve(float value) override;
};

}  // namespace potluck
