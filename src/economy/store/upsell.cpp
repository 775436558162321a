/*
 * Shows the page of a currency pack and starts its purchase. A tapped pack tile raises an event,
 * on which the pack is stored, its cost text filled and the page opened. BuyPack then works from
 * that stored pack, so AssignUI has to come first.
 */
#include "economy/store/upsell.h"

#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "economy/shop/shop_db.h"
#include "economy/store/iap_purchaser.h"
#include "economy/store/store_item.h"
#include "engine/ui/text.h"
#include "foundation/data/data_base.h"
#include "foundation/localization/localization.h"
#include "foundation/pages/ui_page_base.h"

namespace potluck {

void Upsell::Awake() {
  StoreItem::OnIAPStorePurchaseOpen.Add(this, [this](const IAPDB::IAP& shown) {
    AssignUI(shown);
    if (page) page->OpenPage();
  });
}

void Upsell::AssignUI(const IAPDB::IAP& shown) {
  // Stored before the label check, so that buying works on a page without a cost text.
  pack = shown;
  if (!costText) return;
  const std::string cost = Format("{0}", shown.GBPCost);
  if (shown.currencyType == CurrencyType::Coupon) {
    Localization::SetTermToObject(costText, "Upsell_Cost_Coupon");
    Localization::SetParameter(costText, "cost", cost);
  } else if (shown.currencyType == CurrencyType::Gems || shown.currencyType == CurrencyType::Coins) {
    const bool isGems = shown.currencyType == CurrencyType::Gems;
    // Without an assigned currency the sprite falls back to 1 for gems and 0 for coins.
    const int sprite = isGems ? (gems ? gems->spriteSheetID : 1) : (coins ? coins->spriteSheetID : 0);
    Localization::SetTermToObject(costText, "Upsell_Cost_CoinGem");
    Localization::SetParameter(costText, "sprite", Format("<sprite={0}>", sprite));
    Localization::SetParameter(costText, "amount", Format("{0}", shown.amount));
    Localization::SetParameter(costText, "cost", cost);
  }
}

void Upsell::BuyPack() {
  if (!IapPurchaser::instance) return;
  ShopDB& catalogue = *DataBase::instance->shopDB;
  for (const ShopItem& offer : catalogue.medalOffers) {
    // The shop offer is found by product id, and the first match is bought. When none matches,
    // nothing is bought and a warning is logged.
    if (!offer.isIAP || !offer.iapProduct || offer.iapProduct->iapProductId != pack.refrenceID) continue;
    return IapPurchaser::instance->BuyBundle(catalogue.generateBundle(offer), BundleType::GEM);
  }
  Log::Warning("No gem pack of the shop sells {}", pack.refrenceID);
}

}  // namespace potluck
