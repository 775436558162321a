/*
 * Looks up design data by id and gathers the levels of all themes into one list. The lookups are
 * linear scans over the lists, and `AllLevels` builds a new vector on each call, so keep results
 * rather than repeat them in a loop.
 */
#include "foundation/data/level_design_data.h"

#include <algorithm>

#include "economy/missions/missions_db.h"
#include "economy/shop/shop_db.h"
#include "engine/core/random.h"
#include "foundation/data/building_data.h"
#include "foundation/data/cuisine_data.h"
#include "foundation/data/ingredient_data.h"
#include "foundation/data/recipe_data.h"
#include "foundation/data/theme_data.h"
#include "foundation/data/tool_data.h"

namespace potluck {

namespace {

// Null entries are passed over before `matches` dereferences them.
template <class T>
T* FirstOf(const std::vector<T*>& list, auto matches) {
  const auto found = std::ranges::find_if(list, [&](const T* entry) { return entry && matches(*entry); });
  return found == list.end() ? nullptr : *found;
}

}  // namespace

REGISTER_ASSET(LevelDesignData);

ToolData* LevelDesignData::GetToolDataFromID(std::string_view toolID) const {
  return FirstOf(toolsList, [&](const ToolData& tool) { return tool.uniqueID == toolID; });
}

LevelData* LevelDesignData::GetLevelDataFromID(std::string_view levelID) const {
  // The temporary list ends with this call, but the pointer returned leads into the theme's own
  // `levelDatas` and stays valid until that vector is resized.
  return FirstOf(AllLevels(), [&](const LevelData& level) { return level.uniqueID == levelID; });
}

IngredientData* LevelDesignData::GetIngredientDataFromID(int ingredientID) const {
  return FirstOf(ingredientsList, [&](const IngredientData& ingredient) { return ingredient.id == ingredientID; });
}

std::vector<LevelData*> LevelDesignData::AllLevels() const {
  std::vector<LevelData*> levels;
  for (ThemeData* theme : themesList) {
    if (!theme) continue;
    for (LevelData& level : theme->levelDatas) levels.push_back(&level);
  }
  return levels;
}

LevelData* LevelDesignData::GetRandomAvailableLevel() const {
  std::vector<LevelData*> levels = AllLevels();
  std::erase_if(levels, [&](const LevelData* level) {
    // With no themes there are no levels either, so `front()` is not reached on an empty list.
    return level->locked || !level->themeData->active || level->themeData == themesList.front();
  });
  return Random::Pick(levels);
}

// The economy tables write each set's rewards into its own rows.
void LevelDesignData::OnValidate() {
  // Replaces each set's rows entirely, so running it after the economy tables have been applied
  // would discard their rewards.
  for (LevelData* level : AllLevels()) {
    for (LevelData::PlayerSets& set : level->playerSets)
      set.bonusRewardAccordingToStar = bonusRewardAccordingToStarCount;
  }
}

}  // namespace potluck
