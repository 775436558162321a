/*
 * Keeps a theme's completion and star totals in step with its levels. Stars are pooled by
 * building, and level unlocking reads that pool, so refresh it after high scores change.
 */
#include "foundation/data/theme_data.h"

#include <algorithm>

#include "foundation/data/building_data.h"
#include "foundation/data/data_base.h"
#include "foundation/data/ingredient_data.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/recipe_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/localization/localization.h"
#include "foundation/sound/sfx_data.h"

namespace potluck {

namespace {

// Sums first, then gives every theme of the building the same total: themes with 4 and 5 stars
// both get 9.
void RecountStars(const BuildingData& building, int playerCount) {
  int stars = 0;
  for (const ThemeData* theme : building.themedatas) {
    for (const LevelData& level : theme->levelDatas) stars += ElementOrDefault(level.highScores, playerCount - 1);
  }
  for (ThemeData* theme : building.themedatas) theme->starProgression = stars;
}

}  // namespace

REGISTER_ASSET(ThemeData);

std::string ThemeData::locDesc() const { return Localization::Term("Themes/" + locKey + "_Desc", description); }

// A theme without levels counts as completed.
bool ThemeData::AreAllLevelsCompleted() const { return std::ranges::all_of(levelDatas, &LevelData::completed); }

void ThemeData::UpdateThemeStarProgression(int playerCount) {
  if (!levelDatas.empty()) difficulty = levelDatas.front().difficulty;
  if (AreAllLevelsCompleted()) allCoursesCompleted = true;
  // Outside a room the head count is 0.
  for (const BuildingData* building : DataBase::instance->levelDesignData->buildingList) {
    // Raising 0 to 1 makes the lookup use index 0 instead of -1.
    RecountStars(*building, std::max(playerCount, 1));
  }
}

// Levels follow `themeData` unchecked, so this must run before they are queried.
void ThemeData::OnValidate() {
  for (LevelData& level : levelDatas) level.themeData = this;
}

}  // namespace potluck
