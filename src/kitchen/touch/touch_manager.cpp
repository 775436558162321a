/*
 * A press is recorded by TouchDown() and stays undecided until DefineTouchAction() makes it a
 * click, a hold or a drag, called from Update(), from TouchUp() or from the next TouchDown(). A
 * click is over at once, while a hold or a drag lasts in actionState until TouchUp() ends it.
 * touchingObject outlives the lifting, so a late decision still finds its target. A drag keeps its
 * object and its slot in draggingItem and sourceCell, which are compared again before the drop.
 */
#include "kitchen/touch/touch_manager.h"

#include "engine/core/input.h"
#include "engine/ui/image.h"
#include "engine/ui/picture_copy.h"
#include "foundation/common/objects.h"
#include "foundation/common/pool_manager.h"
#include "kitchen/kitchen_context.h"
#include "kitchen/objects/ingredient.h"
#include "kitchen/objects/tool.h"
#include "kitchen/orders/step_recipe.h"
#include "kitchen/orders/tool_recipe.h"
#include "kitchen/table/slot_ui.h"
#include "kitchen/tools/tool_fuction.h"
#include "kitchen/touch/ghost_object.h"
#include "match/board/level_controller.h"
#include "match/gm.h"
#include "match/level_events.h"
#include "match/spawn_type.h"

namespace potluck {
namespace {

bool IsFurtherFinger(const PointerEvent& event) { return event.pointerId > 0; }
bool CanHover(const PointerEvent& event) { return event.pointerId == 0 || event.pointerId == kMousePointer; }

}  // namespace

// The pointer's events.

void TouchManager::TouchDown(TouchObject& target, const PointerEvent& event) {
  if (IsFurtherFinger(event)) return;
  // At a low frame rate, quick taps fall into one frame. None may be lost.
  if (_defineTouchAction && !touching && GM::IsKitchenOpen()) DefineTouchAction();

  SetActiveIfPresent(virtualFinger, useVirtualFinger);
  touchingObject = target;
  touching = true;
  // Kept by address, not copied: later frames read its position and time, so the event must
  // outlive the press and be updated in place.
  _pointerEventData = &event;
  _startTouchPosition = event.position;
  _pressTimer.Start(event.time);
  _defineTouchAction = true;
  OnTouchDown(target, event.time);
}

void TouchManager::TouchUp(const PointerEvent& event) {
  if (IsFurtherFinger(event)) return;
  // Set before the decision below, because EnterClick() passes it on to the tool.
  _liftedAt = event.time;
  // A press is decided at the latest when it ends, by how long it lasted until then: a flick that is over before the
  // next frame is a drag, and a tap whose lifting comes a long frame later is still a click, not a hold.
  if (_defineTouchAction && GM::IsKitchenOpen()) DefineTouchAction(/*lifting=*/true);

  SetActiveIfPresent(virtualFinger, false);
  // Listeners hear of the lifting after the press is decided but before a drop is carried out, so
  // during a drag draggingItem is still set.
  if (touchingObject) OnTouchUp(*touchingObject, event.time);
  touching = false;
  if (actionState == TouchAction::Dragging)
    ExitDrag(event.target ? event.target->GetComponentInParent<TouchObject>() : nullptr);
  if (actionState != TouchAction::Holding) return;
  // The tool must see its hold end before the click that may follow.
  ExitHold();
  // The frames took it for a hold while no lifting came; a lifting that came late may tell that it was a tap.
  if (_pressTimer.CameWithin(event.time, dragCheckDuration) && GM::IsKitchenOpen()) EnterClick();
}

void TouchManager::TouchEnter(TouchObject& target, const PointerEvent& event) {
  if (!CanHover(event)) return;
  pointingObject = target;
  OnHoverEnter(target, draggingItem);
}

void TouchManager::TouchExit(const PointerEvent& event) {
  if (!CanHover(event)) return;
  if (pointingObject) OnHoverExit(*pointingObject, draggingItem);
  pointingObject = nullptr;
}

Vec2 TouchManager::pointerPosition() const {
  return _pointerEventData ? _pointerEventData->position : Input::PointerPosition();
}

// Deciding.

void TouchManager::Update() {
  if (useVirtualFinger && virtualFinger) virtualFinger->SetPosition(pointerPosition());
  if (!GM::IsKitchenOpen()) return;
  // The frames took it for a hold while the finger's moves were on their way; their own times may tell of a drag.
  if (actionState == TouchAction::Holding && touching && HasMoved() &&
      _pressTimer.CameWithin(_pointerEventData->time, dragCheckDuration)) {
    // Closes the hold at the tool or ticket first, since EnterDrag() overwrites the state that
    // TouchUp() would use to end it.
    ExitHold();
    return EnterDrag();
  }
  if (!_defineTouchAction) return;
  _pressTimer.Tick(dragCheckDuration);
  DefineTouchAction();
}

// A still finger that has not been down long enough leaves the press open for the next frame;
// lifting forces an answer. Time is tested before movement, so a press already counted as long
// becomes a hold even if it has moved.
void TouchManager::DefineTouchAction(bool lifting) {
  const bool held = _pressTimer.seconds() >= dragCheckDuration;
  const bool moved = HasMoved();
  if (!held && touching && !moved && !lifting) return;

  _defineTouchAction = false;
  if (held) {
    EnterHold();
    // The finger has already gone and no TouchUp() will follow for this press, so the hold is
    // closed here.
    if (!touching) ExitHold();
  } else if (touching && moved) {
    EnterDrag();
  } else {
    EnterClick();
  }
}

bool TouchManager::HasMoved() const {
  // Food that a tool has just finished is lifted once its output has come back from the server.
  const SlotUI* slot = touchedSlot();
  if (slot && slot->currentIngredient && slot->currentIngredient->outputSent) return false;
  // Squares are compared, which saves the root. With an allowance of 0.1, a move of 0.06 by 0.09
  // gives 0.0117 against 0.01 and counts as a drag.
  return (pointerPosition() - _startTouchPosition).sqrMagnitude() >= positionCheckAllowance * positionCheckAllowance;
}

SlotUI* TouchManager::touchedSlot() const { return dynamic_cast<SlotUI*>(touchingObject.get()); }

// A tool standing in the slot comes before an order that brings its own tool function. Null if the
// press began on something other than a slot, or on a slot with neither.
ToolFuction* TouchManager::touchedTool() const {
  const SlotUI* slot = touchedSlot();
  if (!slot) return nullptr;
  if (slot->currentTool) return slot->currentTool->toolFunction();
  const auto* order = dynamic_cast<ToolRecipe*>(slot->currentRecipe.get());
  return order ? order->toolFunction.get() : nullptr;
}

StepRecipe* TouchManager::touchedTicket() const {
  const SlotUI* slot = touchedSlot();
  return slot ? dynamic_cast<StepRecipe*>(slot->currentRecipe.get()) : nullptr;
}

// Clicks and holds.

void TouchManager::EnterClick() {
  Trace("Enter Click");
  actionState = TouchAction::NotTouching;
  // Only clicks are refused on a read-only slot; EnterHold() makes no such check.
  if (touchedSlot() && touchedSlot()->readOnly()) return Trace("Slot is readonly, skip clicking");

  if (ToolFuction* tool = touchedTool()) {
    Trace("Tell the tool Clicked");
    tool->EnterClick(_liftedAt);
  } else if (touchedTicket() && GM::instance->tapToFinishRecipeInstantly) {
    Trace("Cheat Mode Enabled and clicked on recipe, finish this recipe now");
    touchedTicket()->FinishRecipeNow();
  }
}

void TouchManager::EnterHold() {
  Trace(Format("pointer {} Enter Hold", _pointerEventData->pointerId));
  actionState = TouchAction::Holding;
  if (ToolFuction* tool = touchedTool()) {
    Trace("Tell the tool Started holding");
    tool->EnterHold();
  }
  // Not an alternative to the tool above: a slot that has both gets both calls, and ExitHold()
  // mirrors this.
  if (StepRecipe* ticket = touchedTicket()) {
    Trace("More info pressed, display recipe pop-uo ...");
    ticket->MoreInfoPressed();
  }
}

void TouchManager::ExitHold() {
  actionState = TouchAction::NotTouching;
  if (ToolFuction* tool = touchedTool()) {
    Trace("Tell the tool Stopped holding");
    tool->ExitHold();
  }
  if (StepRecipe* ticket = touchedTicket()) {
    Trace("More info released, hide recipe pop-uo ...");
    ticket->CloseInfo();
  }
}

// Drags.

void TouchManager::EnterDrag() {
  Trace("Enter Drag");
  // Set before the checks below, so a press that moved but lifts nothing still ends as a drag and
  // never as a click.
  actionState = TouchAction::Dragging;
  RemoveGhosts();
  if (!touchingObject) return Trace("No touching object!");
  SlotUI* slot = touchedSlot();
  if (!slot) return;
  if (slot->writeOnly()) return Trace("This slot is write only, you can't drag this");

  draggingItem = LevelController::Liftable(*slot);
  if (!draggingItem) return;
  sourceCell = slot;
  // The tool function hears of the drag only when the tool itself is lifted, not when food is
  // taken from its slot.
  if (draggingItem == slot->currentTool.get()) {
    if (ToolFuction* function = slot->currentTool->toolFunction()) function->EnterDrag();
  }
  draggingItemGhost = MakeGhost(*draggingItem);
  // The ghost moves itself only from its own Update(), so it is placed at once.
  if (draggingItemGhost) draggingItemGhost->SetPosition(pointerPosition());
  draggingItem->DisableImageChild();
  LevelEvents::instance->onPickUp(slot, nullptr, draggingItem, nullptr, false);
}

// An ingredient's ghost comes from the pool and gets the item's sprite; other objects have their
// picture child copied. Without that child it returns null, and the drag goes on with no ghost.
Object* TouchManager::MakeGhost(ObjectBaseClass& item) {
  if (item.objectType == ObjectType::Ingredient) {
    Object* ghost = PoolManager::Spawn(dragIngredientPrefab, ghostParent);
    if (auto* follower = ghost ? ghost->GetComponent<GhostObject>() : nullptr) follower->SetImage(item.image->sprite);
    return ghost;
  }
  const Object* picture = item.object().Find("Target Prefab");
  if (!picture) return nullptr;
  Object& ghost = CopyPicture(*picture, *ghostParent);
  ghost.AddComponent<GhostObject>();
  return &ghost;
}

void TouchManager::ExitDrag(TouchObject* target) {
  // The board may have removed it meanwhile, and the pool may have reused it.
  if (draggingItem && sourceCell && sourceCell->Find(draggingItem->objectType) == draggingItem) Drop(target);
  // The cleanup runs even if the drop was skipped, or the next drag would start with this one's
  // object and slot.
  RemoveGhosts();
  draggingItem = nullptr;
  sourceCell = nullptr;
  actionState = TouchAction::NotTouching;
}

void TouchManager::Drop(TouchObject* target) {
  const auto* slot = dynamic_cast<SlotUI*>(target);
  // A target that is no slot, such as the bin, passes this test and reaches the board with no top
  // object.
  if (!target || (slot && !LevelController::TakesDrops(*slot))) return RevertDrag();
  if (!GM::IsKitchenOpen()) return;
  LevelController::instance->ObjectPassingLogic(draggingItem, slot ? slot->topObject() : nullptr, target, sourceCell);
}

void TouchManager::RevertDrag() {
  // Undoes the DisableImageChild() of EnterDrag(). This happens even in a closed kitchen, where
  // only the event is held back.
  draggingItem->EnableImageChild();
  draggingItem->TriggerSpawnTypeEvent(SpawnType::Regular);
  if (GM::IsKitchenOpen()) LevelEvents::instance->onRevert(sourceCell, nullptr, draggingItem, nullptr, false);
}

void TouchManager::RemoveGhosts() {
  // Clears everything under ghostParent, so nothing that must last may be placed there.
  SlotUI::DestroyAllChild(ghostParent);
  draggingItemGhost = nullptr;
}

void TouchManager::Trace(std::string_view line) const {
  if (debugmode) Log::Info(line);
}

}  // namespace potluck
