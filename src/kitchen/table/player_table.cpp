/*
 * Answers questions about one player's table by scanning its slots afresh on each call. No result
 * is cached, so an answer holds only until a slot changes. The conditions are passed as small
 * tests to two shared helpers, one that counts and one that finds, and null slots are skipped.
 * Update does a separate job: it copies the board's score to this table's display when the number
 * changes.
 */
#include "kitchen/table/player_table.h"

#include <algorithm>

#include "engine/text/rich_text.h"
#include "engine/ui/text.h"
#include "foundation/data/ingredient_data.h"
#include "foundation/data/level_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/data/tool_skin_data.h"
#include "foundation/panels/ui_controller.h"
#include "kitchen/kitchen_context.h"
#include "kitchen/objects/ingredient.h"
#include "kitchen/objects/tool.h"
#include "kitchen/orders/recipe.h"
#include "kitchen/table/slot_ui.h"
#include "kitchen/tools/tool_food_crate.h"
#include "match/board/level_controller.h"
#include "match/controllers/game_controller_solo.h"
#include "multiplayer/players/photon_custom_player.h"

namespace potluck {
namespace {

using Slots = std::vector<Ref<SlotUI>>;

int CountWhere(const Slots& slots, auto test) {
  return static_cast<int>(std::ranges::count_if(slots, [&](const SlotUI* slot) { return slot && test(*slot); }));
}

// Gives the lowest matching index. GetMagneticSlot and GetToolSlot pass a -1 straight on to
// ElementOrDefault and count on null coming back.
int FirstWhere(const Slots& slots, auto test) {
  for (int i = 0; i < Count(slots); ++i) {
    if (slots[i] && test(*slots[i])) return i;
  }
  return -1;
}

bool HasOpenOrder(const SlotUI& slot) { return slot.currentRecipe && slot.currentRecipe->takesIngredients(); }

}  // namespace

SlotUI* PlayerTable::GetSlot(int id) const {
  if (id >= 0) return ElementOrDefault(slots, id);
  const GameControllerSolo* solo = GameControllerSolo::get();
  // Maps negative ids to list positions: -1 becomes 0, -2 becomes 1 and -3 becomes 2.
  return solo ? ElementOrDefault(solo->pickSlots, -1 - id).get() : nullptr;
}

void PlayerTable::SetSlots(std::vector<Ref<SlotUI>> list) { slots = std::move(list); }

void PlayerTable::ResetTable() {
  for (SlotUI* slot : slots) {
    if (slot) slot->ResetSlot();
  }
}

void PlayerTable::SetBoardTitle() {
  // The title is rich text, so tags typed into a player's name must be escaped or they would act
  // as markup.
  if (boardTitle && player) boardTitle->SetParameter("sb", EscapeTags(player->thisPlayerName));
}

void PlayerTable::Update() {
  if (!scoreUI || !LevelController::instance) return;
  const std::string score = std::to_string(LevelController::instance->currentScore);
  // The text on display doubles as the last known score, so the hook and the panel run only on a
  // change.
  if (scoreUI->text == score) return;
  onChangedScore();
  if (auto* panel = scoreUI->GetComponent<UIController>()) panel->Show();
  scoreUI->text = score;
}

// Room.

int PlayerTable::FindEmptySlot() const {
  for (int i = numSlots() - 1; i >= 0; --i) {
    if (slots[i] && slots[i]->isEmpty()) return i;
  }
  return -1;
}

int PlayerTable::GetNumEmptySlots() const {
  return CountWhere(slots, [](const SlotUI& slot) { return slot.isEmpty(); });
}

int PlayerTable::FindSpaceSaverSlot(const IngredientData* food) const {
  return FirstWhere(slots, [food](const SlotUI& slot) { return slot.HasExtraSpace(food); });
}

SlotUI* PlayerTable::GetMagneticSlot(int ingredient) const {
  const IngredientData* food = IngredientById(ingredient);
  if (!food) return nullptr;
  const auto attracts = [food](const SlotUI& slot) {
    // The tool must have no food on it yet, and the ability is read from its skin, not from the
    // tool's data.
    const ToolSkinData* skin = slot.currentTool && !slot.currentIngredient ? slot.currentTool->GetThisSkin() : nullptr;
    return skin && skin->HasAbility(ToolAbility::Type::Magnetic) && slot.currentTool->toolData()->CanCookFood(*food);
  };
  return ElementOrDefault(slots, FirstWhere(slots, attracts));
}

// Orders and food.

bool PlayerTable::HasRecipe() const {
  return CountWhere(slots, [](const SlotUI& slot) { return slot.currentRecipe != nullptr; }) > 0;
}

int PlayerTable::GetTableRecipeCount() const { return CountWhere(slots, HasOpenOrder); }

int PlayerTable::GetTablePlateCount() const {
  // Take an open order with a plate, a plated order that takes no more ingredients, and a loose
  // plate. The count is normally 2, as the second order is left out. Where the level excludes
  // plates from recipes, orders are passed over and only the loose plate counts, giving 1. With no
  // current level, orders count.
  const bool ordersCount = !(CurrentLevel() && CurrentLevel()->excludePlateFromRecipe);
  return CountWhere(slots, [ordersCount](const SlotUI& slot) {
    if (slot.currentRecipe && ordersCount) return HasOpenOrder(slot) && slot.currentRecipe->hasPlate;
    return slot.currentIngredient && slot.currentIngredient->ingredientData->isPlate;
  });
}

int PlayerTable::CountIngredient(const IngredientData* food) const {
  return CountWhere(slots, [food](const SlotUI& slot) {
    return slot.currentIngredient && slot.currentIngredient->ingredientData == food;
  });
}

// Tools.

int PlayerTable::occupiedToolCount() const { return Count(GetAllTools()); }

SlotUI* PlayerTable::GetToolSlot(const ToolData* tool) const {
  // Tools are matched by their shared data, so with two of the same kind the one in the lower slot
  // is found.
  const auto holdsIt = [tool](const SlotUI& slot) { return slot.currentTool && slot.currentTool->toolData() == tool; };
  return ElementOrDefault(slots, FirstWhere(slots, holdsIt));
}

Tool* PlayerTable::GetTool(const ToolData* tool) const {
  const SlotUI* slot = GetToolSlot(tool);
  return slot ? slot->currentTool.get() : nullptr;
}

// Duplicates stay in: two slots with the same tool give two entries, which is why
// occupiedToolCount can simply take the size.
std::vector<ToolData*> PlayerTable::GetAllTools() const {
  std::vector<ToolData*> tools;
  for (const SlotUI* slot : slots) {
    if (slot && slot->currentTool) tools.push_back(slot->currentTool->toolData());
  }
  return tools;
}

Tool_FoodCrate* PlayerTable::GetFoodCrate() const {
  for (const SlotUI* slot : slots) {
    if (auto* crate = slot && slot->currentTool ? slot->currentTool->GetComponent<Tool_FoodCrate>() : nullptr)
      return crate;
  }
  return nullptr;
}

}  // namespace potluck
