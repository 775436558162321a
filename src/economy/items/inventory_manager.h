#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"

namespace potluck {

namespace backend {
struct ItemInstance;
}
class Consumable;
class Unlockable;
class UpgradeComponent;

// A tool upgrade that the backend's inventory holds.
struct PlayFabUpgradeLevel {
  std::string id;
  std::string itemClass;  // the tool's unique id
  int level = 0;
};

// Turns each download of the backend's inventory into local counts, unlocked cosmetics and tool levels.
class InventoryManager : public Component {
 public:
  static inline StaticEvent<> OnInventoryUpdated;
  static inline PerDevice<bool> standardInventoryGranted;

  // Three parallel lists: item id, instance id and remaining uses.
  void AssignUserInventory(const std::vector<std::string>& ids, const std::vector<std::string>& instanceIds,
                           const std::vector<int>& consumableCount);
  void AssignToolUpgradeLevels(const std::vector<PlayFabUpgradeLevel>& upgradeLevels);

  // The counted items (coupons, components, boosters) of a grant, from the frame that it is asked for: the screen
  // shows them as the player's at once, and the next download, which waits for the outbox to empty, holds them too.
  void CountGranted(const std::vector<std::string>& itemIds);
  // The stacks that a grant made or added to, so that what was granted before the next download can be used.
  void KnowInstances(const std::vector<backend::ItemInstance>& granted);
  // The stack of a counted item that the player holds, as far as the phone knows it; empty for none.
  static std::string InstanceOf(std::string_view itemId);
  static std::string IdOf(const Consumable& item);  // of a counted item

  // Gives a new player the starter outfit and a coupon, once a run.
  void UnlockStandardInventory();
  void UnlockCosmetics();

  UpgradeComponent* GetUpgradeComponent(std::string_view id) const;  // none unless the player holds some

 private:
  struct Stack {
    std::string itemId;
    std::string playFabItemInstanceId;
    int amount = 0;
  };

  // The last download, sorted by kind.
  struct ManagableInventory {
    std::vector<Stack> bodyIds, hairIds, emotionIds, skinIds, toolSkinIds;
    std::vector<Stack> currencyCoupons, coupons, upgradeComponents, consumableBoosters;
  };

  void Awake() override { GetAllCosmetics(); }
  void GetAllCosmetics();
  void AddIdToList(Stack stack);
  void MapConsumables();
  void MapCosmetics();
  void CashCurrencyCoupons();

  ManagableInventory managableInventory;
  std::vector<Unlockable*> allCosmeticItems;
  std::vector<std::string> cashedCoupons_;  // instance ids; downloads overlap, and may list one again
};

}  // namespace potluck
