/*
 * Pays out a currency pack as part of buying it, whether it was bought with a price or with a
 * video ad: both paths run the base purchase first and then share one payout. OnValidate has to
 * run before either, since it gives each variant the pointer to its pack, which the payout and the
 * catalogue lookup follow unchecked.
 */
#include "economy/items/booster.h"

#include "economy/currencies/experience.h"
#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "economy/items/coupon.h"
#include "economy/items/upgrade_component.h"
#include "economy/market/market_board.h"
#include "match/gm.h"

namespace potluck {

REGISTER_ASSET(Booster);

void BoosterVariance::Purchase(bool isStoreItem) {
  Purchasable::Purchase(isStoreItem);
  PayOut();
}

void BoosterVariance::PurchasedWithVideoAd() {
  Purchasable::PurchasedWithVideoAd();
  PayOut();
}

void BoosterVariance::PayOut() const {
  const auto pay = [](Currency* currency, int amount) {
    if (currency) currency->Recieve(amount);
  };
  switch (boosterData->boostCurrencyType) {
    case CurrencyType::Coins: return pay(boosterData->softBoostCurrency, amountSelling);
    // With amountSelling 3 and boostValue 50, a gem pack pays 3 * 50 = 150, while a coin pack pays
    // 3.
    case CurrencyType::Gems: return pay(boosterData->hardBoostCurrency, amountSelling * boostValue);
    case CurrencyType::Experience: return pay(boosterData->experienceBoostCurrency, amountSelling * boostValue);
    case CurrencyType::MarketRefresh:
      if (GM::instance && GM::instance->marketBoard) GM::instance->marketBoard->RefreshMarketBoard(false, false);
      return;
    case CurrencyType::Coupon: return;
  }
}

void BoosterVariance::SetCatalog() {
  catalogKey = boosterData->catalog;
  itemType = ItemType::Booster;
}

void Booster::OnValidate() {
  for (BoosterVariance& variant : boosterVars) {
    // SetCatalog reads the catalogue through this pointer, so it is set first.
    variant.boosterData = this;
    variant.SetCatalog();
  }
}

}  // namespace potluck
