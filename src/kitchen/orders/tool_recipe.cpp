/*
 * Cooks an order in a tool of its own, which Init creates and connects to the recipe. CloseLid and
 * OpenLid switch the tool between cooking and idle and lock the slot in between, and SpawnNextStep
 * has the finished dish take the order's place.
 */
#include "kitchen/orders/tool_recipe.h"

#include "engine/ui/image.h"
#include "foundation/common/objects.h"
#include "foundation/data/recipe_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/panels/ui_controller.h"
#include "kitchen/kitchen_context.h"
#include "kitchen/objects/tool.h"
#include "kitchen/table/slot_ui.h"
#include "kitchen/tools/tool_fuction.h"
#include "match/level_events.h"
#include "match/recipe_state.h"

namespace potluck {

void ToolRecipe::Init() {
  if (!slot) return;  // removed in the frame of its spawn
  ToolData& finisher = *recipeData->toolOutput;
  image->sprite = recipeData->GetIcon();
  tool = Instantiate<Tool>(finisher.toolPrefab(), toolParent);
  if (!tool) return;

  tool->data = &finisher;
  tool->slot = slot;
  tool->showToolTip = false;
  toolFunction = tool->toolFunction();
  // The order and its requirement are handed over before ClickThis, so that they are in place when
  // it runs.
  toolFunction->toolRecipe = this;
  toolFunction->transformRequirement = recipeData->transformRequirement;
  toolFunction->ClickThis();
  slot->ShowProgressBar(true);
  if (const Template popUp = finisher.toolRecipePupPrefab())
    pupController = Instantiate<UIController>(popUp, toolPupParent);
}

void ToolRecipe::OnEnable() {
  if (slot) slot->ShowProgressBar(true);
}

void ToolRecipe::OnDisable() {
  if (slot) slot->ClearToolSigns();
}

void ToolRecipe::CloseLid() {
  tool->StartCookingEvent();
  tool->UpdateSkin(Tool::Picture::Active);
  SetActiveIfPresent(recipeThing, false);
  if (slot) slot->locked = true;
}

void ToolRecipe::OpenLid() {
  SetActiveIfPresent(recipeThing, true);
  tool->StopCookingEvent();
  tool->UpdateSkin(Tool::Picture::Idle);
  // The tool has been set back to idle by now, even for an order that has lost its slot; only the
  // slot's own state is left.
  if (!slot) return;
  slot->HideOverheat();
  slot->locked = false;
}

void ToolRecipe::SpawnNextStep() {
  if (!slot) return;
  // Set on every client that has the slot, while ReplaceWith acts on the local one alone.
  isDone = true;
  slot->ClearToolSigns();
  if (slot->isLocal) LevelEvents::instance->onCombinedFood();
  ReplaceWith(RecipeState::Finished);
}

}  // namespace potluck
