#pragma once

#include "economy/items/consumable.h"
#include "economy/items/purchasable.h"

namespace potluck {

class Booster;
class Experience;
class HardCurrency;
class SoftCurrency;

// One size of a currency pack. It pays out as soon as it is bought.
class BoosterVariance : public Purchasable {
 public:
  int boostValue = 0;  // gems or experience for each unit sold; coin packs ignore it
  FIELDS_AFTER(Purchasable, boostValue)

  Booster* boosterData = nullptr;

  void Purchase(bool isStoreItem) override;
  void PurchasedWithVideoAd() override;
  void SetCatalog();

 private:
  std::unique_ptr<Purchasable> Clone() const override { return std::make_unique<BoosterVariance>(*this); }
  void PayOut() const;
};

// A pack of coins, gems or experience, or a refresh of the market.
class Booster : public Consumable {
 public:
  std::string catalog = "Boosters";
  CurrencyType boostCurrencyType = CurrencyType::Coins;
  SoftCurrency* softBoostCurrency = nullptr;
  HardCurrency* hardBoostCurrency = nullptr;
  Experience* experienceBoostCurrency = nullptr;
  std::vector<BoosterVariance> boosterVars;
  FIELDS_AFTER(Consumable, catalog, boostCurrencyType, softBoostCurrency, hardBoostCurrency, experienceBoostCurrency,
               boosterVars)

  void OnValidate() override;
};

}  // namespace potluck
