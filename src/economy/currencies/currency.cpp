/*
 * Stores an amount before raising its event, so a listener that reads `amount` already sees the
 * new value, and supplies the currency's display name and backend key.
 */
#include "economy/currencies/currency.h"

#include "engine/core/log.h"
#include "foundation/localization/localization.h"

namespace potluck {

void Currency::SetAmount(float value) {
  amount = value;
  OnAmountChanged(value);
}

std::string Currency::locName() const { return Localization::Term("Transaction/" + nameLocKey, currencyName); }

std::string Currency::GetCurrencyKey(CurrencyType type) {
  if (type == CurrencyType::Gems) return "GM";
  // Reached for every type but Gems, which then gets an empty key.
  Log::Error("Case for defined currency type not created");
  return "";
}

}  // namespace potluck
