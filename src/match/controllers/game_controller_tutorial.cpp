/*
 * Leads a new player through a scripted match, where each awaited action fires a listener that
 * readies the table, adds the next listener and raises a numbered step. Control starts in Awake,
 * whose level-initialised listener runs GameInit, and passes through steps 0 to 16 and two
 * deliveries to AllFinished. A second chain, with steps from 19 on, covers three more orders and
 * is entered through public methods. The handlers share three table slots and whatever tool or
 * order lies in them, so an object must be spawned before a listener is added to it.
 */
#include "match/controllers/game_controller_tutorial.h"

#include "foundation/data/level_design_data.h"
#include "foundation/data/recipe_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/pages/ui_page_base.h"
#include "kitchen/objects/tool.h"
#include "kitchen/orders/recipe.h"
#include "kitchen/orders/recipe_ingredient.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "kitchen/tools/tool_food_crate.h"
#include "kitchen/tools/tool_id.h"
#include "match/board/level_controller.h"
#include "match/gm.h"
#include "match/level_events.h"
#include "multiplayer/lobby/loading_canvas.h"
#include "screens/loading/loading_game_ui.h"

namespace potluck {
namespace {

using Self = GameControllerTutorial;

// Positions in the design data.
constexpr int kSalmon = 2;
constexpr int kChoppedSalmon = 3;
constexpr int kRice = 14;
// Dishes are positions in recipesList, a separate numbering from the food ids above, so this 3 and
// the 3 of kChoppedSalmon do not clash.
constexpr int kSalmonAndRiceDish = 3;
constexpr int kRiceDish = 9;
constexpr int kSalmonDish = 1;

// The lines of the salmon and rice dish.
constexpr int kSalmonLine = 1;
constexpr int kRiceLine = 2;

constexpr float kChoppingRate = 20;  // five taps, whatever the board's level
// Announced as the match length because no clock runs here; it comes to more than 27 hours.
constexpr int kEndlessSeconds = 99999;
constexpr int kFinalScore = 165;

}  // namespace

void GameControllerTutorial::Awake() {
  LevelController::OnLevelInitialised.Add(this, [this] {
    GameInit();
    DoneSceneLoad();
  });
  GameControllerBase::Awake();
  // GameInit indexes this list, so the level must not report itself initialised before it is
  // filled.
  tableSlots = levelController->localTable->slots;
}

void GameControllerTutorial::Start() {
  GameControllerBase::Start();
  RpcOnGamePrep();
}

// Raises preparation and start back to back, so no ready-up phase lies between them.
void GameControllerTutorial::RpcOnGamePrep() {
  levelEvents->onGamePrep();
  levelEvents->onGameStart(kEndlessSeconds, false);
}

void GameControllerTutorial::GameInit() {
  for (SlotUI* slot : tableSlots) slot->table = levelController->localTable;
  PlaceTool(crateSlot(), ToolId::Crate);
  // Starts at 1 because frame 0, the crate's, is visible from the beginning; the handlers reveal
  // frames 1 and 2 later.
  for (int frame = 1; frame < Count(slots); ++frame) slots[frame]->SetActive(false);
  crate().onSpawnFood.Add(this, &Self::OnSpawnedSalmon1);
  TriggerSteps(0);
}

void GameControllerTutorial::TriggerSteps(int index) {
  // An index beyond the scene's list is skipped, and the handler that asked for it has still
  // prepared the table, so the script goes on.
  if (!InRange(steps, index)) return;
  steps[index].stepEvent();
  Log::Info("Trigger step: {} {}", index, steps[index].note);
  OnTriggerStep(index, steps[index].note);
}

void GameControllerTutorial::TriggerOtherStep(int index) {
  if (InRange(otherSteps, index)) otherSteps[index].stepEvent();
}

// Both chains end here, and the score is the fixed one however the player did.
void GameControllerTutorial::AllFinished() {
  levelController->currentScore = kFinalScore;
  RpcOnScoreBoard();
  DoneTutorial();
}

void GameControllerTutorial::SetLoadingScreen() {
  // Without a canvas, a page or the component on it, nothing happens.
  const UI_PageBase* page = LoadingCanvas::instance ? LoadingCanvas::instance->returningToLobbyLoadingScreen : nullptr;
  if (LoadingGameUI* content = page ? page->GetComponent<LoadingGameUI>() : nullptr) content->ReturnFromTutor();
}

void GameControllerTutorial::AbortGame() {
  // The time scale is global and would outlast this match if a step had changed it.
  Time::SetScale(1);
  StopAllRoutines();
  GM::instance->GoBackToLobbyFromTutor();
}

// The first order.

void GameControllerTutorial::OnSpawnedSalmon1(int id) {
  // Another food leaves the listener in place, so the player can go on tapping the crate until a
  // salmon comes.
  if (id != kSalmon) return;
  crate().onSpawnFood.Remove(this, &Self::OnSpawnedSalmon1);
  crateSlot().readWrite = ReadWrite::ReadOnly;
  slots[1]->SetActive(true);
  PlaceTool(boardSlot(), ToolId::Board);
  boardSlot().readWrite = ReadWrite::WriteOnly;
  // Needs the board that PlaceTool has just put in the slot, since the rate is written into that
  // tool's data.
  boardSlot().currentTool->toolData()->rate = kChoppingRate;
  // Added after PlaceTool, so that putting the board there cannot count as the player's drag.
  boardSlot().onAssign.Add(this, &Self::OnDraggedSalmon1);
  TriggerSteps(1);
}

void GameControllerTutorial::OnDraggedSalmon1() {
  boardSlot().onAssign.Remove(this, &Self::OnDraggedSalmon1);
  StartChopping(&Self::Chopping_OnTapped, &Self::Chopping_OnProgressFull);
  TriggerSteps(2);
}

// Runs on each tap until StopChopping, for both orders, so the hook of step 3 must bear being
// raised repeatedly.
void GameControllerTutorial::Chopping_OnTapped() { TriggerSteps(3); }

void GameControllerTutorial::Chopping_OnProgressFull() {
  StopChopping();
  boardSlot().readWrite = ReadWrite::ReadOnly;
  slots[2]->SetActive(true);
  PlaceOrder(kSalmonAndRiceDish, {true, false, true});
  PulseOnly(kSalmonLine);
  orderSlot().readWrite = ReadWrite::WriteOnly;
  order().onFinished.Add(this, &Self::OnCompleteRecipe1);
  TriggerSteps(4);
}

void GameControllerTutorial::OnCompleteRecipe1() {
  // The ticket took its onFinished listener with it, so this handler has nothing to remove and
  // listens to the dish instead.
  KeepDish().onDoneOrderClicked.Add(this, &Self::OnDoneOrderClickedRecipe1);
  TriggerSteps(5);
}

void GameControllerTutorial::OnDoneOrderClickedRecipe1() {
  order().onRecipeDelivered.Add(this, &Self::Recipe1_OnDelivered);
  TriggerSteps(6);
}

void GameControllerTutorial::Recipe1_OnDelivered() {
  PlaceOrder(kSalmonAndRiceDish, {true, false, false});
  PulseOnly(kSalmonLine);
  crateSlot().readWrite = ReadWrite::Undefined;
  crate().onSpawnFood.Add(this, &Self::FoodCrate_OnSpawnSalmon2);
  TriggerSteps(7);
  OnRecipeCompleted(1, "");
}

// The second order.

void GameControllerTutorial::FoodCrate_OnSpawnSalmon2(int id) {
  if (id != kSalmon) return;
  crate().onSpawnFood.Remove(this, &Self::FoodCrate_OnSpawnSalmon2);
  crateSlot().readWrite = ReadWrite::ReadOnly;
  boardSlot().readWrite = ReadWrite::WriteOnly;
  boardSlot().onAssign.Add(this, &Self::OnDraggedSalmon2);
  TriggerSteps(8);
}

void GameControllerTutorial::OnDraggedSalmon2() {
  boardSlot().onAssign.Remove(this, &Self::OnDraggedSalmon2);
  StartChopping(&Self::Chopping_OnTapped, &Self::Chopping_OnProgressFull2);
  TriggerSteps(9);
}

void GameControllerTutorial::Chopping_OnProgressFull2() {
  StopChopping();
  boardSlot().readWrite = ReadWrite::ReadOnly;
  // The order has been on the table since Recipe1_OnDelivered, so none is placed here, unlike
  // after the first chopping.
  order().onPutFood.Add(this, &Self::Recipe2_OnPutSalmon);
  TriggerSteps(10);
}

void GameControllerTutorial::Recipe2_OnPutSalmon() {
  order().onPutFood.Remove(this, &Self::Recipe2_OnPutSalmon);
  crateSlot().readWrite = ReadWrite::WriteOnly;
  PulseOnly(kRiceLine);
  crate().onTapped.Add(this, &Self::Crate_OnTappedOnce);
  TriggerSteps(11);
}

void GameControllerTutorial::Crate_OnTappedOnce() {
  // Two listeners in turn count the two taps without a counter: the first gives way to the second,
  // which closes the stage.
  crate().onTapped.Remove(this, &Self::Crate_OnTappedOnce);
  crate().onTapped.Add(this, &Self::Crate_OnTappedTwice);
  TriggerSteps(12);
}

void GameControllerTutorial::Crate_OnTappedTwice() {
  crate().onTapped.Remove(this, &Self::Crate_OnTappedTwice);
  crateSlot().readWrite = ReadWrite::ReadOnly;
  // Rice is the last open line, so finishing the order also tells that it was put in.
  order().onFinished.Add(this, &Self::OnCompleteRecipe2);
  TriggerSteps(13);
}

void GameControllerTutorial::OnCompleteRecipe2() {
  KeepDish().onDoneOrderClicked.Add(this, &Self::OnDoneOrderClickedRecipe2);
  TriggerSteps(14);
}

void GameControllerTutorial::OnDoneOrderClickedRecipe2() {
  order().onRecipeDelivered.Add(this, &Self::Recipe2_OnDelivered);
  TriggerSteps(15);
}

void GameControllerTutorial::Recipe2_OnDelivered() {
  crateSlot().readWrite = boardSlot().readWrite = ReadWrite::Undefined;
  orderSlot().readWrite = ReadWrite::WriteOnly;
  PlaceOrder(kRiceDish, {true, true, false});
  // Step 16 and the report of order 2 must precede AllFinished, which announces the end of the
  // tutorial.
  TriggerSteps(16);
  OnRecipeCompleted(2, "");
  AllFinished();
}

// The further script.

void GameControllerTutorial::RecipeA_SpawnRice2(int id) {
  // Raised for whatever food the crate gives, while the main script moves on for rice alone.
  TriggerOtherStep(1);
  if (id != kRice) return;
  crate().onSpawnFood.Remove(this, &Self::RecipeA_SpawnRice2);
  TriggerSteps(19);
}

void GameControllerTutorial::OnFinishRecipeA() {
  // From here on the script waits for the delivery directly, without a step of its own for the tap
  // on the dish.
  KeepDish().onRecipeDelivered.Add(this, &Self::RecipeA_OnDelivered);
  TriggerSteps(20);
}

void GameControllerTutorial::RecipeA_OnDelivered() {
  // Food left over from the last order would otherwise still lie on the table during the next.
  ClearIngredients();
  PlaceOrder(kSalmonDish, {true, true, false});
  crate().onSpawnFood.Add(this, &Self::RecipeB_SpawnSalmon2);
  order().onFinished.Add(this, &Self::RecipeB_OnFinished);
  TriggerSteps(21);
  OnRecipeCompleted(3, "");
}

void GameControllerTutorial::RecipeB_SpawnSalmon2(int id) {
  if (id != kSalmon) return;
  crate().onSpawnFood.Remove(this, &Self::RecipeB_SpawnSalmon2);
  // The chopping listeners go on as soon as the salmon appears; laying it on the board then raises
  // just a side step.
  StartChopping(&Self::RecipeB_Chopping, &Self::RecipeB_OnChopped2);
  boardSlot().onAssign.Add(this, &Self::RecipeB_OnPutSalmon2);
  TriggerSteps(25);
}

void GameControllerTutorial::RecipeB_OnPutSalmon2() {
  boardSlot().onAssign.Remove(this, &Self::RecipeB_OnPutSalmon2);
  TriggerOtherStep(0);
}

void GameControllerTutorial::OnDiscardSpawn() {
  boardSlot().onAssign.Remove(this, &Self::OnDiscardSpawn);
  TriggerOtherStep(2);
}

void GameControllerTutorial::RecipeB_Chopping() { TriggerOtherStep(3); }

void GameControllerTutorial::RecipeB_OnChopped2() {
  StopChopping();
  TriggerSteps(26);
}

void GameControllerTutorial::RecipeB_OnFinished() {
  KeepDish().onRecipeDelivered.Add(this, &Self::RecipeB_OnDelivered);
  TriggerSteps(27);
}

void GameControllerTutorial::RecipeB_OnDelivered() {
  ClearIngredients();
  PlaceOrder(kSalmonAndRiceDish, {true, false, false});
  // Each of the two listeners ignores the other's food and removes only itself, so the player may
  // begin with salmon or rice, and steps 29 and 32 can come in either order.
  crate().onSpawnFood.Add(this, &Self::RecipeC_SpawnSalmon);
  crate().onSpawnFood.Add(this, &Self::RecipeC_SpawnRice);
  order().onPutFood.Add(this, &Self::RecipeC_OnPutFood);
  order().onFinished.Add(this, &Self::RecipeC_OnFinished);
  TriggerSteps(28);
  OnRecipeCompleted(4, "");
}

void GameControllerTutorial::RecipeC_SpawnSalmon(int id) {
  if (id != kSalmon) return;
  crate().onSpawnFood.Remove(this, &Self::RecipeC_SpawnSalmon);
  choppingBoard().onProgressFull.Add(this, &Self::RecipeC_OnChopped);
  TriggerSteps(29);
}

void GameControllerTutorial::RecipeC_OnChopped() {
  StopChopping();
  TriggerSteps(30);
}

void GameControllerTutorial::RecipeC_OnPutFood(int id, bool matched) {
  // Stays subscribed because it has to hear of both foods; one that does not match the order
  // raises no step.
  if (matched && id == kChoppedSalmon) TriggerSteps(31);
  if (matched && id == kRice) TriggerSteps(33);
}

void GameControllerTutorial::RecipeC_SpawnRice(int id) {
  if (id != kRice) return;
  crate().onSpawnFood.Remove(this, &Self::RecipeC_SpawnRice);
  TriggerSteps(32);
}

void GameControllerTutorial::RecipeC_OnFinished() {
  // Finishing this order raises no step; step 34 waits for the delivery.
  KeepDish().onRecipeDelivered.Add(this, &Self::RecipeC_OnDelivered);
}

void GameControllerTutorial::RecipeC_OnDelivered() {
  TriggerSteps(34);
  OnRecipeCompleted(5, "");
  AllFinished();
}

// The table.

const std::vector<RecipeData*>& GameControllerTutorial::recipesList() const {
  return levelController->levelDesignData->recipesList;
}

Tool_FoodCrate& GameControllerTutorial::crate() const { return *levelController->localTable->GetFoodCrate(); }

ToolFuction& GameControllerTutorial::choppingBoard() const { return *boardSlot().currentTool->toolFunction(); }

// Reads the slot anew on each call, giving the ticket first and the dish once that has replaced
// it. A reference kept across PlaceOrder may point to the previous order.
Recipe& GameControllerTutorial::order() const { return *orderSlot().currentRecipe; }

void GameControllerTutorial::PlaceTool(SlotUI& slot, ToolId tool) {
  slot.SpawnObj(static_cast<int>(tool), ObjectType::Tool, false, 0, SpawnType::Spawn, RecipeState::Undefine, -1);
  slot.currentTool->showToolTip = false;
  if (Object* badge = slot.currentTool->toolTipLevel) badge->SetActive(false);
}

void GameControllerTutorial::PlaceOrder(int recipeID, const std::vector<bool>& doneList) {
  // Each order gets the time of the salmon and rice dish: the rice dish, 9, runs on the seconds of
  // dish 3.
  const int seconds = recipesList()[kSalmonAndRiceDish]->timerDuration;
  orderSlot().SpawnRecipe(recipeID, doneList, true, seconds, SpawnType::Spawn, RecipeState::Step1, -1);
}

void GameControllerTutorial::PulseOnly(int line) {
  const std::vector<Ref<RecipeIngredient>> lines = order().GetRecipeIngredients();
  // Automatic pulsing goes off for all lines, the chosen one included, before that one is switched
  // on by hand. The line must exist, as it is not checked.
  for (RecipeIngredient* each : lines) each->allowAutoPulse = false;
  lines[line]->OnOffPulse(true);
}

void GameControllerTutorial::StartChopping(Listener onTap, Listener onDone) {
  choppingBoard().onTapped.Add(this, onTap);
  choppingBoard().onProgressFull.Add(this, onDone);
}

void GameControllerTutorial::StopChopping() {
  // Removes by owner rather than by method, so it fits whichever pair StartChopping was given.
  choppingBoard().onTapped.Remove(this);
  choppingBoard().onProgressFull.Remove(this);
}

// The finished dish has just replaced the ticket. Stopping its routines keeps it there until the player taps it.
Recipe& GameControllerTutorial::KeepDish() {
  order().StopAllRoutines();
  return order();
}

void GameControllerTutorial::ClearIngredients() {
  for (SlotUI* slot : tableSlots) slot->DestroyFood();
}

}  // namespace potluck
