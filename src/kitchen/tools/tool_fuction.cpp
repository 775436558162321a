/*
 * Holds what the tools share: noticing food that comes and goes, letting taps through, and turning
 * finished or burnt work into an output on the board. Food that arrives goes through CheckInput,
 * which sets obj, the output and the requirement; derived tools then raise the progress and call
 * Finish or Burn. Both call StopWorking first and end in Output, which marks the work as done
 * before it sends the delete and the spawn. Moves are learned from level events, and Update
 * catches those that raised none by comparing obj with the slot.
 */
#include "kitchen/tools/tool_fuction.h"

#include "foundation/common/pool_manager.h"
#include "foundation/data/ingredient_data.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/panels/ui_controller.h"
#include "foundation/sound/sfx_controller.h"
#include "kitchen/hints/action_assist_controller.h"
#include "kitchen/kitchen_context.h"
#include "kitchen/objects/ingredient.h"
#include "kitchen/objects/tool.h"
#include "kitchen/orders/tool_recipe.h"
#include "kitchen/table/over_heat_event.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "match/board/level_controller.h"
#include "match/controllers/game_controller_base.h"
#include "match/level_events.h"
#include "match/recipe_state.h"
#include "match/spawn_type.h"
#include "multiplayer/players/photon_custom_player.h"

namespace potluck {
namespace {

Ingredient* AsFood(ObjectBaseClass* kitchenObject) { return dynamic_cast<Ingredient*>(kitchenObject); }

// A space saver also takes the ingredient one step earlier, and skips that step.
bool Takes(const ToolInOutput& step, const IngredientData* food, bool spaceSaver) {
  if (step.input == food) return true;
  // If a step takes B, and B's first input is A, a space saver accepts A for that step and gives
  // the step's own output.
  return spaceSaver && step.input && !step.input->inputPairs.empty() && step.input->inputPairs.front().input == food;
}

}  // namespace

// Lifecycle.

void ToolFuction::Awake() {
  LevelEvents::OnGameStart.Add(this, &ToolFuction::LevelEvents_OnGameStart);
  ListenToMoves();
}

void ToolFuction::ListenToMoves() {
  const auto putIn = [this](const SlotUI* slot, ObjectBaseClass* moved) {
    // The test for null matters: a tool without a slot would otherwise match a move that has no
    // slot either.
    if (slot && slot == slotUI() && AsFood(moved)) IngredientPutIn(*AsFood(moved));
  };
  const auto takeOut = [this](const SlotUI* slot, ObjectBaseClass* moved) {
    if (slot && slot == slotUI() && AsFood(moved)) IngredientTakeOut();
  };
  LevelEvents::OnPickUpDelegate.Add(this, [=](auto* source, auto*, auto* moved, auto*) { takeOut(source, moved); });
  // A refused swap leaves the food that it would have displaced, and had let go of, where it was, to be worked on.
  LevelEvents::OnRevertDelegate.Add(this, [=, this](auto* source, auto* target, auto* moved, auto*) {
    putIn(source, moved);
    // Only a tool left without work looks at the target's food again, so work that it still holds
    // is not checked anew.
    if (target && !obj) putIn(target, target->currentIngredient.get());
  });
  LevelEvents::OnPutDownDelegate.Add(this, [=](auto*, auto* target, auto* moved, auto*) { putIn(target, moved); });
  LevelEvents::OnSwappedDelegate.Add(this, [=](auto* source, auto* target, auto*, auto* displaced) {
    putIn(source, displaced);
    takeOut(target, displaced);
  });
}

void ToolFuction::OnEnable() {
  clickGuard.Reset();
  StartRoutine(ListenToOverheat());
}

void ToolFuction::OnDisable() {
  // The script is the one remembered on subscribing, as the tool may have another slot by now, or
  // none.
  if (overheat) overheat->OverheatPulseEvent.Remove(this);
}

// By the end of the frame a spawn or a move has given the tool its slot.
Routine ToolFuction::ListenToOverheat() {
  co_await EndOfFrame();
  if (!slotUI()) {
    // A tool inside an order may well have no slot yet, so only a tool of its own logs this.
    if (!object().isDestroyed() && !toolRecipe) Log::Error("Slot UI is missing");
    co_return;
  }
  overheat = slotUI()->overHeatEventScript;
  if (overheat) overheat->OverheatPulseEvent.Add(this, &ToolFuction::DoOverCookedEffect);
}

void ToolFuction::LevelEvents_OnGameStart() {
  clickGuard.Reset();
  tool().HideToolTip();
}

void ToolFuction::Update() {
  if (!slotUI()) return;
  // Work that has gone is dropped before a takeover is looked for, so the food now on the slot is
  // not taken in and then cleared again.
  DropWorkThatHasGone();
  TakeOverSlot();
  if (ActionAssistController::instance && isAssistOver()) ActionAssistController::instance->HideAssist(_tapAssist);
  // A tool without work writes to the bar only while it is itself on top, and the value is then 0.
  if (hasWork() || slotUI()->topObject() == &tool()) slotUI()->SetProgress(progress() / transformRequirement);
}

// Only a finger announces that it lifts food. An AI chef's moves, and those on a remote table, are noticed here.
void ToolFuction::DropWorkThatHasGone() {
  // For a tool inside an order obj is null, so this leaves the order's work alone.
  if (!obj || !slotUI() || obj == slotUI()->currentIngredient) return;
  obj = nullptr;  // it may be something else by now
  IngredientTakeOut();
  tool().OpenLid();
}

// When an AI chef takes over a table, the food on its tools came there without this client's tools hearing of it.
void ToolFuction::TakeOverSlot() {
  // The exchange returns the old value and stores the new one. From false to true gives true,
  // while staying true or turning false gives false, so food is taken in only in the frame of the
  // change.
  const bool newlyWorked = !std::exchange(wasWorkedHere, isWorkedHere()) && wasWorkedHere;
  if (newlyWorked && slotUI()->currentIngredient) IngredientPutIn(*slotUI()->currentIngredient);
}

// What it is and has.

Tool& ToolFuction::tool() const { return *GetComponent<Tool>(); }
ToolData& ToolFuction::toolData() const { return *tool().toolData(); }
// Inside an order the slot is the order's, not the tool's own; playerID, isWorkedHere and the
// effects all follow from it.
SlotUI* ToolFuction::slotUI() const { return toolRecipe ? toolRecipe->slot : tool().slot; }
int ToolFuction::playerID() const { return slotUI() ? slotUI()->ownerID() : -1; }
bool ToolFuction::isWorkedHere() const { return slotUI() && slotUI()->isLocal; }
bool ToolFuction::isWorkedByPlayer() const { return !isAI && slotUI() && slotUI()->isLocalPlayers(); }
bool ToolFuction::Has(ToolAbility::Type ability) const { return toolData().HasToolAbility(ability); }
float ToolFuction::rate() const { return toolData().GetBoostedToolRate(); }
float ToolFuction::overcook() const { return toolData().GetBoostedLevel().overcookPercentage; }

// An order counts as work only while it lies on a slot and is not done. Output sets isDone, which
// is how a second Finish or Burn finds nothing to do.
bool ToolFuction::hasWork() const { return obj || (toolRecipe && toolRecipe->slot && !toolRecipe->isDone); }

float ToolFuction::progress() const {
  if (toolRecipe) return toolRecipe->progress;
  return obj ? obj->progressFloat : 0;
}

void ToolFuction::SetProgress(float value) {
  if (toolRecipe) toolRecipe->progress = value;
  if (!obj) return;
  obj->progressFloat = value;
  // The whole part is kept beside the exact value: 42.7 is stored as 42.7 and 42.
  obj->progressInt = FloorToInt(value);
}

// Gestures.

void ToolFuction::EnterClick(double time) {
  // The cooldown is asked here and not in ClickThis, so a caller that goes straight to ClickThis
  // has to ask TakesTaps itself.
  if (TakesTaps(time)) ClickThis(kByTouch, 0, time);
}

void ToolFuction::ClickThis(int aiID, int param, double time) {
  // Who taps and when must be stored before Tap runs, because CountUse reads isAI and
  // StartCoolDownOnClick reads tappedAt.
  isAI = aiID != kByTouch;
  tappedAt = time;
  DismissPopUps();
  // Food may have left since the last update, and a tap must not work on it.
  DropWorkThatHasGone();
  if (isWorkedHere()) Tap(param == kEcho);
}

void ToolFuction::EnterDrag() { DismissPopUps(); }
void ToolFuction::EnterHold() { DismissPopUps(); }
void ToolFuction::ExitHold() { tool().HideToolTip(); }

void ToolFuction::DismissPopUps() {
  tool().HideToolTip();
  if (toolRecipe && toolRecipe->pupController) toolRecipe->pupController->Hide();
}

void ToolFuction::ClickSameToolInTable(bool isEcho) {
  // Without the test for an echo, two equal tools on one table would click each other without end.
  if (isEcho || !isWorkedByPlayer() || !Has(ToolAbility::Type::MultiTap)) return;
  for (const SlotUI* slot : LocalTable()->slots) {
    const Tool* other = slot && slot != slotUI() ? slot->currentTool.get() : nullptr;
    if (!other || other->data != tool().data) continue;
    // The echo carries the time of the first tap, so a cooldown that it starts on another tool
    // runs from the same moment.
    if (other->toolFunction()->IsEffectiveClicking()) other->toolFunction()->ClickThis(kByTouch, kEcho, tappedAt);
  }
}

// Food coming and going.

void ToolFuction::IngredientPutIn(Ingredient& food) { CheckInput(food); }

void ToolFuction::IngredientTakeOut() {
  obj = nullptr;
  if (slotUI()) slotUI()->ShowProgressBar(false);
}

bool ToolFuction::CheckInput(Ingredient& food) {
  tool().showToolTip = false;
  // The old work is let go first, so food that is refused leaves the tool with none. In that case
  // outputFood and transformRequirement keep their former values and mean nothing until obj is
  // set.
  obj = nullptr;
  const bool spaceSaver = Has(ToolAbility::Type::SpaceSaver);
  // The first step that fits wins, so the order of outputPairs decides when several take the same
  // food.
  const auto step = std::ranges::find_if(toolData().outputPairs, [&](const ToolInOutput& pair) {
    return pair.output && Takes(pair, food.ingredientData, spaceSaver) && pair.CanPerformInLevel(CurrentLevel());
  });
  // Food whose output has been sent may lie here until the server's delete arrives; taking it in
  // again would give a second output.
  if (step != toolData().outputPairs.end() && food.slot == slotUI() && !food.outputSent) {
    obj = food;
    outputFood = step->output->id;
    transformRequirement = step->output->transformRequirement;
  }
  slotUI()->ShowProgressBar(obj != nullptr);
  return obj != nullptr;
}

// Working.

void ToolFuction::CountUse() {
  // Uses by an AI chef are not counted.
  if (isWorkedByPlayer()) ++toolData().timesUsed;
}

void ToolFuction::ReportAction(bool burning) {
  if (GameControllerBase::instance) GameControllerBase::instance->ToolAction(playerID(), toolData().id, burning);
}

void ToolFuction::DoToolEffect(bool altEffect) {
  if (PhotonCustomPlayer* owner = slotUI()->table ? slotUI()->table->player.get() : nullptr)
    owner->ResetInactiveTracking();
  SpawnEffect(altEffect ? toolData().altEffectPrefab() : toolData().effectPrefab());
  PlaySound(altEffect ? toolData().flipSound() : toolData().cookingSound());
}

void ToolFuction::DoOverCookedEffect() {
  // The pulse belongs to the slot, so it can arrive when this tool has nothing to burn.
  if (!hasWork()) return;
  SpawnEffect(toolData().overHeatEffectPrefab());
  PlaySound(toolData().overcookingSound());
}

void ToolFuction::SpawnEffect(const Template& effect) {
  if (effect && slotUI()->ParticleParent) PoolManager::Spawn(effect, slotUI()->ParticleParent);
}

void ToolFuction::PlaySound(SfxData* sound) {
  // Other tables show the effects too, but only the local player's slots are heard.
  if (sound && tool().sfxController && slotUI()->isLocalPlayers()) tool().sfxController->PlayWith(sound);
}

// The end of the work.

void ToolFuction::Finish() {
  if (!hasWork()) return;
  StopWorking();
  // An order goes on to its next step by itself, so neither Output nor onProgressFull follows
  // here.
  if (toolRecipe) return toolRecipe->SpawnNextStep();
  Output(outputFood);
  onProgressFull();
}

void ToolFuction::Burn() {
  // Without a burnt ingredient in the design data nothing is stopped, and the work stays as it is.
  if (!hasWork() || !Design().ineditableTarget) return;
  StopWorking();
  PlaySound(burntSound);
  if (toolRecipe) toolRecipe->RecipeTrashed();  // frees its solo customer
  Output(Design().ineditableTarget->id);
  LevelEvents::instance->onSpawnIneditable();
}

void ToolFuction::Output(int ingredientID) {
  // The owner and the slot are read before the work is marked as done, so both commands name the
  // place where it lay.
  const int owner = playerID();
  const int slotID = slotUI()->slotID;
  if (toolRecipe) toolRecipe->isDone = true;
  // The food object stays until the board deletes it. The mark makes CheckInput refuse it
  // meanwhile, and clearing obj keeps later steps from adding progress to it.
  if (obj) obj->outputSent = true;
  obj = nullptr;

  LevelController& board = *LevelController::instance;
  // What lies on the slot is removed before the output is spawned there; for an order the whole
  // order goes, not an ingredient.
  board.CmdDelete(owner, slotID, toolRecipe ? ObjectType::Recipe : ObjectType::Ingredient, false, false, false);
  board.CmdSpawn(owner, slotID, ingredientID, ObjectType::Ingredient, false, 0, SpawnType::Transformed,
                 RecipeState::Undefine, -1);
  LevelEvents::instance->OnToolProgressFull();
}

}  // namespace potluck
