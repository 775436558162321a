/*
 * Fills one store tile and reports what was tapped. A Set method marks the kind of goods, keeps a
 * copy or pointer of them and writes the labels, through SetPack for real-money packs and SetItem
 * for goods priced in coins or gems. OpenItem later reads those marks to choose which event to
 * raise, so a tile must be set before its button does anything.
 */
#include "economy/store/store_item.h"

#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "economy/items/consumable_booster.h"
#include "economy/items/upgrade_component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace potluck {

void StoreItem::ShowUntimed() {
  if (timedObj) timedObj->SetActive(false);
  if (notTimedObj) notTimedObj->SetActive(true);
}

void StoreItem::SetPack(const IAPDB::IAP& pack, const Sprite& icon) {
  ShowUntimed();
  // OpenItem hands this copy to the purchase page, so the tile does not depend on the caller's
  // pack staying alive.
  thisIAP = pack;
  if (notTimedIcon) notTimedIcon->sprite = icon;
  if (itemName) itemName->object().SetActive(false);
  SetTextIfPresent(notTimedPrice, Format("£{}", pack.GBPCost));
  SetTextIfPresent(quantity, std::to_string(pack.amount));
}

void StoreItem::SetSoftCurrency(const IAPDB::IAP& pack) {
  isSoftCurrency = true;
  thisSoftCurrency = pack.softCurrency;
  SetPack(pack, pack.softCurrency ? pack.softCurrency->icon : Sprite());
}

void StoreItem::SetHardCurrency(const IAPDB::IAP& pack) {
  isHardCurrency = true;
  thisHardCurrency = pack.hardCurrency;
  SetPack(pack, pack.hardCurrency ? pack.hardCurrency->icon : Sprite());
}

void StoreItem::SetItem(const Purchasable& item) {
  ShowUntimed();
  if (notTimedIcon) notTimedIcon->sprite = item.GetImage();
  if (itemName) {
    itemName->object().SetActive(true);
    itemName->text = item.locName();
  }
  const ItemUnlockRequirement& price = item.storePurchaseCondition;
  // The price is a sprite tag and a number: sprite 1 and cost 250 give "<sprite=1> 250". Any other
  // price type leaves the label's text alone.
  if (price.type == ItemType::Coin && coins) {
    SetTextIfPresent(notTimedPrice, Format("<sprite={}> {}", coins->spriteSheetID, price.cost));
  } else if (price.type == ItemType::Gem && gems) {
    SetTextIfPresent(notTimedPrice, Format("<sprite={}> {}", gems->spriteSheetID, price.cost));
  }
  // A single item shows no quantity; an amount of 5 shows "5".
  SetTextIfPresent(quantity, item.amountSelling > 1 ? std::to_string(item.amountSelling) : "");
}

void StoreItem::SetConsumableBooster(ConsumableBooster& booster) {
  isConsumableBooster = true;
  thisConsumableBooster = &booster;
  SetItem(booster.data);
}

void StoreItem::SetUpgradeComponent(UpgradeComponent& component) {
  isUpgradeComponent = true;
  thisUpgradeComponent = &component;
  // The store sells the third variant, so a component with fewer than three is not drawn, and
  // OpenItem refuses it by the same test.
  if (InRange(component.upgradeComponentVars, 2)) SetItem(component.upgradeComponentVars[2]);
}

void StoreItem::OpenItem() {
  if (isSoftCurrency || isHardCurrency) return OnIAPStorePurchaseOpen(thisIAP);
  if (isConsumableBooster && thisConsumableBooster) return OnStoreItemOpen(thisConsumableBooster->data);
  if (!isUpgradeComponent || !thisUpgradeComponent || !InRange(thisUpgradeComponent->upgradeComponentVars, 2)) return;
  // The backend counts a component under the id of its first variant, whatever the pack.
  const auto& variants = thisUpgradeComponent->upgradeComponentVars;
  // The id is changed on what Copy returns, since the catalogue's own variant must keep its id.
  Purchasable& sold = variants[2].Copy();
  sold.itemID = variants[0].itemID;
  OnStoreItemOpen(sold);
}

}  // namespace potluck
