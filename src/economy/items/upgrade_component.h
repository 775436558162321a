#pragma once

#include "economy/items/consumable.h"
#include "economy/items/purchasable.h"

namespace potluck {

// One pack size of an upgrade component.
class UpgradeComponentVariance : public Purchasable {
 public:
  UpgradeComponent* upgradeComponentData = nullptr;

  void SetCatalog();

 private:
  std::unique_ptr<Purchasable> Clone() const override { return std::make_unique<UpgradeComponentVariance>(*this); }
};

// Pays for tool upgrades. The backend counts it under the id of its first variant.
class UpgradeComponent : public Consumable {
 public:
  std::string catalog = "Upgrade Components";
  std::vector<UpgradeComponentVariance> upgradeComponentVars;
  FIELDS_AFTER(Consumable, catalog, upgradeComponentVars)

  std::string GetName() const;
  std::string_view itemID() const;  // empty without variants
  bool isHeld() const;              // it is in the player's inventory
  void OnValidate() override;
};

}  // namespace potluck
