#pragma once

#include <array>
#include <vector>

#include "economy/items/item_unlock_requirement.h"
#include "engine/core/event.h"
#include "engine/core/template.h"
#include "foundation/data/obj_data.h"
#include "foundation/data/tool_ability.h"
#include "foundation/data/tool_in_output.h"

namespace potluck {

class SfxData;
class ToolSkinData;
class UpgradeComponent;

// How a tool works at one upgrade level.
struct UpgradeConfig {
  int level = 0;
  int cost = 1;
  float increasePercentage = 0;  // of the base rate
  float overcookPercentage = 20;
  float stagesCount = 4;
  FIELDS(level, cost, increasePercentage, overcookPercentage, stagesCount)

  std::vector<ItemUnlockRequirement> upgradeConditions;  // the price of reaching it, from the economy tables

  std::string Label() const { return "Level " + std::to_string(level); }
};

// A kitchen tool: what it turns into what, how fast, and how it looks.
class ToolData : public ObjData {
 public:
  static constexpr int kConfigCount = 31;  // more than can be bought: boosters reach beyond the highest level

  static inline StaticEvent<> OnToolUpgraded;  // before the level rises

  std::string toolTypeLocKey;
  std::string uniqueID;              // in saves and on the backend
  std::vector<ToolSkinData*> skins;  // the standard one first; a slot may be empty
  bool upgradable = true;
  std::string componentRefrenceName;
  UpgradeComponent* upgradeComponent = nullptr;
  float BaseRate = -1;  // progress per action, without any bonus
  std::array<UpgradeConfig, kConfigCount> upgradeConfig;
  std::vector<ToolInOutput> outputPairs;  // the steps that it performs
  FIELDS_AFTER(ObjData, toolTypeLocKey, uniqueID, skins, upgradable, componentRefrenceName, upgradeComponent, BaseRate,
               upgradeConfig, outputPairs)

  int timesUsed = 0;
  int upgradeLevel = 0;
  int boostLevel = 0;  // extra levels from a booster, for this match
  float rate = -1;

  std::string finalLocKey() const override { return "Tools/" + locKey + "_Name"; }
  std::string locCompRefrence() const;
  bool CanCookFood(const IngredientData& ingredient) const;

  // Skins. An index without a skin gives the standard one; none only when the tool lacks that too.
  ToolSkinData* GetSkin() const;  // the one that the player has chosen
  ToolSkinData* GetSkin(int index) const;
  bool HasToolAbility(ToolAbility::Type type) const;

  // Of the chosen skin.
  Sprite GetIcon() const;
  Sprite GetSecondaryIcon() const;
  Template toolPrefab() const;
  Template effectPrefab() const;
  Template altEffectPrefab() const;
  Template overHeatEffectPrefab() const;
  Template toolRecipePupPrefab() const;
  SfxData* cookingSound() const;
  SfxData* overcookingSound() const;
  SfxData* flipSound() const;

  // Upgrades.
  const UpgradeConfig& currentLevel() const { return ConfigAt(upgradeLevel); }
  bool isMaxTool() const;
  void ResetTool();
  void ApplyUpgradeMultipliers();
  void UpgradeTool();  // the caller takes the price

  // Boosters.
  void BoostTool();
  void ResetBoostLevel() { boostLevel = 0; }
  const UpgradeConfig& GetBoostedLevel() const { return ConfigAt(upgradeLevel + boostLevel); }
  float GetBoostedToolRate() const;  // what one action adds

 private:
  const UpgradeConfig& ConfigAt(int level) const;  // the nearest one for a level out of range
  float RateAt(const UpgradeConfig& config) const;
};

}  // namespace potluck
