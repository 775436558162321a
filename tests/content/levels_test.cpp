// Cuisines, themes and levels.
#include <set>

#include "content/content_test.h"
#include "foundation/data/building_data.h"
#include "foundation/data/cuisine_data.h"
#include "foundation/data/ingredient_data.h"
#include "foundation/data/recipe_data.h"
#include "foundation/data/theme_data.h"
#include "foundation/data/tool_data.h"

namespace potluck {
namespace {

using PlayerSets = LevelData::PlayerSets;

// Slots on each table of a shared match: a match of 3 players has 3 * 4 = 12 for its tools, orders
// and plates.
constexpr int kNetworkSlots = 4;
constexpr int kMostSoloSlots = 8;

class LevelContent : public ContentTest {
 protected:
  // Calls `check` once for each level and player count, with both named in the trace of a failure.
  // The assertion on the set count returns from this helper, so one bad level leaves the later
  // ones unvisited. A `return` or a failed ASSERT inside `check` ends only that call, and the walk
  // goes on.
  void ForEachKitchen(const std::function<void(const LevelData&, const PlayerSets&)>& check) const {
    for (const LevelData* level : design->AllLevels()) {
      ASSERT_EQ(Count(level->playerSets), LevelData::kPlayerCounts) << level->uniqueID;
      for (const PlayerSets& set : level->playerSets) {
        SCOPED_TRACE(level->uniqueID + ", " + set.Label());
        check(*level, set);
      }
    }
  }
};

// Works backwards from the food. It is at hand if the level supplies it, or lists it as a plate
// while the set has plates. Otherwise one of its steps must use a tool of the set, be possible in
// the level and start from food that can itself be made. No visited food is remembered, so
// `inputPairs` has to be free of cycles.
bool CanMake(IngredientData* food, const LevelData& level, const PlayerSets& set) {
  if (Contains(level.ingredientList, food) || (set.numPlate > 0 && Contains(level.plateList, food))) return true;
  return std::ranges::any_of(food->inputPairs, [&](const ToolInOutput& step) {
    return Contains(set.tools, step.tool) && step.CanPerformInLevel(&level) && CanMake(step.input, level, set);
  });
}

// Looks for a neighbouring pair that does not rise, so equal numbers fail as well: 10, 20, 30
// passes and 10, 20, 20 does not. The first number is read unchecked, so the list must not be
// empty.
bool RisesFromAboveZero(const auto& numbers) {
  return numbers[0] > 0 && std::ranges::adjacent_find(numbers, std::greater_equal()) == numbers.end();
}

TEST_F(LevelContent, CuisinesBuildingsAndThemesRunInStep) {
  std::vector<std::string> outline;
  std::vector<ThemeData*> themes;
  ASSERT_EQ(design->cuisinesList.size(), design->buildingList.size());
  for (int i = 0; i < Count(design->cuisinesList); ++i) {
    const CuisineData& cuisine = *design->cuisinesList[i];
    // One entry per cuisine, its id and its number of themes, so a single comparison below pins
    // both the order and the sizes.
    outline.push_back(Format("{} {}", cuisine.uniqueID, cuisine.themeDatas.size()));
    EXPECT_EQ(cuisine.themeDatas, design->buildingList[i]->themedatas) << cuisine.uniqueID;
    for (ThemeData* theme : cuisine.themeDatas) {
      EXPECT_EQ(theme->uniqueID, cuisine.uniqueID);
      // `themeInt` counts from 1 within its cuisine, not across all themes.
      EXPECT_EQ(theme->themeInt, IndexOf(cuisine.themeDatas, theme) + 1) << theme->objNameEditor;
      EXPECT_EQ(theme->unlockAtStart, theme->id == 1) << theme->objNameEditor;
      EXPECT_EQ(Count(theme->levelDatas), ThemeData::kLevelSlots) << theme->objNameEditor;
      themes.push_back(theme);
    }
  }
  EXPECT_EQ(Join(outline, ", "), "PL 1, SU 3, SO 3, BU 3, PI 3, FS 3, TA 3, HW 2");
  // The themes gathered cuisine by cuisine must be the design's whole list in the same order,
  // which shows a theme that is missing from either side.
  EXPECT_EQ(themes, design->themesList);

  for (const LevelData* level : design->AllLevels()) {
    // Compares addresses: when two levels share an id, the lookup can return only one of them and
    // the other fails here.
    EXPECT_EQ(design->GetLevelDataFromID(level->uniqueID), level) << level->uniqueID << " is taken";
    EXPECT_THAT(level->uniqueID, testing::StartsWith(level->themeData->uniqueID));
  }
}

TEST_F(LevelContent, TheFirstLevelSuitsTheTutorial) {
  constexpr int kTutorialScore = 165;
  // Index 0 is the only theme of PL, so index 1 is the first theme of SU.
  const LevelData& first = design->themesList.at(1)->levelDatas.at(0);
  EXPECT_EQ(first.uniqueID, "SU0000");
  EXPECT_EQ(first.ingredientList.at(0)->id, 2);
  EXPECT_EQ(first.ingredientList.at(1)->id, 14);
  // The third threshold may equal the tutorial's score: 165 still passes, 166 does not.
  EXPECT_LE(first.playerSets[0].scoreForStars[2], kTutorialScore) << "the tutorial ends on three stars";
}

TEST_F(LevelContent, EveryOrderCanBeMadeByAnyNumberOfPlayers) {
  ForEachKitchen([&](const LevelData& level, const PlayerSets& set) {
    EXPECT_TRUE(Contains(set.tools, design->toolsList[0])) << "no crate";
    EXPECT_TRUE(set.numOrder > 0 && !level.recipeList.empty());
    // Plates in the set and plates in the level go together: either both are there or neither is.
    EXPECT_EQ(set.numPlate > 0, !level.plateList.empty());
    EXPECT_EQ(std::set(level.ingredientList.begin(), level.ingredientList.end()).size(), level.ingredientList.size());
    for (const RecipeData* recipe : level.recipeList) {
      for (const auto* step : {&recipe->step1_Ingredients, &recipe->step2_Ingredients}) {
        for (IngredientData* food : *step) EXPECT_TRUE(CanMake(food, level, set)) << food->objNameEditor;
      }
    }
  });
}

TEST_F(LevelContent, TablesKeepFreeSlotsAndFriendsMustPassFood) {
  ForEachKitchen([](const LevelData& level, const PlayerSets& set) {
    if (set.numPlayers == 1) {  // the orders have slots of their own
      EXPECT_LE(set.numSlots, kMostSoloSlots);
      // At least one slot stays free beside the tools and plates: 5 tools and 2 plates need 8
      // slots, which is also the most allowed.
      EXPECT_GT(set.numSlots, set.numTools() + set.numPlate);
      return;
    }
    // With 3 players, 5 tools, 3 orders and 1 plate, 12 - 9 = 3 slots stay free, and at least 2
    // are required.
    const int freeSlots = set.numPlayers * kNetworkSlots - set.numTools() - set.numOrder - set.numPlate;
    EXPECT_GE(freeSlots, set.numPlayers - 1);
    EXPECT_GE(set.numTools(), set.numPlayers) << "someone has nothing to do";
    // Division rounded up, the fullest table when tools are dealt out evenly: 5 tools for 2
    // players give (5 + 1) / 2 = 3. The level must then list at least 4 tools, so that no table
    // holds them all.
    const int mostOnOneTable = (set.numTools() + set.numPlayers - 1) / set.numPlayers;
    EXPECT_LT(mostOnOneTable, Count(level.ToolsInLevel())) << "someone needs no help";
  });
}

TEST_F(LevelContent, EveryMatchHasALengthAndRisingStars) {
  constexpr int kMostSeconds = 599;  // the clock shows one digit of minutes
  ForEachKitchen([&](const LevelData& level, const PlayerSets& set) {
    ASSERT_EQ(Count(level.multiplayerDuration), LevelData::kPlayerCounts);
    // Durations are indexed by player count less one; the assertion above keeps the index in
    // range.
    const int seconds = level.multiplayerDuration[set.numPlayers - 1];
    EXPECT_TRUE(seconds > 0 && seconds <= kMostSeconds) << seconds;
    EXPECT_TRUE(RisesFromAboveZero(set.scoreForStars)) << testing::PrintToString(set.scoreForStars);
    // One entry more than there are stars, which leaves index 0 for a match without any.
    EXPECT_EQ(Count(set.bonusRewardAccordingToStar), LevelData::kStarCount + 1);
  });
}

TEST_F(LevelContent, EveryDishIsOnAMenuAndEveryThemeBringsNewOnes) {
  std::set<const RecipeData*> served;
  for (const ThemeData* theme : std::span(design->themesList).subspan(1)) {
    // `served` keeps growing from theme to theme, so a theme passes only if it adds a dish that no
    // theme before it in this loop had.
    const int before = Count(served);
    for (const LevelData& level : theme->levelDatas) served.insert(level.recipeList.begin(), level.recipeList.end());
    EXPECT_GT(Count(served), before) << theme->objNameEditor;
  }
  EXPECT_EQ(served.size(), design->recipesList.size());
}

TEST_F(LevelContent, EveryPlaceHasItsPicturesMusicAndTexts) {
  for (const CuisineData* cuisine : design->cuisinesList) {
    ExpectTerm(cuisine->finalLocKey());
    EXPECT_FALSE(cuisine->missionData.missions.empty()) << cuisine->uniqueID;
  }
  for (const BuildingData* building : design->buildingList) {
    ExpectTerm(building->finalLocKey());
    ExpectPicture(building->icon);
    ExpectTemplate(building->buildingprefab);
  }
  for (const ThemeData* theme : design->themesList) {
    ExpectTerm(theme->finalLocKey());
    ExpectTerm("Themes/" + theme->locKey + "_Desc");
    for (const Sprite& picture : {theme->themeImage, theme->purchaseThemeImage, theme->backdrop})
      ExpectPicture(picture);
    EXPECT_TRUE(theme->themeLoopSfx && theme->themeStingerSfx) << theme->objNameEditor;
  }
  for (const LevelData* level : design->AllLevels()) {
    ExpectTerm("Themes/" + level->uniqueID);
    ExpectPicture(level->levelIcon);
    for (const auto* tips : {&level->TipsSolo, &level->TipsParty, &level->TipsOnline}) {
      // A level without tips for one of the modes passes, as there is nothing to look up.
      std::ranges::for_each(*tips, ExpectTemplate);
    }
  }
}

}  // namespace
}  // namespace potluck
