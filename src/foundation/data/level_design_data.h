#pragma once

#include <string_view>
#include <vector>

#include "engine/core/sprite.h"
#include "engine/core/template.h"
#include "foundation/data/level_reward_data.h"
#include "foundation/data/worksheet.h"

namespace potluck {

class BuildingData;
class CuisineData;
class IngredientData;
class LevelData;
class MissionsDB;
class RecipeData;
class ShopDB;
class ThemeData;
class ToolData;

// What the boosters of the current match change.
struct Modifiers {
  float exp = 0;             // percent
  float time = 0;            // seconds of the match
  float recipeDuration = 0;  // seconds of each order
  float softCurrency = 0;    // percent
  bool marketRefresh = false;
  ToolData* singleTool = nullptr;
  bool boostAllTools = false;
};

// A market slot that a player level opens.
struct SlotConfig {
  int unlockLevel = 0;
  bool adSlot = false;  // paid for by watching a video
};

// The root of the design data. The `id` of a tool, ingredient, recipe or theme is its position in its list here.
class LevelDesignData : public Worksheet {
 public:
  Template baseIngredientsPrefab;
  Template stepsRecipePrefab;
  Template toolRecipePrefab;
  Template finishedRecipePrefab;
  Sprite recipeSprite;
  MissionsDB* missionsDB = nullptr;
  ShopDB* shopDB = nullptr;
  std::vector<BuildingData*> buildingList;
  std::vector<IngredientData*> ingredientsList;
  std::vector<ToolData*> toolsList;
  std::vector<RecipeData*> recipesList;
  std::vector<CuisineData*> cuisinesList;
  std::vector<ThemeData*> themesList;          // the playground first
  IngredientData* ineditableTarget = nullptr;  // what overcooked food turns into
  float recipeScore_ScoreBase = 0;
  float recipeScore_2StepBase = 0;
  float recipeScore_ActionBase = 0;
  float recipeScore_ScoreMultiplyer = 0;
  float star2RatioRecipe = 0;  // the share of its time that an order must have left to earn three stars
  float star3RatioRecipe = 0;
  std::vector<GameModeRewardData> bonusRewardAccordingToStarCount;  // each player set starts with a copy
  FIELDS(baseIngredientsPrefab, stepsRecipePrefab, toolRecipePrefab, finishedRecipePrefab, recipeSprite, missionsDB,
         shopDB, buildingList, ingredientsList, toolsList, recipesList, cuisinesList, themesList, ineditableTarget,
         recipeScore_ScoreBase, recipeScore_2StepBase, recipeScore_ActionBase, recipeScore_ScoreMultiplyer,
         star2RatioRecipe, star3RatioRecipe, bonusRewardAccordingToStarCount)

  Modifiers boostModifiers;

  // From the economy tables.
  int MaxToolLevel = 15;
  std::vector<int> expThresholds;  // by player level
  std::vector<SlotConfig> slotConfigs;

  // Each gives the first match, or none.
  ToolData* GetToolDataFromID(std::string_view toolID) const;
  LevelData* GetLevelDataFromID(std::string_view levelID) const;
  IngredientData* GetIngredientDataFromID(int ingredientID) const;

  std::vector<LevelData*> AllLevels() const;   // theme by theme
  LevelData* GetRandomAvailableLevel() const;  // unlocked, on offer and not of the playground

  void OnValidate() override;
};

}  // namespace potluck
