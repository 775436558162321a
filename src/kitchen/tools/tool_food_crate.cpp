/*
 * Answers each tap by replacing what lies on the crate with the next entry of the level's
 * ingredient list. The board is told to delete and then to spawn, while lastFood moves on at once
 * without waiting for the result. Food put on the crate moves lastFood to its own place in the
 * list, and food taken off resets it.
 */
#include "kitchen/tools/tool_food_crate.h"

#include "foundation/data/ingredient_data.h"
#include "foundation/data/level_data.h"
#include "kitchen/kitchen_context.h"
#include "kitchen/objects/ingredient.h"
#include "kitchen/objects/tool.h"
#include "kitchen/table/slot_ui.h"
#include "match/board/level_controller.h"
#include "match/gm.h"
#include "match/level_events.h"
#include "match/recipe_state.h"
#include "match/spawn_type.h"

namespace potluck {

void Tool_FoodCrate::IngredientPutIn(Ingredient& food) {
  const int index = CurrentLevel() ? IndexOf(CurrentLevel()->ingredientList, food.ingredientData) : -1;
  // Food that is not in the level's list leaves the position as it was.
  if (index >= 0) lastFood = index;
}

bool Tool_FoodCrate::isAssistOver() const { return slotUI()->currentIngredient != nullptr; }

void Tool_FoodCrate::Tap(bool) {
  if (!GM::IsKitchenOpen() || !CurrentLevel() || CurrentLevel()->ingredientList.empty()) return;
  LevelEvents::instance->OnCrateOpened();
  ReportAction(false);
  DoToolEffect();
  onUsingTool();
  onTapped();

  const std::vector<IngredientData*>& stock = CurrentLevel()->ingredientList;
  // In a list of three, a lastFood of 2 gives 3, which is out of range, so the round starts again
  // at 0. After a reset to -1 the next is 0 as well.
  const int next = InRange(stock, lastFood + 1) ? lastFood + 1 : 0;
  // The delete has to go out before the spawn: both name the same slot, and the other way round it
  // would be aimed at the new food.
  ClearTop();
  LevelController::instance->CmdSpawn(playerID(), slotUI()->slotID, stock[next]->id, ObjectType::Ingredient, false, 0,
                                      SpawnType::Spawn, RecipeState::Undefine, -1);
  tool().UpdateSkinInSeconds(Tool::Picture::Idle, Tool::Picture::Active, kFlashSeconds);
  lastFood = next;
  CountUse();
  onSpawnFood(stock[next]->id);
}

// The delete is sent even for an empty top: the last tap's food may still be on its way from the server.
void Tool_FoodCrate::ClearTop() {
  LevelController& board = *LevelController::instance;
  Ingredient* food = slotUI()->currentIngredient;
  // Setting outputSent as it is tested lets further taps on the same food, before its delete
  // arrives, start SpawnIngredient only once.
  if (food && food->ingredientData->isIndestructable && !std::exchange(food->outputSent, true)) {
    board.StartRoutine(board.SpawnIngredient(food->ingredientData));
  }
  board.CmdDelete(playerID(), slotUI()->slotID, ObjectType::Ingredient, false, false, false);
}

}  // namespace potluck
