/*
 * Each tick of a hold adds a step of progress, and the release chooses between finishing and
 * stopping. Holding on too long burns the food.
 */
#include "kitchen/tools/tool_hold_release.h"

namespace potluck {

void Tool_HoldRelease::EnterHold() {
  TickingTool::EnterHold();
  if (isWorkedHere() && !ticking()) StartUpdateProgress();
}

void Tool_HoldRelease::Step() {
  if (!hasWork()) return;
  CountUse();
  CloseLid();
  SetProgress(progress() + progressPerStep());
  const bool ready = progress() > transformRequirement;
  ReportAction(ready);
  DoToolEffect();
  if (ready) AlertOn(overheatSpeed());
  // overcook() is a factor here: at 1.5, a requirement of 10 burns at 15.
  if (progress() >= overcook() * transformRequirement) Burn();
}

void Tool_HoldRelease::ExitHold() {
  TickingTool::ExitHold();
  if (!ticking()) return;
  hasWork() && progress() >= transformRequirement ? Finish() : StopWorking();
}

}  // namespace potluck
