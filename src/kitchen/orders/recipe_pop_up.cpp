/*
 * Fills the popup that explains a held ticket, driven by two static events of StepRecipe. A press
 * rebuilds the name, the finishing tool and the ingredient columns; the event that follows each
 * frame updates just the timer and the face. The columns look up their tools in the selected
 * level, so the same recipe can show different tools in another level.
 */
#include "kitchen/orders/recipe_pop_up.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/ingredient_data.h"
#include "foundation/data/level_data.h"
#include "foundation/data/recipe_data.h"
#include "foundation/data/tool_data.h"
#include "kitchen/kitchen_context.h"
#include "kitchen/orders/step_recipe.h"
#include "kitchen/tools/tool_id.h"

namespace potluck {
namespace {

constexpr int kToolCells = 3;
constexpr float kUnusedCellAlpha = 0.5f;

// The level's tools that make the ingredient, each once for every step in which it does.
std::vector<ToolData*> GetToolsToUse(const IngredientData& ingredient) {
  std::vector<ToolData*> makers;
  if (!SelectedLevel()) return makers;
  for (ToolData* tool : SelectedLevel()->ToolsInLevel()) {
    for (const ToolInOutput& step : tool->outputPairs) {
      if (step.output == &ingredient) makers.push_back(tool);
    }
  }
  return makers;
}

void ReportUnknown(const ToolData& tool) { Log::Error("Tool id action image not applied to switch: {}", tool.id); }

void Fill(ActionSlot& cell, const Sprite& picture, float alpha) {
  cell.actionImage->sprite = picture;
  cell.group->alpha = alpha;
}

}  // namespace

void RecipePopUp::Awake() {
  StepRecipe::OnRecipeInfoPressed.Add(this, &RecipePopUp::Describe);
  StepRecipe::OnRecipeInfoOpen.Add(this, &RecipePopUp::Follow);
}

void RecipePopUp::Describe(RecipeData& recipe) {
  // The columns of the ticket shown before have to go first, as SetPopUpUI only adds to what is
  // there.
  DeleteEntries();
  action->object().SetActive(recipe.toolOutput != nullptr);
  if (recipe.toolOutput) AssignMainActionImage(*recipe.toolOutput);
  recipeNameText->text = recipe.objName();

  if (!recipe.step1_Ingredients.empty()) ingredientsLists[0]->SetActive(true);
  ingredientsLists[1]->SetActive(!recipe.step2_Ingredients.empty());
  SetPopUpUI(recipe.step1_Ingredients, *ingredientColumnSpawn1);
  SetPopUpUI(recipe.step2_Ingredients, *ingredientColumnSpawn2);
}

void RecipePopUp::Follow(RecipeData& recipe, float currentTime, const Sprite& face) {
  customerSatisfaction->sprite = face;
  // The floor of 1 prevents a division by zero for a recipe without a duration. With 30 of 120
  // seconds left the bar is a quarter full.
  timeFill->fillAmount = currentTime / static_cast<float>(std::max(recipe.timerDuration, 1));
}

void RecipePopUp::DeleteEntries() {
  ingredientColumnSpawn1->DestroyChildren();
  ingredientColumnSpawn2->DestroyChildren();
}

void RecipePopUp::AssignMainActionImage(const ToolData& tool) {
  switch (static_cast<ToolId>(tool.id)) {
    case ToolId::Oven: action->actionText->SetTerm(BakeItTerm, "Tools/Bake_It"); break;
    case ToolId::Pot: action->actionText->SetTerm(BoilItTerm, "Tools/Boil_It"); break;
    // Returning here leaves the text and picture as they were, since this switch has a text for
    // the oven and the pot alone.
    default: return ReportUnknown(tool);
  }
  action->actionImage->sprite = PictureOf(tool);
}

void RecipePopUp::SetPopUpUI(const std::vector<IngredientData*>& ingredients, Object& ingredientColumnSpawn) {
  for (const IngredientData* ingredient : ingredients) {
    Object& column = *Instantiate(ingredientColumnPrefab, &ingredientColumnSpawn);
    Instantiate<IngredientSlot>(ingredientSlotPrefab, &column)->ingredientImage->sprite = ingredient->GetIcon();
    GenerateActionSlots(GetToolsToUse(*ingredient), column);
  }
}

void RecipePopUp::GenerateActionSlots(const std::vector<ToolData*>& toolsToUse, Object& ingredientColumn) {
  // Every column gets its three cells before any tool is known, dimmed and empty, so the columns
  // line up. Two tools leave the third cell at half opacity, and a fourth tool is dropped by the
  // limit in the loop below.
  std::array<ActionSlot*, kToolCells> cells{};
  for (ActionSlot*& cell : cells) {
    cell = Instantiate<ActionSlot>(actionSlotPrefab, &ingredientColumn);
    Fill(*cell, useSprites.empty, kUnusedCellAlpha);
  }
  for (int i = 0; i < std::min(Count(toolsToUse), kToolCells); ++i) {
    const Sprite picture = PictureOf(*toolsToUse[i]);
    // A tool without a picture ends the column, and the cells from here on stay empty.
    if (!picture) return ReportUnknown(*toolsToUse[i]);
    Fill(*cells[i], picture, 1);
  }
  // The exchange uses the request up, so one column shows the sink. It is filled in last and
  // therefore replaces the first tool's picture.
  if (std::exchange(spawnWash, false)) Fill(*cells[0], useSprites.sink, 1);
}

Sprite RecipePopUp::PictureOf(const ToolData& tool) const {
  switch (static_cast<ToolId>(tool.id)) {
    case ToolId::Board: return useSprites.choppingBoard;
    case ToolId::Sink: return useSprites.sink;
    case ToolId::Pot: return useSprites.cookingPot;
    case ToolId::Pan: return useSprites.fryingPan;
    case ToolId::Grill: return useSprites.grill;
    case ToolId::Oven: return useSprites.oven;
    // The empty sprite tells GenerateActionSlots that there is nothing to show for this tool.
    default: return {};
  }
}

}  // namespace potluck
