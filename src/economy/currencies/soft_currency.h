#pragma once

#include "economy/currencies/currency.h"
#include "engine/core/sprite.h"

namespace potluck {

// Coins: kept on the phone and mirrored in the save record.
class SoftCurrency : public LocalSavable {
 public:
  static inline StaticEvent<int> OnSoftCurrencyReceieved;

  Sprite icon;
  int spriteSheetID = 0;
  CurrencyType currencyType = CurrencyType::Coins;
  FIELDS_AFTER(Currency, icon, spriteSheetID, currencyType)

  void Spend(float value) override;
  void Recieve(float value) override;

 private:
  void Store() const;
};

}  // namespace potluck
