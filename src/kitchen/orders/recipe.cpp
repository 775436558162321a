/*
 * Carries the parts that the stages of an order share: setup at the start, and the swap for the
 * next stage. A swap is a delete and then a spawn on the same slot, so the successor knows only
 * what the spawn passes on, with the time rounded to whole seconds.
 */
#include "kitchen/orders/recipe.h"

#include "engine/ui/image.h"
#include "foundation/data/recipe_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/data/tool_skin_data.h"
#include "kitchen/table/slot_ui.h"
#include "match/board/level_controller.h"
#include "match/recipe_state.h"
#include "match/spawn_type.h"

namespace potluck {

bool Recipe::takesIngredients() const { return recipeState == RecipeState::Step1 || recipeState == RecipeState::Step2; }

void Recipe::Start() {
  startDecay = true;
  SetImages();
  Init();
}

void Recipe::SetImages() {
  const ToolSkinData* skin = recipeData && recipeData->toolOutput ? recipeData->toolOutput->GetSkin() : nullptr;
  if (!skin) return;
  for (int i = 0; i < Count(skinImages); ++i) skinImages[i]->sprite = skin->GetRecipeState(i);
}

void Recipe::ReplaceWith(RecipeState next) {
  if (!slot || !slot->isLocal) return;
  const int owner = slot->ownerID();
  const int slotID = slot->slotID;  // offline, the delete takes the slot away at once
  // True when a ticket gives way to a tool or to the dish. From Step1 to Step2 it is false, and so
  // it is from a tool, which takes no ingredients.
  const bool lastTicket = takesIngredients() && next != RecipeState::Step2;

  LevelController& board = *LevelController::instance;
  board.CmdDelete(owner, slotID, ObjectType::Recipe, lastTicket && hasPlate, lastTicket, false);
  board.CmdSpawn(owner, slotID, recipeData->id, ObjectType::Recipe, hasPlate && next != RecipeState::Finished,
                 RoundToInt(currentTime), SpawnType::Spawn, next, linkedCustomer);
}

}  // namespace potluck
