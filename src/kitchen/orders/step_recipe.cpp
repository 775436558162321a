/*
 * Runs a ticket from its first ingredient to the request for the next stage. StartRecipe and
 * RecieveRecipe lay out the lines through WriteOut; PutFoodIn then ticks them off, and CheckDone
 * has the ticket replaced once none is open, which only the client that owns the slot does.
 * Meanwhile Update runs the clock, whose thresholds change the face here and on the customer. The
 * lists ingredients, ingredientsDone and recipeIngredients share one index, so their order and
 * length must agree.
 */
#include "kitchen/orders/step_recipe.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/common/objects.h"
#include "foundation/data/ingredient_data.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/recipe_data.h"
#include "kitchen/avatars/customer_slot.h"
#include "kitchen/kitchen_context.h"
#include "kitchen/orders/recipe_ingredient.h"
#include "kitchen/orders/recipe_pop_up.h"
#include "kitchen/table/slot_ui.h"
#include "match/board/level_controller.h"
#include "match/controllers/game_controller_solo.h"
#include "match/gm.h"
#include "match/level_events.h"
#include "match/match_keys.h"
#include "match/recipe_state.h"

namespace potluck {

void StepRecipe::Awake() {
  // The popup can be closed without CloseInfo being called on this ticket; Update would then go on
  // sending to it.
  RecipePopUp::OnClosed.Add(this, [this] { recipeInfoOpen = false; });
}

void StepRecipe::Init() { CheckStepsLeft(); }

void StepRecipe::Update() {
  if (!slot) return;  // it has been removed, and is fading out
  if (startDecay && allowDecay && GM::IsState(GM::GameState::LevelPlaying) && !MatchIsPaused()) Decay();
  if (recipeInfoOpen) OnRecipeInfoOpen(*recipeData, currentTime, shownFace());
}

// Ingredients.

void StepRecipe::StartRecipe(int recipeID, int time) {
  // Only the first step starts a fresh clock; a second step goes on with the time it already
  // holds. The time has to be set before WriteOut, which draws the timer from it.
  if (recipeState == RecipeState::Step1) {
    currentTime = static_cast<float>(recipeData->timerDuration + RoundToInt(Design().boostModifiers.recipeDuration));
  }
  WriteOut();
  Recipe::StartRecipe(recipeID, time);
}

void StepRecipe::RecieveRecipe(int recipeID, int time) {
  WriteOut();
  Recipe::RecieveRecipe(recipeID, time);
}

void StepRecipe::WriteOut() {
  recipeNameUI->text = recipeData->objName();
  image->sprite = recipeData->GetIcon();
  timer->fillAmount = fill();
  // An order that comes with no time left gets the last face at once, the same one that trigger 0
  // shows.
  if (currentTime <= 0) ShowEmoji(kTriggerCount);

  ingredients = recipeState == RecipeState::Step2 ? recipeData->step2_Ingredients : recipeData->step1_Ingredients;
  // Resizing keeps the flags already set, so lines that were done before the order came here are
  // drawn as done. Added entries are false.
  ingredientsDone.resize(ingredients.size());
  for (int i = 0; i < Count(ingredients); ++i) {
    RecipeIngredient* line = Instantiate<RecipeIngredient>(recipeIngredientPrefab, ingredientImageParent);
    line->Init(*this, *ingredients[i]);
    if (ingredientsDone[i]) line->Done(true);
    recipeIngredients.emplace_back(line);
  }
}

// Reports how many stages lie between this ticket and the dish. A recipe with a second step and a
// tool gives two at Step1 and one at Step2. The choice has to match SpawnNextStep.
void StepRecipe::CheckStepsLeft() {
  const bool secondStep = recipeState == RecipeState::Step1 && !recipeData->step2_Ingredients.empty();
  const bool tool = recipeData->toolOutput != nullptr;
  if (secondStep && tool) return TwoStepsLeft();
  secondStep || tool ? OneStepLeft() : NoStepsLeft();
}

// Skipping lines that are done lets a recipe ask for the same food twice: the first delivery fills
// the first such line, the next one the second, and a third finds none and gives -1.
int StepRecipe::FindOpenLine(int foodID) const {
  for (int i = 0; i < Count(ingredients); ++i) {
    if (ingredients[i]->id == foodID && !ingredientsDone[i]) return i;
  }
  return -1;
}

bool StepRecipe::CheckFood(const IngredientData* food) const { return food && FindOpenLine(food->id) >= 0; }

void StepRecipe::PutFoodIn(int foodID) {
  Trace("PutFoodIn");
  if (!GM::IsState(GM::GameState::LevelPlaying)) return LevelEvents::instance->onActionInPrep();

  const int line = FindOpenLine(foodID);
  if (line >= 0) {
    ingredientsDone[line] = true;
    // The line already counts as done here, so the last ingredient earns no time: of three, the
    // first two do.
    if (Contains(ingredientsDone, false)) AddBonusTime();
    recipeIngredients[line]->Done(false);
  }
  // Listeners hear of the food, matched or not, before CheckDone, which may have the board replace
  // this ticket.
  onPutFood(foodID, line >= 0);
  CheckDone();
}

void StepRecipe::DoGoodEffect() { Replay(putInPulse); }

void StepRecipe::CheckDone() {
  Trace("Check Done");
  // Without the check of isDone, food that comes after the last line is filled would ask the board
  // for a second successor.
  if (isDone || Contains(ingredientsDone, false)) return;

  isDone = true;
  SetShown(TargetPrefab, false);
  if (slot && slot->isLocal) LevelEvents::instance->onCombinedFood();
  SpawnNextStep();
  LevelEvents::instance->onFinishRecipeStep();
}

void StepRecipe::SpawnNextStep() {
  Trace("SpawnNextStep");
  if (!slot || !slot->isLocal) return;
  Trace("slot.isLocal");

  // The second ticket comes before the tool, and the tool before the dish; a stage that the recipe
  // lacks is passed over.
  if (recipeState == RecipeState::Step1 && !recipeData->step2_Ingredients.empty())
    return ReplaceWith(RecipeState::Step2);
  if (recipeData->toolOutput) return ReplaceWith(RecipeState::Tool);
  ReplaceWith(RecipeState::Finished);
  onFinished();
}

void StepRecipe::FinishRecipeNow() {
  Log::Info("Finish Recipe Now");
  ReplaceWith(RecipeState::Finished);
}

// The timer.

float StepRecipe::fill() const { return currentTime / static_cast<float>(std::max(recipeData->timerDuration, 1)); }

CustomerSlot* StepRecipe::customer() const {
  const GameControllerSolo* solo = GameControllerSolo::get();
  return solo ? ElementOrDefault(solo->customers, linkedCustomer).get() : nullptr;
}

void StepRecipe::Decay() {
  // Time that runs out is noticed one frame later, so the frame that crosses zero still draws the
  // empty timer and fires trigger 0.
  if (currentTime <= 0) return OrderFailed();

  currentTime -= Time::Delta();
  timer->fillAmount = fill();
  if (customer() && customer()->timerFill) customer()->timerFill->fillAmount = fill();
  if (!std::exchange(recipeStartTriggered, true)) {
    onRecipeStart();
    ShowEmoji(0);
  }
  FireDueTrigger();
}

// One a frame at most, and the lowest first.
void StepRecipe::FireDueTrigger() {
  for (int k = 0; k < kTriggerCount; ++k) {
    // Trigger k is due at k/8 of the time. In a recipe of 80 seconds, trigger 7 fires at 70
    // seconds left with face 1, and trigger 4 at 40 seconds with face 4.
    if (timerTriggers[k] || fill() > static_cast<float>(k) / kTriggerCount) continue;
    timerTriggers[k] = true;
    onTimers[k]();
    ShowEmoji(kTriggerCount - k);
    if (k == 0) LevelEvents::instance->onRecipeTurnAngry();
    return;
  }
}

// The bonus is a percentage of the full duration, not of the time left. For 100 seconds and a
// bonus of 10, 60 becomes 70, 95 stops at 100, and a boosted 110 stays at 110.
void StepRecipe::AddBonusTime() {
  const auto duration = static_cast<float>(recipeData->timerDuration);
  // A booster may have put the time above the cap.
  currentTime = std::max(currentTime, std::min(duration, currentTime + bonusTimeOnAddingIngredient * duration / 100));

  // Where the time has climbed back over the last threshold passed, the faces of that and the one before come again.
  int last = kTriggerCount;
  while (last > 0 && timerTriggers[last - 1]) --last;
  // Here last is the lowest trigger fired so far. Of 80 seconds with 39 left it is 4; a bonus of 8
  // gives 47, or 4.7 eighths, which is above 4. Triggers 4 and 5 are then cleared: 5 is due again
  // at once and brings back face 3, and 4 fires once more at 40 seconds.
  if (last == kTriggerCount || fill() * kTriggerCount <= static_cast<float>(last)) return;
  timerTriggers[last] = false;
  if (last + 1 < kTriggerCount) {
    timerTriggers[last + 1] = false;
  } else {
    // Above the topmost trigger there is none that could bring the first face back, so it is set
    // directly.
    ShowEmoji(0);
  }
}

void StepRecipe::ShowEmoji(int face) {
  for (int i = 0; i < Count(emojis); ++i) SetActiveIfPresent(emojis[i], i == face);
  if (customer()) customer()->ShowRecipeStateEmoji(face);
}

// The ticket stays, and can still be finished.
void StepRecipe::OrderFailed() {
  // Decay comes here every frame once the time is used up, and the flag keeps that to one report.
  // The slot needs no check, because Update returns before Decay without one.
  if (!std::exchange(timerOverTriggered, true) && slot->isLocal) LevelEvents::instance->onOrderFailed();
}

// The popup.

void StepRecipe::MoreInfoPressed() {
  if (GM::instance->tapToFinishRecipeInstantly) return;
  SetActiveIfPresent(LevelController::instance->RecipePopUp, true);
  OnRecipeInfoPressed(*recipeData);
  // Sent once by hand, as the popup would otherwise show the time and face of the ticket before
  // until Update next runs.
  OnRecipeInfoOpen(*recipeData, currentTime, shownFace());
  recipeInfoOpen = true;
}

void StepRecipe::CloseInfo() {
  // OnDestroy also comes this way, and the controller may be gone by then.
  if (LevelController::instance) SetActiveIfPresent(LevelController::instance->RecipePopUp, false);
  recipeInfoOpen = false;
}

// A held ticket can go, as at the end of the match; no release would close its popup then.
void StepRecipe::OnDestroy() {
  if (recipeInfoOpen) CloseInfo();
}

Sprite StepRecipe::shownFace() const {
  for (const Object* face : emojis) {
    if (face->activeSelf()) return face->GetComponent<Image>()->sprite;
  }
  return {};
}

void StepRecipe::Trace(std::string_view line) const {
  if (stepRecipeDebug) Log::Info(line);
}

}  // namespace potluck
