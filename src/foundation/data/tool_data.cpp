/*
 * Gives a tool its look and sounds through the skin the player has chosen, and works out its speed
 * from its upgrade level. The getters for looks and sounds find the skin anew on each call, so
 * they follow a changed choice without being told. Speed works the other way: it is stored in
 * `rate`, so a new `upgradeLevel` or `boostLevel` shows there only after ApplyUpgradeMultipliers
 * or BoostTool has run.
 */
#include "foundation/data/tool_data.h"

#include <algorithm>

#include "economy/items/upgrade_component.h"
#include "foundation/data/data_base.h"
#include "foundation/data/ingredient_data.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/tool_skin_data.h"
#include "foundation/localization/localization.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck {

namespace {

const LevelDesignData& Design() { return *DataBase::instance->levelDesignData; }

// Gives an empty value when the tool has no skin at all, so the getters below need no check of
// their own.
template <class T>
T FieldOf(const ToolSkinData* skin, T ToolSkinData::* field) {
  return skin ? skin->*field : T{};
}

}  // namespace

REGISTER_ASSET(ToolData);

std::string ToolData::locCompRefrence() const {
  return Localization::Term("Tools/Comp_" + locKey, componentRefrenceName);
}

// Matches on the tool alone, so one step of the ingredient with this tool is enough, whatever it
// yields.
bool ToolData::CanCookFood(const IngredientData& ingredient) const {
  return std::ranges::find(ingredient.outputPairs, this, &ToolInOutput::tool) != ingredient.outputPairs.end();
}

ToolSkinData* ToolData::GetSkin() const { return GetSkin(LocalSaveLoad::data->FindToolSkinId(uniqueID)); }

// The index can come from a save or a peer.
ToolSkinData* ToolData::GetSkin(int index) const {
  // An empty slot and an index out of range both end at the first skin, so the result is null only
  // when that is missing too.
  ToolSkinData* skin = ElementOrDefault(skins, index);
  return skin ? skin : ElementOrDefault(skins, 0);
}

bool ToolData::HasToolAbility(ToolAbility::Type type) const {
  const ToolSkinData* skin = GetSkin();
  return skin && skin->HasAbility(type);
}

Sprite ToolData::GetIcon() const { return GetSprite(FieldOf(GetSkin(), &ToolSkinData::_iconAddress)); }
Sprite ToolData::GetSecondaryIcon() const {
  return GetSprite(FieldOf(GetSkin(), &ToolSkinData::_secondaryIconAddress));
}
Template ToolData::toolPrefab() const { return FieldOf(GetSkin(), &ToolSkinData::toolPrefab); }
Template ToolData::effectPrefab() const { return FieldOf(GetSkin(), &ToolSkinData::effectPrefab); }
Template ToolData::altEffectPrefab() const { return FieldOf(GetSkin(), &ToolSkinData::altEffectPrefab); }
Template ToolData::overHeatEffectPrefab() const { return FieldOf(GetSkin(), &ToolSkinData::overHeatEffectPrefab); }
Template ToolData::toolRecipePupPrefab() const { return FieldOf(GetSkin(), &ToolSkinData::toolRecipePupPrefab); }
SfxData* ToolData::cookingSound() const { return FieldOf(GetSkin(), &ToolSkinData::cookingSound); }
SfxData* ToolData::overcookingSound() const { return FieldOf(GetSkin(), &ToolSkinData::overcookingSound); }
SfxData* ToolData::flipSound() const { return FieldOf(GetSkin(), &ToolSkinData::flipSound); }

bool ToolData::isMaxTool() const { return upgradeLevel >= Design().MaxToolLevel; }

void ToolData::ResetTool() {
  // A tool that can't be upgraded starts at the top, so isMaxTool holds for it from the beginning.
  // `rate` is not touched here.
  upgradeLevel = upgradable ? 0 : Design().MaxToolLevel;
  timesUsed = 0;
}

void ToolData::ApplyUpgradeMultipliers() { rate = RateAt(currentLevel()); }

void ToolData::UpgradeTool() {
  // The event and the purchase record come before the increment and so see the old level, while
  // the inventory item carries the new one. Going from 2 to 3 records level 2 and adds an item
  // ending in "Lvl03".
  OnToolUpgraded();
  PlayFabData::Purchase::Bought("tool", Json::Object({{"id", uniqueID}, {"level", upgradeLevel}}));
  ++upgradeLevel;
  ApplyUpgradeMultipliers();
  // Without a backend the upgrade still counts: the level and the rate have already risen.
  if (!PlayFabData::instance) return;
  PlayFabData::instance->AddItemToUserInventory(Format("TU_{}_Lvl{:02}", uniqueID, upgradeLevel), "Tool Upgrade", 1);
}

void ToolData::BoostTool() {
  if (boostLevel <= 0) return;
  const Modifiers& modifiers = Design().boostModifiers;
  const bool covered = modifiers.boostAllTools || modifiers.singleTool == this;
  // A tool that the booster does not cover falls back to the rate of its own level, even with
  // `boostLevel` set.
  rate = RateAt(covered ? GetBoostedLevel() : currentLevel());
}

// `rate` already holds the level's bonus. It counts a second time here, and the levels are balanced for that.
float ToolData::GetBoostedToolRate() const { return rate * (1 + GetBoostedLevel().increasePercentage * 0.01f); }

const UpgradeConfig& ToolData::ConfigAt(int level) const {
  // With 31 entries the last index is 30, so level 28 with 5 boost levels uses entry 30.
  return upgradeConfig[std::clamp(level, 0, kConfigCount - 1)];
}

// A base rate of 2 with a 50 percent increase gives 2 * 150 / 100 = 3.
float ToolData::RateAt(const UpgradeConfig& config) const { return BaseRate * (config.increasePercentage + 100) / 100; }

}  // namespace potluck
