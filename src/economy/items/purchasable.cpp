/*
 * Turns an item's price rows into a charge, a delivery to the player's inventory and an
 * announcement through PurchaseCheck, and supplies the item's texts and pictures. Purchase takes
 * these steps in that order, while a video ad skips the price and goes straight to delivery. The
 * charge fields are overwritten each time a price is looked at. Grant and GrantAndShow leave
 * price, counters and announcement alone and only add to the inventory.
 */
#include "economy/items/purchasable.h"

#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "economy/items/coupon.h"
#include "economy/items/price.h"
#include "economy/items/upgrade_component.h"
#include "economy/store/purchase_check.h"
#include "foundation/data/data_base.h"
#include "foundation/localization/localization.h"
#include "services/player_data/play_fab_data.h"

namespace potluck {
namespace {

// Each copy sits behind its own pointer, so the references that Copy hands out stay valid when the
// vector grows.
const PerDevice<std::vector<std::unique_ptr<Purchasable>>> copies;

Sprite AddressedOr(const std::string& address, const Sprite& assigned) {
  return address.empty() ? assigned : Purchasable::GetSpriteFromResources(address);
}

}  // namespace

std::string Purchasable::locName() const { return Localization::Term("Purchasables/" + itemID + "_Name", itemName); }

std::string Purchasable::locDesc() const { return Localization::Term("Purchasables/" + itemID + "_Desc", description); }

// Spaces become underscores in the term only: "Rare Spices" asks for
// "Transaction/Category_Rare_Spices" and passes the category along unchanged.
std::string Purchasable::locCategory() const {
  return Localization::Term("Transaction/Category_" + Replace(category, " ", "_"), category);
}

std::string Purchasable::GetItemDescription() const {
  switch (itemType) {
    case ItemType::Cosmetic:
      return "These are cosmetics that are equipable! \n \n You can use these in the CHARACTER CUSTOMISATION panel in "
             "the main menu.";
    case ItemType::UpgradeComponent:
      return "These are used to increase the efficiency of your cooking utensils! \n \n You can use these in the "
             "UPGRADE panel in the main menu.";
    case ItemType::Coin:
    case ItemType::Gem:
      return "This is currency to purchase items! \n \n You can use these in the MARKET BOARD panel in the main menu.";
    case ItemType::Booster:
      return "These are used to boost values! \n \n You can use these in the ITEM panel in the main menu.";
    default: return "";
  }
}

Sprite Purchasable::GetImage() const { return AddressedOr(_imageAddress, Image); }
Sprite Purchasable::GetImageAdditional() const { return AddressedOr(_imageAdditionalAddress, ImageAdditional); }
Sprite Purchasable::GetCosmeticImage() const { return AddressedOr(_cosmeticImageAddress, CosmeticImage); }

// Not const, because it rewrites the charge flags and costs: read those of a purchase before
// calling this. A gem row that costs 0 still counts as a price, since the flags record that a row
// exists and not its amount.
bool Purchasable::isFree() {
  NoteCharges(Price(purchaseConditions));
  return !chargeGems && !chargeCoins && !chargeCoupon;
}

// Looks at the first price row alone; a coupon in a later row is not found.
bool Purchasable::CanCouponBuyThis(std::string_view couponId) const {
  const Coupon* coupon = ElementOrDefault(purchaseConditions, 0).coupon;
  return coupon && coupon->couponData.itemID == couponId;
}

void Purchasable::Purchase(bool isStoreItem) {
  Price price = isStoreItem ? Price({storePurchaseCondition}) : Price(purchaseConditions);
  if (isStoreItem) price.component.reset();  // the store page takes no components
  NoteCharges(price);

  {
    const PlayFabData::Purchase purchase;  // what it delivers is sent only if its gems are spent
    const bool paid = price.Charge([] { OnCouponSpent(); });
    // An empty price delivers without payment, but a price that consists only of a coupon the
    // player does not hold takes nothing and delivers nothing.
    if (paid || price.isEmpty()) Deliver();
  }
  Announce();
}

void Purchasable::PurchasedWithVideoAd() {
  Deliver();
  Announce();
}

void Purchasable::Grant(int amount) const {
  PlayFabData::instance->AddItemToUserInventory(itemID, catalogKey, amount, nullptr);
}

void Purchasable::GrantAndShow(int amount) const {
  // The grant writes its amount into the item that it shows.
  PlayFabData::instance->AddItemToUserInventory(itemID, catalogKey, amount, &Copy());
}

Purchasable& Purchasable::Copy() const { return *copies->emplace_back(Clone()); }

void Purchasable::NoteCharges(const Price& price) {
  chargeGems = price.gems.has_value();
  chargeCoins = price.coins.has_value();
  chargeCoupon = price.coupon.has_value();
  gemsCost = price.gems.value_or(0);
  coinsCost = price.coins.value_or(0);
  couponCost = price.coupon ? price.coupon->cost : 0;
}

void Purchasable::Deliver() {
  // The raised amount is written back, so an item set up with 0 sells 1 from here on.
  amountSelling = std::max(amountSelling, 1);
  PlayFabData::instance->AddItemToUserInventory(itemID, catalogKey, amountSelling, this);
}

void Purchasable::Announce() {
  purchased = true;
  ++amountOwned;
  PurchaseCheck::invokeItemPurchase(*this);
}

}  // namespace potluck
