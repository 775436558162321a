/*
 * Sends a change to the backend as a whole number, then applies it to the local amount through
 * Currency, which notifies listeners. Spend rounds down, so 2.7 is sent as 2, while Recieve rounds
 * to the nearest and sends 3.
 */
#include "economy/currencies/hard_currency.h"

#include "services/player_data/play_fab_data.h"

namespace potluck {

REGISTER_ASSET(HardCurrency);

void HardCurrency::Spend(float value) {
  PlayFabData::instance->SpendHardCurrency(GetCurrencyKey(CurrencyType::Gems), FloorToInt(value), true);
  Currency::Spend(value);
}

void HardCurrency::Recieve(float value) {
  const int whole = RoundToInt(value);
  PlayFabData::instance->AddSecureCurrency(GetCurrencyKey(currencyType), whole);
  OnHardCurrencyReceieved(whole);
  Currency::Recieve(value);
}

}  // namespace potluck
