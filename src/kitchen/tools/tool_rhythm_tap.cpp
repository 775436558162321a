/*
 * Cooking is cut into stagesCount() + 1 equal stages. Step() moves tempProgress and copies it to
 * the food until the stage's threshold; past that the food's progress waits while the overheating
 * runs on, until a tap flips it into the next stage or it burns. The last stage needs no flip and
 * finishes by itself.
 */
#include "kitchen/tools/tool_rhythm_tap.h"

#include "foundation/data/tool_data.h"
#include "kitchen/objects/ingredient.h"
#include "kitchen/objects/tool.h"
#include "kitchen/table/slot_ui.h"

namespace potluck {

float Tool_RhythmTap::stagesCount() const { return toolData().GetBoostedLevel().stagesCount; }

// With a requirement of 90 and a stagesCount() of 2, the thresholds are 30, 60 and 90, and the
// first two call for a flip.
float Tool_RhythmTap::threshold() const {
  return transformRequirement * static_cast<float>(currentStagesDone + 1) / (stagesCount() + 1);
}

bool Tool_RhythmTap::isBurning() const {
  return obj && tempProgress >= threshold() && static_cast<float>(currentStagesDone) < stagesCount();
}

void Tool_RhythmTap::PerformToolFunctionAsAi(int aiID) {
  if (isBurning()) return ClickThis(aiID);
  if (debugMode) Log::Info("The food is not burning, AI: {} do nothing", aiID);
}

// Food coming and going.

void Tool_RhythmTap::IngredientPutIn(Ingredient& food) {
  const bool accepted = CheckInput(food);
  if (!isWorkedHere()) return;
  GoIdle();
  if (!accepted) return;

  // Part-cooked food resumes in its stage.
  tempProgress = progress();
  // With stages of 30, progress 45 gives 2 - 1 = 1 stage done. Exactly 30 gives 0, so that food
  // still waits for its flip, and max() keeps untouched food at 0.
  currentStagesDone = std::max(0, CeilToInt(progress() / stageLength()) - 1);
  if (static_cast<float>(currentStagesDone) >= stagesCount() + 1) return Burn();
  tool().UpdateSkin(Tool::Picture::Active);
  StartUpdateProgress();
}

void Tool_RhythmTap::IngredientTakeOut() {
  GoIdle();
  TickingTool::IngredientTakeOut();
}

void Tool_RhythmTap::LevelEvents_OnGameStart() {
  if (isWorkedHere() && slotUI()->currentIngredient) IngredientPutIn(*slotUI()->currentIngredient);
  TickingTool::LevelEvents_OnGameStart();
}

// It has no lid, and opening one would show food that is being dragged.
void Tool_RhythmTap::GoIdle() {
  StopUpdateProgress();
  AlertOff();
  currentStagesDone = 0;
  tempProgress = 0;
  tool().UpdateSkin(Tool::Picture::Idle);
}

// Cooking.

void Tool_RhythmTap::Step() {
  if (!obj) return;
  const float stageEnd = threshold();
  // Taken before this tick's step, so it lags the new tempProgress by one step.
  const float depth = tempProgress - stageEnd;
  const bool wasBurning = isBurning();
  tempProgress += progressPerStep();
  CountUse();

  if (tempProgress < stageEnd) {
    ReportAction(false);
    DoToolEffect();
    SetProgress(tempProgress);
  } else if (!isBurning()) {
    Trace("done");
    Finish();
  } else if (Has(ToolAbility::Type::NoBurning)) {
    // The food is overheating here, so this tap always flips and never reverts.
    Tap(false);
  } else if (tempProgress >= stageEnd + overcook()) {
    Trace("burnt");
    Burn();
  } else {
    Overheat(depth, wasBurning);
  }
}

void Tool_RhythmTap::Overheat(float depth, bool wasBurning) {
  if (!wasBurning) OnStartBurning(*this);
  ReportAction(true);
  // The speed climbs from about one to two times the scaler: at 3, halfway to burnt gives 4.5.
  AlertOn((depth / overcook() + 1) * animationSpeedScaler);
}

void Tool_RhythmTap::Tap(bool isEcho) {
  if (!obj) return;
  AlertOff();
  StartUpdateProgress();
  if (!isBurning()) return RevertProgress();
  Flip();
  ClickSameToolInTable(isEcho);
}

void Tool_RhythmTap::Flip() {
  Trace("flipped");
  // Drops what ran on during the overheating, so a late flip gives the next stage no head start.
  tempProgress = progress();
  ++currentStagesDone;
  obj->TriggerActionTypeEvent(ActionType::Flip);
  DoToolEffect(true);
  onTappingBurning();
}

void Tool_RhythmTap::RevertProgress() {
  Trace("tapped too early");
  tempProgress = stageLength() * static_cast<float>(currentStagesDone);
  SetProgress(tempProgress);
  onTappingTooEarly();
}

void Tool_RhythmTap::Trace(std::string_view what) const {
  if (debugMode) Log::Info("slot {} {} Time at {}", slotUI()->slotID, what, Time::Now());
}

}  // namespace potluck
