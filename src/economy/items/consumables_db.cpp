/*
 * Finds items by id in the lists of the catalogue asset, and matches saved market slots to the
 * current market table. A general lookup reads the first two characters of the id and hands over
 * to the finder for that kind; packs are then found by position, the others by comparing ids.
 * Cosmetics are passed on to their own catalogue, and tool skins are searched on the tools. The
 * finders rely on OnValidate having removed null entries from the coupon, component and booster
 * lists.
 */
#include "economy/items/consumables_db.h"

#include "economy/cosmetics/cosmetic_db.h"
#include "economy/items/booster.h"
#include "economy/items/consumable_booster.h"
#include "economy/items/coupon.h"
#include "economy/items/item_ids.h"
#include "economy/items/upgrade_component.h"
#include "economy/shop/bundle.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/data/tool_skin_data.h"

namespace potluck {
namespace {

// Just the first price row is compared, and a match in its own currency is enough: a first row of
// 20 gems fits a save with gemCost 20, whatever its coinCost. A first row of coupons or components
// matches no save, and an item without rows matches a save with both costs at 0.
bool HasSavedPrice(const Purchasable& item, const SavedMarketOffer& saved) {
  if (item.purchaseConditions.empty()) return saved.coinCost == 0 && saved.gemCost == 0;
  const ItemUnlockRequirement& row = item.purchaseConditions.front();
  return (row.type == ItemType::Gem && row.cost == saved.gemCost) ||
         (row.type == ItemType::Coin && row.cost == saved.coinCost);
}

}  // namespace

REGISTER_ASSET(ConsumablesDB);

Purchasable* ConsumablesDB::returnPurchasable(std::string_view itemID) const {
  const std::string_view kind = itemID.substr(0, 2);
  if (kind == item_ids::kPack) return returnBoosterVar(itemID);
  if (kind == item_ids::kComponent) return returnUpgradeComponentVar(itemID);
  if (kind == item_ids::kToolSkin) return returnToolSkin(itemID);
  if (kind == item_ids::kHair) return cosmeticDB->returnHairVar(itemID);
  if (kind == item_ids::kCloth) return cosmeticDB->returnBodyVar(itemID);
  if (kind == item_ids::kEmotion) return cosmeticDB->returnFaceVar(itemID);
  if (kind == item_ids::kCoupon) {
    Coupon* coupon = returnCoupon(itemID);
    // The coupon itself is a stack in the inventory; its couponData member is the part that can be
    // purchased.
    return coupon ? &coupon->couponData : nullptr;
  }
  if (kind == item_ids::kMatchBooster) {
    ConsumableBooster* booster = returnConsumableBooster(itemID);
    return booster ? &booster->data : nullptr;
  }

  // An id shorter than two characters ends up here as well, because substr returns what there is;
  // the two messages tell the cases apart.
  if (kind.size() < 2) {
    Log::Error("Item ID is out of range when returning as purchasable: {}", itemID);
  } else {
    Log::Error("No case handled for this category of item within the market: {}", kind);
  }
  return returnUpgradeComponentVar(item_ids::kFallbackItem);
}

BoosterVariance* ConsumablesDB::returnBoosterVar(std::string_view boosterID) const {
  if (boosterID.size() < 6) return nullptr;
  // The digits are positions, not keys: "B00100" is pack 01, variant 00. Text that is not a number
  // becomes -1, which is no valid position, so a malformed id gives null. Reordering the packs or
  // their variants would change what existing ids mean.
  Booster* booster = ElementOrDefault(boosterDatas, ParseInt(item_ids::GroupOf(boosterID)).value_or(-1));
  const int variant = ParseInt(boosterID.substr(4, 2)).value_or(-1);
  return booster && InRange(booster->boosterVars, variant) ? &booster->boosterVars[variant] : nullptr;
}

Coupon* ConsumablesDB::returnCoupon(std::string_view couponID) const {
  for (Coupon* coupon : couponDatas) {
    if (coupon->couponData.itemID == couponID) return coupon;
  }
  Log::Error("No coupon with that id found: {}", couponID);
  return nullptr;
}

ConsumableBooster* ConsumablesDB::returnConsumableBooster(std::string_view consumableBoosterID) const {
  for (ConsumableBooster* booster : consumableBoostersDatas) {
    if (booster->data.itemID == consumableBoosterID) return booster;
  }
  Log::Error("No consumable booster with that id found: {}", consumableBoosterID);
  return nullptr;
}

UpgradeComponentVariance* ConsumablesDB::returnUpgradeComponentVar(std::string_view upgradeComponentID) const {
  for (UpgradeComponent* component : upgradeComponentDatas) {
    // The group narrows the search to related components before their variants are compared; the
    // loop goes on if a group matches but holds no such variant.
    if (item_ids::GroupOf(component->itemID()) != item_ids::GroupOf(upgradeComponentID)) continue;
    if (auto* variant = FindVariant(component->upgradeComponentVars, upgradeComponentID)) return variant;
  }
  return nullptr;
}

// Compares the component's own full id, unlike the variance lookup, which searches the sizes in
// which a component is sold.
UpgradeComponent* ConsumablesDB::returnUpgradeComponent(std::string_view upgradeComponentID) const {
  if (upgradeComponentID.empty()) return nullptr;
  for (UpgradeComponent* component : upgradeComponentDatas) {
    if (component->itemID() == upgradeComponentID) return component;
  }
  return nullptr;
}

ToolSkin* ConsumablesDB::returnToolSkin(std::string_view tsID) const {
  for (const ToolData* tool : DataBase::instance->levelDesignData->toolsList) {
    if (!tool) continue;
    for (ToolSkinData* skin : tool->skins) {
      if (skin && skin->itemID == tsID) return &skin->GetToolSkin();
    }
  }
  return nullptr;
}

std::vector<BoosterVariance*> ConsumablesDB::GetAllBoosters() const {
  std::vector<BoosterVariance*> all;
  for (Booster* booster : boosterDatas) {
    // Pack slots may be null, since OnValidate keeps the gaps; the component list below needs no
    // such check.
    if (!booster) continue;
    for (BoosterVariance& variant : booster->boosterVars) all.push_back(&variant);
  }
  return all;
}

std::vector<UpgradeComponentVariance*> ConsumablesDB::GetAllUpgradeComponents() const {
  std::vector<UpgradeComponentVariance*> all;
  for (UpgradeComponent* component : upgradeComponentDatas) {
    for (UpgradeComponentVariance& variant : component->upgradeComponentVars) all.push_back(&variant);
  }
  return all;
}

const MarketItem* ConsumablesDB::FindMarketItem(const SavedMarketOffer& saved, bool adSlot) const {
  std::vector<const MarketItem*> candidates;
  for (const MarketItem& entry : allMarketItems) {
    if (entry.itemID != saved.marketItemID || entry.purchasableWithVideoAd != adSlot || !entry.item) continue;
    // An ad slot takes the first entry of its item, with no look at amount or price. A priced slot
    // saved as 5 for 20 gems takes an entry of 5 for 20 gems if there is one; otherwise one of the
    // item's other priced entries is picked at random.
    if (adSlot || (entry.itemAmount == saved.amount && HasSavedPrice(*entry.item, saved))) return &entry;
    candidates.push_back(&entry);
  }
  return Random::Pick(candidates);
}

void ConsumablesDB::OnValidate() {
  if (!cosmeticDB) Log::Fatal("The item catalogue names no cosmetics catalogue");
  // Packs are known by position, so a missing one keeps its place.
  std::erase(couponDatas, nullptr);
  // These lists are searched by id, so closing the gaps moves nothing that an id depends on.
  std::erase(upgradeComponentDatas, nullptr);
  std::erase(consumableBoostersDatas, nullptr);
  std::erase(bundles, nullptr);
}

}  // namespace potluck
