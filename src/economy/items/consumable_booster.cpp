/*
 * Adds a match booster's effect to the modifiers in the level design data and, for tool boosters,
 * to the tools' own boost levels. The strength comes from the variance that the booster holds by
 * value, which OnValidate links back to its booster.
 */
#include "economy/items/consumable_booster.h"

#include "economy/items/coupon.h"
#include "economy/items/upgrade_component.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/localization/localization.h"

namespace potluck {

REGISTER_ASSET(ConsumableBooster);

std::string ConsumableBoosterVariance::locHelper() const {
  // The key is built from the item id: CB0100 looks up "Purchasables/CB0100_Helper".
  return Localization::Term("Purchasables/" + itemID + "_Helper", helperText);
}

void ConsumableBoosterVariance::SetCatalog() {
  catalogKey = consumableBoosterData->catalog;
  itemType = ItemType::ConsumableBooster;
}

void ConsumableBooster::ApplyBoost() const {
  LevelDesignData& design = *DataBase::instance->levelDesignData;
  Modifiers& modifiers = design.boostModifiers;
  switch (type) {
    // Amounts add up, so two time boosters of 30 seconds give 60; the market refresh is a flag,
    // and a second one changes nothing.
    case ConsumableBoosterType::Exp: modifiers.exp += data.percentage; break;
    case ConsumableBoosterType::Time: modifiers.time += data.seconds; break;
    case ConsumableBoosterType::RecipeDuration: modifiers.recipeDuration += data.seconds; break;
    case ConsumableBoosterType::SoftCurrency: modifiers.softCurrency += data.percentage; break;
    case ConsumableBoosterType::MarketRefresh: modifiers.marketRefresh = true; break;
    case ConsumableBoosterType::SingleTool:
      modifiers.singleTool = data.tool;
      if (data.tool) data.tool->boostLevel += data.levelIncrease;
      break;
    case ConsumableBoosterType::AllTools:
      modifiers.boostAllTools = true;
      for (ToolData* tool : design.toolsList) {
        if (tool) tool->boostLevel = data.levelIncrease;
      }
      break;
  }
}

void ConsumableBooster::OnValidate() {
  data.consumableBoosterData = this;
  // The type is set once on the booster and copied to the variance, where it is not a saved field.
  data.type = type;
  data.SetCatalog();
}

}  // namespace potluck
