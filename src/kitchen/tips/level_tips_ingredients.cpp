/*
 * Fills the ingredient tip with rows for what the crate gives, followed by rows for the tool steps
 * that lead on from there. CraftingSteps gathers the ingredients of the level's recipes and
 * searches backwards from each one until it reaches something in the crate. Start then makes one
 * row per crate ingredient and one per step found.
 */
#include "kitchen/tips/level_tips_ingredients.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/ingredient_data.h"
#include "foundation/data/level_data.h"
#include "foundation/data/recipe_data.h"
#include "foundation/data/tool_data.h"
#include "kitchen/kitchen_context.h"
#include "kitchen/tools/tool_id.h"

namespace potluck {
namespace {

using Ingredients = std::vector<IngredientData*>;

// Finds ways from a level's crate to ingredients.
struct StepSearch {
  // Held by reference, so the level's list must outlive the search.
  const Ingredients& crate;
  std::vector<ToolData*> toolList;
  std::vector<ToolInOutput> steps = {};
  Ingredients path = {};  // guards against data that goes in a circle

  // Adds the first way to make the ingredient, and tells whether there is one.
  bool CheckInputPairs(IngredientData* wanted) {
    path.push_back(wanted);
    // The recursion adds earlier steps first. If the crate holds A, and B is made from A and C
    // from B, then asking for C adds A to B and then B to C. A failed branch adds nothing, since a
    // step is stored only once its input can be reached.
    const auto step = std::ranges::find_if(wanted->inputPairs, [this](const ToolInOutput& pair) {
      if (!pair.input || !Contains(toolList, pair.tool) || Contains(path, pair.input)) return false;
      return Contains(crate, pair.input) || CheckInputPairs(pair.input);
    });
    // Popped before the result is tested, so the path is restored on success and failure alike.
    path.pop_back();
    if (step == wanted->inputPairs.end()) return false;
    // Two foods may share an early step, which is then listed once.
    if (!Contains(steps, *step)) steps.push_back(*step);
    return true;
  }
};

}  // namespace

void ProcessIngredientSlot::Init(const IngredientData& inputIngredient, const ToolData& toolData,
                                 const IngredientData& outputIngredient) {
  _inputIngredientImage->sprite = inputIngredient.GetIcon();
  _inputIngredientText->text = inputIngredient.objName();
  Show(false, toolData, outputIngredient);
}

void ProcessIngredientSlot::Init(const ToolData& crate, const IngredientData& outputIngredient) {
  // The input picture and text stay unset here, because Show hides the picture and the name holder
  // for crate rows.
  Show(true, crate, outputIngredient);
}

void ProcessIngredientSlot::Show(bool fromCrate, const ToolData& toolData, const IngredientData& outputIngredient) {
  _tapTextHolder->SetActive(fromCrate);
  _fingerTap->SetActive(fromCrate);
  _ingredientNameHolderLeft->SetActive(!fromCrate);
  _inputIngredientImage->object().SetActive(!fromCrate);
  _toolImage->sprite = toolData.GetIcon();
  _outputIngredientImage->sprite = outputIngredient.GetIcon();
  _outputIngredientText->text = outputIngredient.objName();
}

std::vector<ToolInOutput> LevelTipsIngredients::CraftingSteps(const LevelData& level) {
  Ingredients wanted;
  for (const RecipeData* recipe : level.recipeList) {
    wanted.insert(wanted.end(), recipe->step1_Ingredients.begin(), recipe->step1_Ingredients.end());
    wanted.insert(wanted.end(), recipe->step2_Ingredients.begin(), recipe->step2_Ingredients.end());
  }
  // Sorting by id keeps the row order independent of the order of recipes. Duplicates may stay, as
  // the search does not store a step twice.
  std::ranges::sort(wanted, {}, &IngredientData::id);

  StepSearch search{level.ingredientList, level.ToolsInLevel()};
  // The result is ignored: a food that cannot be made from the crate simply adds no step.
  for (IngredientData* food : wanted) search.CheckInputPairs(food);
  return search.steps;
}

void LevelTipsIngredients::Start() {
  // Cleared before the checks, so without a level or crate tool the list ends up empty.
  _ingredientSlotHolder->DestroyChildren();
  const LevelData* level = SelectedLevel();
  const ToolData* crate = ToolById(static_cast<int>(ToolId::Crate));
  if (!level || !crate) return;

  const auto newRow = [this] { return Instantiate<ProcessIngredientSlot>(_prefab, _ingredientSlotHolder); };
  for (const IngredientData* food : level->ingredientList) newRow()->Init(*crate, *food);
  for (const ToolInOutput& step : CraftingSteps(*level)) newRow()->Init(*step.input, *step.tool, *step.output);
}

}  // namespace potluck
