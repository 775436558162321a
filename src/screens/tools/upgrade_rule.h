#pragma once

#include <vector>

#include "economy/items/item_unlock_requirement.h"

namespace potluck {

class ToolData;

// Whether a tool can be upgraded now: below the highest level, with every condition of its next level met. Only
// components, coins and gems are conditions; rows of other kinds are ignored.
namespace upgrade_rule {

// What the next level costs; none at the highest level.
const std::vector<ItemUnlockRequirement>* NextConditions(const ToolData& tool);
// How much of what a condition asks for the player holds. A component condition without its component holds none.
float Held(const ItemUnlockRequirement& condition);
bool IsMet(const ItemUnlockRequirement& condition);
bool CanUpgradeTool(const ToolData& tool);

}  // namespace upgrade_rule
}  // namespace potluck
