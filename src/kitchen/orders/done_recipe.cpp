/*
 * StartRecipe fixes the score from the time left and, where the slot is local, starts the wait for
 * automatic delivery. HideDoneFood reports the order and starts the burst; when the burst has
 * played, DeliverOrder removes the dish from the slot. The report and the removal are separate
 * commands, both sent only while the kitchen is open.
 */
#include "kitchen/orders/done_recipe.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/recipe_data.h"
#include "foundation/panels/ui_controller.h"
#include "foundation/panels/ui_controller_hide_all.h"
#include "kitchen/kitchen_context.h"
#include "kitchen/table/slot_ui.h"
#include "match/board/level_controller.h"
#include "match/gm.h"
#include "match/level_events.h"

namespace potluck {
namespace {

constexpr float kDeliveryWait = 2;  // seconds; twice in play, three times in the warm-up

}  // namespace

void DoneRecipe::Init() { burstAnimation->onAllChildDoneShow.Add(this, &DoneRecipe::DeliverOrder); }

void DoneRecipe::StartRecipe(int, int) {
  finishedFood = Instantiate<UIController>(recipeData->showObject, spawnLocation);
  allowDecay = false;
  CheckScore();
  if (slot->isLocal) StartRoutine(AutoDeliver());
  tipText->text = std::to_string(RoundToInt(tip));
}

void DoneRecipe::CheckScore() {
  const LevelDesignData& design = Design();
  float base = design.recipeScore_ScoreBase;
  if (!recipeData->step2_Ingredients.empty()) base += design.recipeScore_2StepBase;
  if (recipeData->toolOutput) base += design.recipeScore_ActionBase;

  const auto duration = static_cast<float>(recipeData->timerDuration);
  const float left = duration > 0 ? currentTime / duration : 0;
  // The square favours speed: with 30 of 60 seconds left, the tip is 0.25 * 60 = 15 times the
  // multiplier; with all 60 left it is 60 times.
  tip = design.recipeScore_ScoreMultiplyer * (left * left * duration);
  score = RoundToInt(base + tip);
  numStars = left >= design.star2RatioRecipe ? 3 : 1;
  // Half the time left gives hook 4 + 1 = 5. Untouched time would give 8 + 1, past the array's
  // end, hence the cap at 7.
  onTimers[left > 0 ? std::min(FloorToInt(left * 8), 7) + 1 : 0]();
}

Routine DoneRecipe::AutoDeliver() {
  co_await Seconds(kDeliveryWait);
  if (GM::IsState(GM::GameState::LevelPreparing)) {
    LevelEvents::instance->onAutoSend();
    co_await Seconds(kDeliveryWait);
  }
  co_await Seconds(kDeliveryWait);
  HideDoneFood();
}

void DoneRecipe::HideDoneFood() {
  if (!slot || !slot->isLocal || donePressed) return;
  // Set first, so that a tap and the automatic delivery can't both report the order.
  donePressed = true;
  if (interactButton) interactButton->interactable = false;
  StopAllRoutines();
  burstAnimation->object().SetActive(true);

  if (GM::IsKitchenOpen()) {
    const float secondsUsed = static_cast<float>(recipeData->timerDuration) - currentTime;
    LevelController::instance->CmdOrderDone(slot->ownerID(), numStars, secondsUsed, recipeData->id, score);
  }
  if (finishedFood) finishedFood->Hide();
  onDoneOrderClicked(linkedCustomer);
}

void DoneRecipe::DeliverOrder() {
  // Unhooked, so that a replay of the burst does not deliver again.
  burstAnimation->onAllChildDoneShow.Remove(this);
  if (slot && GM::IsKitchenOpen()) {
    LevelController::instance->CmdDelete(slot->ownerID(), slot->slotID, ObjectType::Recipe, false, false, false);
  }
  onRecipeDelivered(linkedCustomer);
}

}  // namespace potluck
