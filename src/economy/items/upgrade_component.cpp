/*
 * Ties an upgrade component to its pack sizes: validation points each variant at its component and
 * gives it the catalogue and item type, while the first variant supplies the component's name and
 * id.
 */
#include "economy/items/upgrade_component.h"

#include "economy/items/coupon.h"
#include "services/save/local_save_load.h"

namespace potluck {

REGISTER_ASSET(UpgradeComponent);

void UpgradeComponentVariance::SetCatalog() {
  catalogKey = upgradeComponentData->catalog;
  itemType = ItemType::UpgradeComponent;
}

std::string UpgradeComponent::GetName() const {
  return upgradeComponentVars.empty() ? currencyName : upgradeComponentVars.front().locName();
}

std::string_view UpgradeComponent::itemID() const {
  return upgradeComponentVars.empty() ? std::string_view() : upgradeComponentVars.front().itemID;
}

bool UpgradeComponent::isHeld() const {
  return Contains(LocalSaveLoad::data->player.inventory.upgradeComponents, this);
}

void UpgradeComponent::OnValidate() {
  for (UpgradeComponentVariance& variant : upgradeComponentVars) {
    // Must come before SetCatalog, which reads the catalogue through this pointer.
    variant.upgradeComponentData = this;
    variant.SetCatalog();
  }
}

}  // namespace potluck
