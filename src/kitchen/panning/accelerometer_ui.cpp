/*
 * Decides which end of a wide table is in view and eases the panel towards it. Buttons, dragging
 * at the edges, taps and tilt all end in ChangePos, which only stores the side; FixedUpdate does
 * the moving. FitToLevel has to measure the panel first, and a table of four slots or fewer keeps
 * a range of 0 and does not slide.
 */
#include "kitchen/panning/accelerometer_ui.h"

#include "engine/core/device.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "foundation/common/objects.h"
#include "foundation/data/level_data.h"
#include "kitchen/kitchen_context.h"
#include "kitchen/table/slot_ui.h"
#include "kitchen/tools/tool_fuction.h"
#include "kitchen/touch/touch_manager.h"
#include "match/gm.h"
#include "services/save/global_save.h"

namespace potluck {
namespace {

constexpr float kEasing = 0.1f;  // of the remaining way, in each fixed step

}  // namespace

void AccelerometerUI::Awake() {
  SlotUI::OnSpawnObj.Add(this, [this](const SlotUI& slot, int, ObjectType) { AlertIfUnseen(&slot); });
  ToolFuction::OnStartBurning.Add(this, [this](const ToolFuction& tool) { AlertIfUnseen(tool.slotUI()); });
  LeftButton->onClick.Add(this, &AccelerometerUI::MoveTo, kLeft);
  RightButton->onClick.Add(this, &AccelerometerUI::MoveTo, kRight);
}

Routine AccelerometerUI::FitToLevel() {
  co_await Until([] { return GM::IsKitchenOpen() && CurrentLevel(); });
  if (!CurrentLevel()->playerSets.empty()) numSlots = CurrentLevel()->playerSets[0].numSlots;
  if (!pans()) co_return;

  const float width = static_cast<float>(slotsPerRow()) * kColumnWidth;
  Log::Info("ACC Num slots : {}", numSlots);
  Log::Info("ACC Slot panel Size : {}", width);
  Target->SetSize({width, Target->size().y});
  // With three columns the width is 1453.2, and half of that less one column gives 242.2: shifted
  // that far, the panel has its outer column at the edge of the two in view.
  PanelRange = width / 2 - kColumnWidth;
  enableGyro = App::System().hasGyroscope;
}

// Moving.

void AccelerometerUI::ChangePos(int side) {
  // The side is stored in any case, but listeners are told only when it differs from the last one.
  if (std::exchange(currentPos, side) != side && pans()) onChanging();
}

void AccelerometerUI::MoveTo(int side) {
  ChangePos(side);
  SetActiveIfPresent(side == kLeft ? leftAlert : rightAlert, false);
}

void AccelerometerUI::Update() {
  if (!pans()) return;
  if (UseEdgeSlide) SlideAtEdges();
  if (UseGyroScope && enableGyro && GlobalSave::data->tiltMode) FollowTilt();
}

void AccelerometerUI::SlideAtEdges() {
  const Object* ghost = TouchManager::instance ? TouchManager::instance->draggingItemGhost.get() : nullptr;
  if (!ghost) return;
  const float percent = 100 * ghost->position().x / Screen::Canvas().width();
  const auto edge = static_cast<float>(edgeArea);
  // With an edge of 10 percent, the ghost moves the table below 10 and above 90; both limits
  // themselves still count as the middle.
  if (percent >= edge && percent <= 100 - edge) return;

  if (isDebug) Log::Info(percent < edge ? "Accelerometer : Go Left" : "Accelerometer : Go Right");
  MoveTo(percent < edge ? kLeft : kRight);
}

void AccelerometerUI::FollowTilt() {
  const float turn = Input::RotationRate().y;
  // The rate measures how fast the phone turns, not its angle, so holding it tilted does nothing.
  if (std::abs(turn) > gyroLimit) ChangePos(turn > 0 ? kLeft : kRight);
}

void AccelerometerUI::FixedUpdate() {
  LeftButton->object().SetActive(pans() && currentPos <= 0);
  RightButton->object().SetActive(pans() && currentPos > 0);
  // Each step covers a tenth of what remains: from 0 towards 242.2 it goes to 24.2, then to 46.
  // The fixed step keeps the speed independent of the frame rate.
  accelerometer = Lerp(accelerometer, currentPos > 0 ? PanelRange : -PanelRange, kEasing);
  Target->transform.anchoredPosition = {accelerometer, 0};
}

// What is in view.

int AccelerometerUI::slotsPerRow() const {
  // Rounds up, so an incomplete row counts: five or six slots in two rows both give 3.
  return (Target->childCount() + layout->constraintCount - 1) / layout->constraintCount;
}

// Slot ids run along the upper row and on through the lower one. With three to a row, the left end
// shows 0, 1, 3 and 4, and the right end 2, 1, 5 and 4.
std::array<int, 4> AccelerometerUI::GetSeenSlots() const {
  if (!pans()) return {0, 1, 2, 3};
  const int n = slotsPerRow();
  if (currentPos > 0) return {0, 1, n, n + 1};
  return {n - 1, n - 2, 2 * n - 1, 2 * n - 2};
}

void AccelerometerUI::AlertIfUnseen(const SlotUI* slot) {
  // Something in the middle column is seen from both ends and so raises no alert.
  if (!pans() || !slot || !slot->isLocal || slot->isSoloModeRecipe || Contains(GetSeenSlots(), slot->slotID)) return;
  SetActiveIfPresent(currentPos <= 0 ? leftAlert : rightAlert, true);
}

// TappingEdgeArea.

void TappingEdgeArea::OnPointerDown(const PointerEvent& event) {
  // With edge taps switched off the press is not recorded, and the release then does nothing.
  pressed_ = accelerometerUI->UseTapEdge;
  press_.Start(event.time);
}

void TappingEdgeArea::OnPointerUp(const PointerEvent& event) {
  if (std::exchange(pressed_, false) && press_.CameWithin(event.time, clickCheckDuration))
    accelerometerUI->ChangePos(DirOfClick);
}

void TappingEdgeArea::Update() {
  if (pressed_) press_.Tick(clickCheckDuration);
}

}  // namespace potluck
