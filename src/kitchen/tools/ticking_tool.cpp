/*
 * Runs the repeating step of a tool that cooks by itself, waiting while the match is paused. The
 * loop ends through StopWorking, which also opens the lid and ends the alert, once the kitchen
 * closes or this client no longer works the tool.
 */
#include "kitchen/tools/ticking_tool.h"

#include "kitchen/objects/tool.h"
#include "kitchen/orders/tool_recipe.h"
#include "kitchen/table/slot_ui.h"
#include "match/gm.h"
#include "match/match_keys.h"

namespace potluck {

void TickingTool::StartUpdateProgress() {
  StopUpdateProgress();
  tick = StartRoutine(UpdateProgress());
}

void TickingTool::StopUpdateProgress() { tick.Stop(); }

Routine TickingTool::UpdateProgress() {
  while (true) {
    co_await While(MatchIsPaused);
    if (!GM::IsKitchenOpen() || !isWorkedHere()) break;
    DropWorkThatHasGone();
    // Dropping the work calls IngredientTakeOut, where a derived tool may stop the tick, so it is
    // asked again.
    if (ticking()) Step();
    co_await Seconds(timerBlockInterval);
  }
  StopWorking();
}

void TickingTool::StopWorking() {
  StopUpdateProgress();
  OpenLid();
  AlertOff();
}

float TickingTool::overheatSpeed() const { return progress() / transformRequirement * 3; }

void TickingTool::CloseLid() { toolRecipe ? toolRecipe->CloseLid() : tool().CloseLid(); }
void TickingTool::OpenLid() { toolRecipe ? toolRecipe->OpenLid() : tool().OpenLid(); }

void TickingTool::AlertOn(float pulseSpeed) {
  tool().alertOn = true;
  slotUI()->ShowOverheat(pulseSpeed);
}

void TickingTool::AlertOff() {
  // The flag is cleared even when the slot is gone.
  if (!std::exchange(tool().alertOn, false) || !slotUI()) return;
  slotUI()->HideOverheat();
  slotUI()->TapMeOff();
}

}  // namespace potluck
