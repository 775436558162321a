/*
 * Rebuilds the player's local inventory from a download: the ids are sorted into lists by prefix,
 * the lists are turned into counts and held items, currency coupons are cashed into coins, and
 * cosmetics are locked and unlocked to match. The result lives in the save record's inventory and
 * in the shared catalogue items, which carry the amounts and instance ids. Between downloads,
 * grants are counted on the same items, and their instance ids are filled in separately. The
 * cosmetics list has to be gathered in Awake before the first unlock, or nothing would be locked
 * again.
 */
#include "economy/items/inventory_manager.h"

#include "economy/cosmetics/cosmetic_db.h"
#include "economy/currencies/soft_currency.h"
#include "economy/items/consumable_booster.h"
#include "economy/items/consumables_db.h"
#include "economy/items/coupon.h"
#include "economy/items/item_ids.h"
#include "economy/items/upgrade_component.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/tool_data.h"
#include "online/backend/answers.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

constexpr int kCurrencyCouponCoins = 500;

auto& Held() { return LocalSaveLoad::data->player.inventory; }

// Gives each item of one kind its downloaded count, or 0, and lists those that the player holds.
template <class Item, class Stacks, class Find>
std::vector<Item*> MapStacks(const std::vector<Item*>& catalogue, const Stacks& stacks, Find find) {
  // The whole catalogue is reset before the stacks are read, so an item that was used up or
  // removed on the backend drops to 0 instead of keeping its old count.
  for (Item* item : catalogue) {
    item->amount = 0;
    item->playFabItemInstanceId.clear();  // a stack that the download lacks is gone
  }
  std::vector<Item*> held;
  for (const auto& stack : stacks) {
    Item* item = (DataBase::instance->consumablesDB->*find)(stack.itemId);
    // An id that the catalogue does not know is skipped, so the held list contains no null.
    if (!item) continue;
    item->playFabItemInstanceId = stack.playFabItemInstanceId;
    item->SetAmount(stack.amount);
    held.push_back(item);
  }
  return held;
}

void UnlockEach(const auto& parts) {
  for (Unlockable* part : parts) part->Unlock();
}

}  // namespace

void InventoryManager::GetAllCosmetics() {
  const CosmeticDB& cosmetics = *DataBase::instance->cosmeticsDB;
  const auto add = [this](const auto& parts) {
    allCosmeticItems.insert(allCosmeticItems.end(), parts.begin(), parts.end());
  };
  add(cosmetics.returnAllBodys(false, false));
  add(cosmetics.returnAllHairs(false, false));
  add(cosmetics.returnAllEmotions(false, false));
  add(cosmetics.returnAllSkins());
}

void InventoryManager::AssignUserInventory(const std::vector<std::string>& ids,
                                           const std::vector<std::string>& instanceIds,
                                           const std::vector<int>& consumableCount) {
  // An empty download is taken for a new player; the current lists stay as they are while the
  // starter items are granted.
  if (ids.empty()) return UnlockStandardInventory();

  managableInventory = {};
  for (int i = 0; i < Count(ids); ++i) {
    // The id list sets the length; where the other two lists are shorter, a stack gets a default
    // instance id or count.
    AddIdToList({ids[i], ElementOrDefault(instanceIds, i), ElementOrDefault(consumableCount, i)});
  }

  // The cosmetic steps append to these lists, so without the reset a second download would list
  // the same items twice. Unlocking comes last because it reads the finished lists and then
  // announces the update.
  Held() = {};
  MapConsumables();
  MapCosmetics();
  CashCurrencyCoupons();
  for (const Stack& skin : managableInventory.toolSkinIds) Held().toolSkinIds.push_back(skin.itemId);
  UnlockCosmetics();
}

void InventoryManager::AddIdToList(Stack stack) {
  // Each prefix is paired with a pointer to the member list that takes it, so "HR0102" goes to
  // hairIds. An id with a prefix that is not listed, such as a pack's, is dropped; a new kind of
  // item needs a row here.
  static constexpr std::pair<std::string_view, std::vector<Stack> ManagableInventory::*> kLists[] = {
      {item_ids::kCloth, &ManagableInventory::bodyIds},
      {item_ids::kHair, &ManagableInventory::hairIds},
      {item_ids::kEmotion, &ManagableInventory::emotionIds},
      {item_ids::kSkin, &ManagableInventory::skinIds},
      {item_ids::kToolSkin, &ManagableInventory::toolSkinIds},
      {item_ids::kCurrencyCoupon, &ManagableInventory::currencyCoupons},
      {item_ids::kCoupon, &ManagableInventory::coupons},
      {item_ids::kComponent, &ManagableInventory::upgradeComponents},
      {item_ids::kMatchBooster, &ManagableInventory::consumableBoosters},
  };
  for (const auto& [prefix, list] : kLists) {
    if (stack.itemId.starts_with(prefix)) return (managableInventory.*list).push_back(std::move(stack));
  }
}

void InventoryManager::MapConsumables() {
  const ConsumablesDB& items = *DataBase::instance->consumablesDB;
  Held().coupons = MapStacks(items.couponDatas, managableInventory.coupons, &ConsumablesDB::returnCoupon);
  Held().upgradeComponents = MapStacks(items.upgradeComponentDatas, managableInventory.upgradeComponents,
                                       &ConsumablesDB::returnUpgradeComponent);
  Held().consumableBoosters = MapStacks(items.consumableBoostersDatas, managableInventory.consumableBoosters,
                                        &ConsumablesDB::returnConsumableBooster);
  for (Coupon* coupon : Held().coupons) coupon->couponData.purchased = true;
}

void InventoryManager::MapCosmetics() {
  const CosmeticDB& cosmetics = *DataBase::instance->cosmeticsDB;
  for (const Stack& body : managableInventory.bodyIds) Held().bodies.push_back(cosmetics.returnBodyVar(body.itemId));
  for (const Stack& emotion : managableInventory.emotionIds) {
    Held().emotions.push_back(cosmetics.returnFaceVar(emotion.itemId));
  }

  // A skin colour is owned on every head of which the player owns a hair.
  Held().skins = cosmetics.returnAllFreeSkins();
  // Skins are added for each pair of hair and skin: 2 hairs and 3 skin colours add 6 entries to
  // the free ones. With no hair owned, just the free skins remain.
  for (const Stack& hair : managableInventory.hairIds) {
    Held().hairs.push_back(cosmetics.returnHairVar(hair.itemId));
    for (const Stack& skin : managableInventory.skinIds) {
      Held().skins.push_back(cosmetics.returnSkinVar(hair.itemId, skin.itemId));
    }
  }
}

void InventoryManager::CashCurrencyCoupons() {
  for (const Stack& coupon : managableInventory.currencyCoupons) {
    // The instance id is noted before the coins are paid, so a coupon that a later download lists
    // again pays nothing more in this session. Two new coupons raise the coins by 1000.
    if (!Contains(cashedCoupons_, coupon.playFabItemInstanceId)) {
      cashedCoupons_.push_back(coupon.playFabItemInstanceId);
      LocalSaveLoad::data->softCurrency.coins += kCurrencyCouponCoins;
      // The save record holds the total and the currency asset mirrors it, so both have to change
      // together.
      DataBase::instance->coins->SetAmount(LocalSaveLoad::data->softCurrency.coins);
      LocalSaveLoad::TrySave();
    }
    // Asked for even when the coupon was cashed before, since its being listed again means that
    // the backend still had it.
    PlayFabData::instance->ConsumeItem(coupon.playFabItemInstanceId, 1);
  }
}

namespace {

// One copy more of an item, which is then among those held.
template <class Item>
void CountOne(Item* item, std::vector<Item*>& held) {
  if (!item) return;
  item->SetAmount(item->amount + 1);
  // A second copy raises the amount but not the list: granting the same booster twice gives amount
  // 2 and one entry.
  if (!Contains(held, item)) held.push_back(item);
}

// The coupon, component or booster of that id.
Consumable* CountedItem(std::string_view itemId) {
  // The kinds tested here are the ones that CountGranted counts; a new counted kind has to be
  // added in both, and in IdOf.
  const ConsumablesDB& items = *DataBase::instance->consumablesDB;
  if (itemId.starts_with(item_ids::kCoupon)) return items.returnCoupon(itemId);
  if (itemId.starts_with(item_ids::kComponent)) return items.returnUpgradeComponent(itemId);
  if (itemId.starts_with(item_ids::kMatchBooster)) return items.returnConsumableBooster(itemId);
  return nullptr;
}

}  // namespace

// Ids of other kinds, such as cosmetics, change no count here, yet any list that is not empty
// raises the update event, once for the whole grant.
void InventoryManager::CountGranted(const std::vector<std::string>& itemIds) {
  const ConsumablesDB& items = *DataBase::instance->consumablesDB;
  for (const std::string& id : itemIds) {
    if (id.starts_with(item_ids::kCoupon)) {
      Coupon* coupon = items.returnCoupon(id);
      CountOne(coupon, Held().coupons);
      if (coupon) coupon->couponData.purchased = true;
    } else if (id.starts_with(item_ids::kComponent)) {
      CountOne(items.returnUpgradeComponent(id), Held().upgradeComponents);
    } else if (id.starts_with(item_ids::kMatchBooster)) {
      CountOne(items.returnConsumableBooster(id), Held().consumableBoosters);
    }
  }
  if (!itemIds.empty()) OnInventoryUpdated();
}

std::string InventoryManager::InstanceOf(std::string_view itemId) {
  const Consumable* item = CountedItem(itemId);
  return item ? item->playFabItemInstanceId : "";
}

// A Consumable carries no item id of its own, so the item is found by its address in the catalogue
// lists. Consume uses this id when the stack's instance id is still unknown. An object that is not
// in those lists, such as a copy, gives an empty string.
std::string InventoryManager::IdOf(const Consumable& item) {
  const ConsumablesDB& items = *DataBase::instance->consumablesDB;
  for (const Coupon* coupon : items.couponDatas)
    if (coupon == &item) return coupon->couponData.itemID;
  for (const UpgradeComponent* part : items.upgradeComponentDatas)
    if (part == &item) return std::string(part->itemID());
  for (const ConsumableBooster* booster : items.consumableBoostersDatas)
    if (booster == &item) return booster->data.itemID;
  return "";
}

void InventoryManager::KnowInstances(const std::vector<backend::ItemInstance>& granted) {
  for (const backend::ItemInstance& instance : granted) {
    Consumable* item = CountedItem(instance.itemId);
    // Sets just the instance id; the amount is left alone because CountGranted does the counting,
    // and adding here would count a grant twice.
    if (item) item->playFabItemInstanceId = instance.instanceId;
  }
}

void InventoryManager::AssignToolUpgradeLevels(const std::vector<PlayFabUpgradeLevel>& upgradeLevels) {
  for (const PlayFabUpgradeLevel& upgrade : upgradeLevels) {
    ToolData* tool = DataBase::instance->levelDesignData->GetToolDataFromID(upgrade.itemClass);
    // The level has to be an index into the tool's upgrade steps, so one beyond the table is
    // ignored.
    if (!tool || !InRange(tool->upgradeConfig, upgrade.level)) continue;
    // Levels only rise here: a tool at level 3 stays there when the list says 2, and of several
    // entries for one tool the highest wins, in whatever order they come.
    tool->upgradeLevel = std::max(tool->upgradeLevel, upgrade.level);
  }
}

void InventoryManager::UnlockStandardInventory() {
  if (*standardInventoryGranted) return;
  Log::Info("UnlockStandardInventory");
  // Set before the grants are made, so a further empty download that arrives while they are under
  // way does not grant the outfit and coupon again.
  standardInventoryGranted = true;

  const AvatarCosmeticSet outfit = DataBase::instance->cosmeticsDB->StandardOutFit();
  outfit.faceVar->Grant(1);
  outfit.hairVar->Grant(1);
  outfit.bodyVar->Grant(1);
  if (const Coupon* coupon = DataBase::instance->consumablesDB->returnCoupon(item_ids::kStarterCoupon)) {
    coupon->couponData.Grant(1);
  }
  PlayFabData::instance->GetUserInventory();
}

void InventoryManager::UnlockCosmetics() {
  // Everything is locked first, so a cosmetic that is no longer held does not stay unlocked from
  // an earlier download.
  for (Unlockable* item : allCosmeticItems) item->Lock();
  UnlockEach(Held().bodies);
  UnlockEach(Held().hairs);
  UnlockEach(Held().emotions);
  UnlockEach(Held().skins);
  OnInventoryUpdated();
}

UpgradeComponent* InventoryManager::GetUpgradeComponent(std::string_view id) const {
  UpgradeComponent* component = DataBase::instance->consumablesDB->returnUpgradeComponent(id);
  // An unknown id and a known component that is not held both give null, so callers cannot tell
  // the two apart.
  return component && component->isHeld() ? component : nullptr;
}

}  // namespace potluck
