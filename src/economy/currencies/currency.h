#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/data/asset.h"

namespace potluck {

enum class CurrencyType { Coins, Gems, Experience, MarketRefresh, Coupon };

// A counted amount: coins, gems, experience or a stack of items.
class Currency : public Asset {
 public:
  std::string currencyName;
  std::string nameLocKey;
  FIELDS(currencyName, nameLocKey)

  float amount = 0;
  Event<float> OnAmountChanged;

  virtual void Spend(float value) { SetAmount(amount - value); }
  virtual void Recieve(float value) { SetAmount(amount + value); }
  void SetAmount(float value);

  std::string locName() const;
  // The backend's code for a currency. It knows only gems.
  static std::string GetCurrencyKey(CurrencyType type);
};

// An amount whose truth is the save record.
class LocalSavable : public Currency {};

// An amount whose truth is on the backend. The phone changes it at once, and the next download corrects it.
class OnlineSavable : public Currency {};

}  // namespace potluck
