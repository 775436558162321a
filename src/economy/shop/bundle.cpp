/*
 * Sells a bundle and grants what it holds. PurchaseBundle tests the offer and the price, charges,
 * and hands over to GrantBundle, which gives the currencies and items and announces them in one
 * record. GrantBundle itself tests neither price nor expiry, so that is up to its caller.
 */
#include "economy/shop/bundle.h"

#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "economy/items/coupon.h"
#include "economy/items/price.h"
#include "economy/items/upgrade_component.h"
#include "foundation/data/data_base.h"
#include "foundation/fly_to/currency_animation.h"
#include "foundation/localization/localization.h"
#include "services/player_data/play_fab_data.h"

namespace potluck {

REGISTER_ASSET(Bundle);

std::string Bundle::locName() const { return Localization::Term("Bundles/" + bundleId + "_Name", bundleName); }
std::string Bundle::locDesc() const { return Localization::Term("Bundles/" + bundleId + "_Desc", bundleDescription); }
std::string Bundle::locComment() const { return Localization::Term("Bundles/" + bundleId + "_Comment", comment); }

bool Bundle::PurchaseBundle() {
  if (alwaysOffer) expired = false;
  Price price(purchaseConditions);
  price.component.reset();  // bundles are not sold for components
  // A second tap on Buy while the page fades out comes after the balance fell.
  if (expired || iapPurchase || !price.Covered()) return false;
  // Declared before the charge and held until the return, so that the charge and the grants fall
  // within the same purchase.
  const PlayFabData::Purchase purchase;  // what it grants is sent, and its coins kept, only if its gems are spent
  price.Charge();
  GrantBundle();
  return true;
}

void Bundle::GrantBundle() const {
  GrantedBundleItems granted;
  if (grantSoftCurrency) {
    DataBase::instance->coins->Recieve(softCurrencyAmount);
    granted.softCurrencyAmount = softCurrencyAmount;
  }
  if (grantHardCurrency) {
    CurrencyAnimation::pause = true;
    DataBase::instance->gems->Recieve(hardCurrencyAmount);
    granted.hardCurrencyAmount = hardCurrencyAmount;
  }
  for (const auto* contents : {&allBundleItems, &hiddenItems}) {
    for (const BundleItem& entry : *contents) {
      // An entry without an item is left out of the record too, while hidden items do appear in
      // it.
      if (!entry.item) continue;
      entry.item->Grant(entry.amountToGrant);
      granted.grantedItems.push_back(entry);
    }
  }
  OnBundleItemsGranted(granted);
}

Purchasable* Bundle::ToPurchasable() const {
  const BundleItem first = ElementOrDefault(allBundleItems, 0);
  if (!first.item) return nullptr;
  // The amount and price are set on the copy, so the bundle's own item keeps its own.
  Purchasable& item = first.item->Copy();
  item.amountSelling = first.amountToGrant;
  item.purchaseConditions = purchaseConditions;
  return &item;
}

// Days and hours add up: 1 and 12 end the offer 36 hours after its start, and 0 and 0 at the start
// itself.
DateTime Bundle::ExpiryFrom(int64_t unixTimeStart) const {
  return DateTime::FromUnixSeconds(unixTimeStart).AddDays(days).AddHours(hours);
}

}  // namespace potluck
