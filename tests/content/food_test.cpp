// Tools, ingredients and recipes.
#include <set>

#include "content/content_test.h"
#include "foundation/data/ingredient_data.h"
#include "foundation/data/recipe_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/data/tool_skin_data.h"

namespace potluck {
namespace {

using testing::ElementsAre;
using FoodContent = ContentTest;

// Used for the margin before burning: three of these are 0.9 s.
constexpr float kTickSeconds = 0.3f;

// The tools that a recipe may name as its toolOutput, known by uniqueID.
bool FinishesDishes(const ToolData& tool) { return tool.uniqueID == "CP" || tool.uniqueID == "OV"; }

std::vector<int> IdsOf(const std::vector<IngredientData*>& ingredients) {
  std::vector<int> ids;
  for (const IngredientData* ingredient : ingredients) ids.push_back(ingredient->id);
  return ids;
}

// Follows inputPairs back towards raw food, one level for each step allowed. Raw food has no
// pairs, so any_of gives false at once. With steps at 0 a single pair is enough for true, and its
// input is not looked at; the falling count also ends the search if the data runs in a circle.
bool TakesMoreStepsThan(const IngredientData& food, int steps) {
  return std::ranges::any_of(food.inputPairs, [&](const ToolInOutput& step) {
    return steps == 0 || TakesMoreStepsThan(*step.input, steps - 1);
  });
}

TEST_F(FoodContent, WhatTheCodeKnowsByPositionIsInItsPlace) {
  std::vector<std::string> tools;
  for (const ToolData* tool : design->toolsList) tools.push_back(tool->uniqueID);
  // Asserted, not expected, because the next line indexes the list and must not run on an empty
  // one.
  ASSERT_THAT(tools, ElementsAre("FC", "CB", "SI", "CP", "FP", "GR", "OV"));
  EXPECT_FALSE(design->toolsList[0]->upgradable);

  const std::vector<IngredientData*>& food = design->ingredientsList;
  for (const auto& [id, name] : {std::pair{1, "Dirty Plate"}, {2, "Salmon"}, {14, "Rice"}, {21, "Inedible"}}) {
    // Here at() throws on a list that is too short, which fails the test before the plain food[21]
    // below is reached.
    EXPECT_EQ(food.at(id)->objNameEditor, name);
  }
  EXPECT_EQ(design->ineditableTarget, food[21]);
}

TEST_F(FoodContent, TheTutorialsScriptFitsItsFood) {
  const std::vector<IngredientData*>& food = design->ingredientsList;
  // Food 2, the salmon, must become food 3 on tool 1, the one with the ID CB.
  EXPECT_TRUE(Contains(food.at(2)->outputPairs, ToolInOutput{false, food[2], design->toolsList[1], food[3]}));
  for (int id : {2, 3, 14}) EXPECT_FALSE(food[id]->volatileOutput || food[id]->isSpecial || food[id]->isIndestructable);

  const std::vector<RecipeData*>& recipes = design->recipesList;
  // The wildcard accepts any id but still takes a place: recipe 3 needs exactly three ingredients,
  // with 3 second and 14 last.
  EXPECT_THAT(IdsOf(recipes.at(3)->step1_Ingredients), ElementsAre(testing::_, 3, 14));
  EXPECT_THAT(IdsOf(recipes.at(9)->step1_Ingredients), ElementsAre(testing::_, testing::_, 14));
  EXPECT_THAT(IdsOf(recipes.at(1)->step1_Ingredients), ElementsAre(testing::_, testing::_, 3));
  for (int id : {3, 9, 1}) EXPECT_TRUE(recipes[id]->step2_Ingredients.empty() && !recipes[id]->toolOutput) << id;
}

TEST_F(FoodContent, EveryToolGetsFasterAndLeavesTimeToReact) {
  for (ToolData* tool : design->toolsList) {
    float lastRate = 0;
    for (const UpgradeConfig& config : tool->upgradeConfig) {
      SCOPED_TRACE(tool->objNameEditor + ", " + config.Label());
      // The level is set and its multipliers applied before the rate is read, so that each pass
      // measures its own level.
      tool->upgradeLevel = config.level;
      tool->ApplyUpgradeMultipliers();
      const float rate = tool->GetBoostedToolRate();
      // The exchange hands back the previous level's rate and keeps this one, so rates of 1, 1.5
      // and 1.5 would fail at the third. A tool without upgrades need only have a rate above 0.
      EXPECT_GT(rate, tool->upgradable ? std::exchange(lastRate, rate) : 0);
      // At a rate of 2, three ticks add 3 * 0.3 * 2 = 1.8, so the limit must lie above 1.8; at a
      // rate of 1 they add 0.9, and the floor of 1 decides.
      EXPECT_GT(config.overcookPercentage, std::max(1.f, 3 * kTickSeconds * rate));
      EXPECT_TRUE(config.stagesCount >= 1 && config.stagesCount == std::floor(config.stagesCount));
    }
  }
}

TEST_F(FoodContent, EveryToolAndSkinHasItsLookSoundsAndTexts) {
  for (const ToolData* tool : design->toolsList) {
    ExpectTerm(tool->finalLocKey());
    ExpectTerm(tool->toolTypeLocKey);
    if (tool->upgradable) ExpectTerm("Tools/Comp_" + tool->locKey);
    for (const ToolSkinData* skin : tool->skins) {
      SCOPED_TRACE(skin->assetPath());
      for (const Sprite& picture : {skin->GetIcon(), skin->GetSecondaryIcon(), skin->GetActiveIcon(),
                                    skin->GetBurningIcon(), skin->GetSecBurningIcon(), skin->GetRecipeState(1)}) {
        ExpectPicture(picture);
      }
      for (const Template& part : {skin->toolPrefab, skin->effectPrefab}) ExpectTemplate(part);
      // These three may be left empty, but one that is named must exist.
      for (const Template& part : {skin->altEffectPrefab, skin->overHeatEffectPrefab, skin->toolRecipePupPrefab}) {
        if (part) ExpectTemplate(part);
      }
      EXPECT_TRUE(skin->cookingSound);
      ExpectTerm(skin->finalLocKey());
      ExpectTerm("Tools/Desc_" + skin->locKey);
      // Only skins with abilities need the two texts below, so this check has to stay after those
      // that hold for every skin.
      if (skin->abilities.empty()) continue;
      ExpectTerm(skin->bonusTextLocKey);
      ExpectTerm(skin->abilityDescLocKey);
    }
  }
}

TEST_F(FoodContent, SkinsOfferEveryAbilityAndOnlyABoughtSinkIsHeld) {
  std::set<ToolAbility::Type> abilities;
  std::vector<std::string> held;
  for (const ToolData* tool : design->toolsList) {
    EXPECT_GE(Count(tool->skins), tool->upgradable ? 3 : 1) << tool->objNameEditor;
    for (const ToolSkinData* skin : tool->skins) {
      for (const ToolAbility& ability : skin->abilities) abilities.insert(ability.type);
      if (skin->toolPrefab == Template("Tools/HoldSink")) held.push_back(skin->itemID);
    }
  }
  // The set counts an ability once however many skins share it, and its size must equal the number
  // behind Manual.
  EXPECT_EQ(Count(abilities), static_cast<int>(ToolAbility::Type::Manual));
  EXPECT_THAT(held, ElementsAre("TS0201"));
}

TEST_F(FoodContent, EveryIngredientIsAtMostTwoStepsFromRaw) {  // AI chefs plan no further
  for (const IngredientData* food : design->ingredientsList) {
    SCOPED_TRACE(food->objNameEditor);
    // Two steps pass, as in raw to cut to cooked; a chain of three pairs fails.
    EXPECT_FALSE(TakesMoreStepsThan(*food, 2));
    for (const ToolInOutput& step : food->inputPairs) {
      EXPECT_GT(food->transformRequirement, 0);
      // The tool that made a food must not accept that food again.
      EXPECT_FALSE(step.tool->CanCookFood(*food)) << "it would go on cooking";
    }
  }
}

TEST_F(FoodContent, EveryRecipeFitsATicketAndCanBeFinished) {
  constexpr int kTicketLines = 3;
  for (const RecipeData* recipe : design->recipesList) {
    SCOPED_TRACE(recipe->objNameEditor);
    EXPECT_GT(recipe->timerDuration, 0);
    EXPECT_FALSE(recipe->step1_Ingredients.empty());
    // Each step is measured alone: three ingredients and then three more pass, four in one step
    // fail.
    EXPECT_LE(std::max(Count(recipe->step1_Ingredients), Count(recipe->step2_Ingredients)), kTicketLines);
    // A recipe without a tool passes at once, which also keeps the null pointer from being
    // followed.
    EXPECT_TRUE(!recipe->toolOutput || (FinishesDishes(*recipe->toolOutput) && recipe->transformRequirement > 0));
    ExpectTemplate(recipe->showObject);
  }
}

TEST_F(FoodContent, EveryFoodHasANameAndADrawingOfItsOwn) {
  // Holds the drawings' contents, not their paths, so a copy under another name still counts as a
  // duplicate. Recipes and ingredients share the set, so neither may borrow from the other.
  std::set<std::optional<std::string>> drawings;
  const auto check = [&](const auto& food) {
    ExpectTerm(food.finalLocKey());
    ExpectPicture(food.GetIcon());
    EXPECT_TRUE(drawings.insert(App::Assets().Read("Art/" + food._iconAddress + ".svg")).second) << food.objNameEditor;
  };
  for (const RecipeData* recipe : design->recipesList) check(*recipe);
  for (const IngredientData* ingredient : design->ingredientsList) {
    check(*ingredient);
    // The picture inside a tool must exist but may be shared, as it does not go into the set.
    ExpectPicture(ingredient->GetIconInTool());
  }
  for (const Template& part : {design->baseIngredientsPrefab, design->stepsRecipePrefab, design->toolRecipePrefab,
                               design->finishedRecipePrefab}) {
    ExpectTemplate(part);
  }
  ExpectPicture(design->recipeSprite);
}

}  // namespace
}  // namespace potluck
