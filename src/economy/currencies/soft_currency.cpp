#include "economy/currencies/soft_currency.h"

#include "services/save/local_save_load.h"

namespace potluck {

REGISTER_ASSET(SoftCurrency);

void SoftCurrency::Spend(float value) {
  Currency::Spend(value);
  Store();
}

void SoftCurrency::Recieve(float value) {
  OnSoftCurrencyReceieved(RoundToInt(value));
  Currency::Recieve(value);
  Store();
}

void SoftCurrency::Store() const {
  if (currencyType == CurrencyType::Coins) LocalSaveLoad::data->softCurrency.coins = amount;
  LocalSaveLoad::TrySave();
}

}  // namespace potluck
