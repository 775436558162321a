#pragma once

#include <string>
#include <vector>

#include "economy/currencies/currency.h"

namespace potluck {

class HardCurrency;
class SoftCurrency;

// The currency packs that the store page lists.
class IAPDB : public Asset {
 public:
  struct IAP {
    CurrencyType currencyType = CurrencyType::Gems;
    SoftCurrency* softCurrency = nullptr;
    HardCurrency* hardCurrency = nullptr;
    std::string refrenceID;  // the store's product id
    int amount = 0;
    float GBPCost = 0;
    FIELDS(currencyType, softCurrency, hardCurrency, refrenceID, amount, GBPCost)
  };

  std::vector<IAP> currencyIAP;
  FIELDS(currencyIAP)
};

}  // namespace potluck
