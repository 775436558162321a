/*
 * Decides whether a tool's next level can be bought: NextConditions finds the price, Held reads
 * the player's stock, and IsMet compares the two for CanUpgradeTool.
 */
#include "screens/tools/upgrade_rule.h"

#include "economy/currencies/hard_currency.h"
#include "economy/items/upgrade_component.h"
#include "foundation/data/data_base.h"
#include "foundation/data/tool_data.h"
#include "services/save/local_save_load.h"

namespace potluck::upgrade_rule {

// At upgradeLevel 2 this reads upgradeConfig[3]. The pointer leads into the tool's own data, so it
// must not outlive it.
const std::vector<ItemUnlockRequirement>* NextConditions(const ToolData& tool) {
  const int next = tool.upgradeLevel + 1;
  if (tool.isMaxTool() || !InRange(tool.upgradeConfig, next)) return nullptr;
  return &tool.upgradeConfig[next].upgradeConditions;
}

float Held(const ItemUnlockRequirement& condition) {
  switch (condition.type) {
    case ItemType::UpgradeComponent: return condition.component ? condition.component->amount : 0;
    case ItemType::Gem: return DataBase::instance->gems->amount;
    case ItemType::Coin: return LocalSaveLoad::data->softCurrency.coins;
    default: return 0;
  }
}

bool IsMet(const ItemUnlockRequirement& condition) {
  switch (condition.type) {
    case ItemType::UpgradeComponent: return condition.component && Held(condition) >= float(condition.cost);
    case ItemType::Gem:
    case ItemType::Coin: return Held(condition) >= float(condition.cost);
    // True, so that such a row can't block the upgrade.
    default: return true;
  }
}

// Null means no next level and gives false; an empty list is a free level and gives true.
bool CanUpgradeTool(const ToolData& tool) {
  const auto* conditions = NextConditions(tool);
  return conditions && std::ranges::all_of(*conditions, IsMet);
}

}  // namespace potluck::upgrade_rule
