#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"

namespace potluck {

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
