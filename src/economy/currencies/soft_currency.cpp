#include "economy/currencies/soft_currency.h"

#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck {

REGISTER_ASSET(SoftCurrency);

// A purchase that spends gems may pay coins too, or grant them: they are given back, or taken, if the spend is refused.
void SoftCurrency::Spend(float value) {
  if (currencyType == CurrencyType::Coins) PlayFabData::Purchase::Bought("coins", -RoundToInt(value));
  Currency::Spend(value);
  Store();
}

void SoftCurrency::Recieve(float value) {
  if (currencyType == CurrencyType::Coins) PlayFabData::Purchase::Bought("coins", RoundToInt(value));
  OnSoftCurrencyReceieved(RoundToInt(value));
  Currency::Recieve(value);
  Store();
}

// Coins change as a grant or a spend of gems does, with what the frame collects or buys for them: the save is written
// by the end of the frame, so the pay and its collection are kept together or not at all.
void SoftCurrency::Store() const {
  if (currencyType == CurrencyType::Coins) LocalSaveLoad::data->softCurrency.coins = amount;
  LocalSaveLoad::SaveAtEndOfFrame();
}

}  // namespace potluck
