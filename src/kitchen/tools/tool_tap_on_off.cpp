#include "kitchen/tools/tool_tap_on_off.h"

#include "kitchen/objects/ingredient.h"
#include "kitchen/objects/tool.h"
#include "kitchen/orders/tool_recipe.h"
#include "kitchen/table/slot_ui.h"

namespace potluck {
namespace {

constexpr float kKeptWhenTakenOut = 0.7f;  // of the food's progress

}  // namespace

bool Tool_TapOnOff::isManual() const { return toolRecipe && Has(ToolAbility::Type::Manual); }
bool Tool_TapOnOff::ShouldShowAssist() const { return hasWork() && IsEffectiveClicking(); }

void Tool_TapOnOff::PerformToolFunctionAsAi(int aiID) {
  if (slotUI() && (cooking ? isBurning() || isManual() : !slotUI()->locked)) ClickThis(aiID);
}

void Tool_TapOnOff::OnDisable() {
  cooking = false;  // its tick has ended with the object's activity
  TickingTool::OnDisable();
}

// Food coming and going.

void Tool_TapOnOff::IngredientPutIn(Ingredient& food) {
  if (CheckInput(food) && !cooking) AutoOpen();
}

void Tool_TapOnOff::IngredientTakeOut() {
  cooking = false;
  StopUpdateProgress();
  AlertOff();
  if (obj) SetProgress(progress() * kKeptWhenTakenOut);
  TickingTool::IngredientTakeOut();
}

// Switching.

void Tool_TapOnOff::Tap(bool isEcho) {
  onUsingTool();
  if (!cooking) {
    StartCoolDownOnClick();
    StartUpdateProgress();
    cooking = true;  // from the tap, not from its first step a frame later: a second tap in the same frame takes it off
    ClickSameToolInTable(isEcho);
  } else if (!toolRecipe || isBurning()) {  // an order cannot be taken off early
    const bool hadWork = hasWork();
    TakeOff();
    if (hadWork) ClickSameToolInTable(isEcho);
  } else if (isManual() && hasWork()) {
    Cook();
  }
}

void Tool_TapOnOff::TakeOff() {
  const bool ready = progress() >= transformRequirement && progress() < overcook() * transformRequirement;
  if (!hasWork() || !ready) return StopWorking();
  CountUse();
  Finish();
}

void Tool_TapOnOff::StopWorking() {
  cooking = false;
  TickingTool::StopWorking();
}

// A smarter tool starts when food arrives, and takes it off the moment that it is ready.
void Tool_TapOnOff::AutoOpen() {
  if (Has(ToolAbility::Type::Smarter) && slotUI()->isLocalPlayers()) ClickThis();
}

// Cooking.

void Tool_TapOnOff::Step() {
  cooking = true;
  if (!hasWork()) return;
  if (isManual()) {
    if (!isBurning()) CloseLid();
    return;
  }
  Cook();
  if (isBurning()) AutoOpen();
}

void Tool_TapOnOff::Cook() {
  CloseLid();
  const bool wasBurning = isBurning();
  SetProgress(progress() + progressPerStep());
  ReportAction(isBurning());
  if (!isBurning()) return DoToolEffect();

  if (debugMode) Log::Info("{} , {} , {}", progress(), overcook(), transformRequirement);
  if (!wasBurning) OnStartBurning(*this);
  AlertOn(overheatSpeed());
  tool().UpdateSkin(Tool::Picture::Burning);
  if (progress() < transformRequirement + overcook()) return;
  CountUse();
  Burn();
}

}  // namespace potluck
