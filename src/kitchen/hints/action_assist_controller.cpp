/*
 * After enough idle time in a level that is being played, one hint is picked and moved onto a slot
 * of the local table. Update runs the countdown and tries the kinds of hint in order of
 * preference; the searches further down find a recipe line, a request or an empty tool for a food,
 * and the first match is shown. A hint is borrowed from its owner: its old parent is remembered,
 * and HideAssist gives it back. Update looks for a new hint only while none is out.
 */
#include "kitchen/hints/action_assist_controller.h"

#include "foundation/data/ingredient_data.h"
#include "foundation/data/level_data.h"
#include "kitchen/hints/action_assist.h"
#include "kitchen/hints/action_assist_arrow.h"
#include "kitchen/kitchen_context.h"
#include "kitchen/objects/ingredient.h"
#include "kitchen/objects/tool.h"
#include "kitchen/orders/recipe.h"
#include "kitchen/orders/recipe_ingredient.h"
#include "kitchen/requests/chat_manager_script.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "kitchen/tools/tool_food_crate.h"
#include "kitchen/touch/touch_manager.h"
#include "match/controllers/game_controller_solo.h"
#include "match/gm.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/players/photon_custom_player.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

constexpr int kSoloGamesOfABeginner = 3;

bool IsFTUE() { return LocalSaveLoad::data->player.tracker.soloGamesCompleted < kSoloGamesOfABeginner; }

// Not hidden under a lid, and not about to be replaced.
Ingredient* FoodInReach(const SlotUI* slot) {
  Ingredient* food = slot ? slot->currentIngredient.get() : nullptr;
  return food && food->object().activeInHierarchy() && !food->outputSent ? food : nullptr;
}

}  // namespace

float ActionAssistController::idleDuration() const {
  return IsFTUE() ? _assistCountDownDurationDuringFTUE : _assistCountDownDuration;
}

void ActionAssistController::Update() {
  const bool touching = TouchManager::instance && TouchManager::instance->touching;
  // Each of these takes the hint away and starts the wait anew, so the player must be idle for the
  // full duration after the last touch.
  if (touching || PhotonNetworkManager::isTutor() || !GM::IsState(GM::GameState::LevelPlaying) ||
      hintHasLostItsObject()) {
    HideAssist();
    _assistCountDown = idleDuration();
    return;
  }
  if (_currentAssistObject) return;
  _assistCountDown -= Time::Delta();
  if (_assistCountDown > 0) return;

  // Reset before the search, so a table with nothing to suggest is searched again after another
  // full wait, not in every frame.
  _assistCountDown = idleDuration();
  if (!TryAssistIngredients() && !TryAssistTools() && !TryAssistBin()) TryAssistFoodCrate();
}

// Things also change without a touch: a tool finishes by itself, another player fulfils the request.
bool ActionAssistController::hintHasLostItsObject() const {
  if (!_currentAssistObject) return false;
  // The hint now hangs under the slot, so it would stay in view when its owner is hidden, for
  // example food under a closing lid.
  if (!_currentAssistOriginalParent || !_currentAssistOriginalParent->activeInHierarchy()) return true;
  const Ingredient* food = _currentAssistOriginalParent->GetComponentInParent<Ingredient>();
  // A pooled ingredient can become another food in place, and the arrow stops pointing when its
  // target is gone; either way the advice is stale.
  return food && (food->ingredientData != _hintedFood || !_arrow->isPointing());
}

// The four kinds of hint.

bool ActionAssistController::TryAssistIngredients() {
  return std::ranges::any_of(_playerTable->slots, [this](const SlotUI* slot) {
    return FoodInReach(slot) && TryAssistIngredient(*slot->currentIngredient);
  });
}

bool ActionAssistController::TryAssistIngredient(Ingredient& food) {
  ActionAssist& bubble = *food.actionAssist;
  // The order decides: burned food goes to the bin whatever else matches, and a direct use, in a
  // recipe or for another player, comes before further processing.
  if (food.ingredientData->id == BURNED_INGREDIENT_ID) {
    bubble.SetAssistBin();
    ShowArrowAssist(food, _binTargetObj, _arrowToBintOffset);
  } else if (Object* line = CheckIngredentInAllRecipe(*food.ingredientData)) {
    bubble.SetAssistRecipe();
    ShowArrowAssist(food, line, _arrowToRecipeOffset);
  } else if (Object* request = CheckIngredentRequestInAllPlayer(*food.ingredientData)) {
    bubble.SetAssistSend();
    ShowArrowAssist(food, request, _arrowToRequestOffset);
  } else if (Tool* tool = FindToolFor(food)) {
    bubble.SetAssistTool(*tool);
    ShowArrowAssist(food, &tool->object(), _arrowToToolOffset);
  } else {
    bubble.CloseAll();
    return false;
  }
  return true;
}

bool ActionAssistController::TryAssistTools() {
  for (SlotUI* slot : _playerTable->slots) {
    const ToolFuction* function = slot && slot->currentTool ? slot->currentTool->toolFunction() : nullptr;
    if (!function || !function->ShouldShowAssist() || !function->GetAssistObject()) continue;
    ShowAssist(*function->GetAssistObject(), *slot);
    return true;
  }
  return false;
}

bool ActionAssistController::TryAssistBin() {
  // Binning food that is not burned is suggested only to free a full table, and food lying on a
  // tool is passed over.
  if (_playerTable->GetNumEmptySlots() > 0) return false;
  for (const SlotUI* slot : _playerTable->slots) {
    Ingredient* food = FoodInReach(slot);
    if (!food || slot->currentTool) continue;
    food->actionAssist->SetAssistBin();
    ShowArrowAssist(*food, _binTargetObj, _arrowToBintOffset);
    return true;
  }
  return false;
}

bool ActionAssistController::TryAssistFoodCrate() {
  const Tool_FoodCrate* crate = _playerTable->GetFoodCrate();
  if (!crate || !crate->GetAssistObject() || crate->slotUI()->currentIngredient) return false;
  ShowAssist(*crate->GetAssistObject(), *crate->slotUI());
  return true;
}

// Where an ingredient could go.

Object* ActionAssistController::CheckIngredentInAllRecipe(const IngredientData& food) const {
  const GameControllerSolo* solo = GameControllerSolo::get();
  for (const SlotUI* slot : solo ? solo->pickSlots : _playerTable->slots) {
    if (!slot || !slot->currentRecipe) continue;
    for (const RecipeIngredient* line : slot->currentRecipe->GetRecipeIngredients()) {
      // Lines already done are passed over, so a second portion of the same food is matched to the
      // next open line, or to none.
      if (line->ingredient == &food && !line->done) return &line->object();
    }
  }
  return nullptr;
}

Object* ActionAssistController::CheckIngredentRequestInAllPlayer(const IngredientData& food) const {
  if (!ChatManagerScript::instance) return nullptr;
  for (const PhotonCustomPlayer* player : PhotonNetworkManager::instance->LobbyPlayers()) {
    if (player->thisPlayerID == LocalSeat()) continue;
    Object* bubble =
        ChatManagerScript::instance->GetRequestItemDisplay(player->thisPlayerID, ObjectType::Ingredient, food.id);
    if (bubble) return bubble;
  }
  return nullptr;
}

Tool* ActionAssistController::FindToolFor(const Ingredient& food) const {
  const bool allowSpecial = CurrentLevel() && CurrentLevel()->allowSpecial;
  const Tool* under = food.slot->currentTool;
  for (const ToolInOutput& step : food.ingredientData->outputPairs) {
    // Food lying on a tool that one of its steps uses is already where it belongs, so the search
    // ends without a hint once that step is reached.
    if (under && under->toolData() == step.tool) return nullptr;
    Tool* tool = GetEmptyTool(step.tool);
    // The step must match the level: with allowSpecial off, a special step is refused. Food whose
    // transformRequirement is 0 or less takes either kind.
    if (tool && (step.isSpecial == allowSpecial || food.ingredientData->transformRequirement <= 0)) return tool;
  }
  return nullptr;
}

Tool* ActionAssistController::GetEmptyTool(const ToolData* tool) const {
  for (const SlotUI* slot : _playerTable->slots) {
    if (slot && slot->currentTool && slot->currentTool->toolData() == tool && !slot->currentIngredient)
      return slot->currentTool;
  }
  return nullptr;
}

// Showing and hiding.

// As the slot's last child, the hint is drawn over all that lies there.
void ActionAssistController::ShowAssist(Object& actionAssist, SlotUI& slot) {
  _currentAssistObject = actionAssist;
  // Read before SetParent, after which the parent would be the slot.
  _currentAssistOriginalParent = actionAssist.parent();
  actionAssist.SetParent(slot.object());
  actionAssist.SetActive(true);
}

void ActionAssistController::ShowArrowAssist(Ingredient& food, Object* target, float endOffset) {
  _hintedFood = food.ingredientData;
  // A target above the slot's top edge counts as upwards: with the edge at y 200, one at 350 does
  // and one at 150 does not. No target counts as not upwards.
  food.actionAssist->onArrowPoints(target && target->position().y > food.slot->object().worldRect().max.y);
  _arrow->Point(food.ghostTargetPrefab, target, _arrowStartOffset, endOffset);
  ShowAssist(food.actionAssist->object(), *food.slot);
}

void ActionAssistController::HideAssist() {
  // Cleared at once, so a further call finds no hint and returns.
  Object* hint = std::exchange(_currentAssistObject, nullptr);
  if (!hint) return;
  _arrow->Point(nullptr, nullptr, 0, 0);
  // With its owner destroyed the hint has nowhere to return to and would be left behind in the
  // slot.
  if (!_currentAssistOriginalParent) return hint->Destroy();

  if (auto* bubble = hint->GetComponent<ActionAssist>()) {
    bubble->CloseAll();
  } else {
    hint->SetActive(false);
  }
  hint->SetParent(*_currentAssistOriginalParent);
}

void ActionAssistController::HideAssist(const Object* assistObject) {
  if (assistObject && assistObject == _currentAssistObject) HideAssist();
}

}  // namespace potluck
