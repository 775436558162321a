/*
 * Animates things that are passed between players. An item that arrives at the local table is the
 * real object, already in its slot: it is put back at the sender's avatar and flies to its resting
 * place. Passes to another avatar, and those that fail, are shown with a copy from LaunchCopy,
 * which the routines here move and then destroy. Each routine runs over many frames in which its
 * object can vanish, so it checks the reference again after every wait.
 */
#include "kitchen/passing/send_controller.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/panels/ui_controller.h"
#include "kitchen/avatars/character_slot.h"
#include "kitchen/kitchen_context.h"
#include "kitchen/objects/ingredient.h"
#include "kitchen/orders/step_recipe.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "kitchen/tools/tool_fuction.h"
#include "match/board/level_controller.h"
#include "match/display/ui_container.h"
#include "match/spawn_type.h"

namespace potluck {
namespace {

Object* AvatarOf(int playerID) {
  const CharacterSlot* avatar = ElementOrDefault(LevelController::instance->ui->inGameCharacters, playerID);
  // A hidden avatar counts as absent, so no flight starts or ends at it.
  return avatar && avatar->object().activeInHierarchy() ? &avatar->object() : nullptr;
}

// An unknown ingredient or tool gives an empty template, which makes LaunchCopy give up.
Template TemplateOf(ObjectType type, int id) {
  switch (type) {
    case ObjectType::Ingredient: return IngredientById(id) ? Design().baseIngredientsPrefab : Template();
    case ObjectType::Tool: return ToolById(id) ? ToolById(id)->toolPrefab() : Template();
    case ObjectType::Recipe: return Design().stepsRecipePrefab;
    default: return {};
  }
}

// A copy is only looked at: it is in no slot, and the board never learns of it.
void SwitchOffRules(Object& copy) {
  copy.GetComponent<ObjectBaseClass>()->SetEnabled(false);
  if (auto* function = copy.GetComponent<ToolFuction>()) function->SetEnabled(false);
}

SortingLayer& Raise(Object& item, int order) {
  SortingLayer* layer = item.GetComponent<SortingLayer>();
  // A layer left from an earlier flight is used again; MoveItem switches it off but does not
  // remove it.
  if (!layer) layer = &item.AddComponent<SortingLayer>();
  layer->order = order;
  layer->SetEnabled(true);
  return *layer;
}

}  // namespace

void SendController::Awake() {
  if (instance) instance->object().Destroy();
  instance = this;
}

// Arrivals.

void SendController::SendRequestMovement(ObjectType objType, int sourcePlayerID, int targetSlotID) {
  SlotUI* slot = LocalTable() ? LocalTable()->GetSlot(targetSlotID) : nullptr;
  const Object* sender = AvatarOf(sourcePlayerID);
  if (slot && sender) SendRequestMovementSolo(objType, *sender, *slot);
}

void SendController::SendRequestMovementSolo(ObjectType objType, const Object& sourceCostumer, SlotUI& targetSlot) {
  ObjectBaseClass* item = targetSlot.Find(objType);
  if (!item) return;
  // Only the position changes here. The item stays in its slot, and the flight brings it back.
  item->object().SetPosition(sourceCostumer.position());
  StartRoutine(MoveItem(item));
}

// It is part of the table all the while: being moved on or removed ends the flight.
Routine SendController::MoveItem(Ref<ObjectBaseClass> item) {
  const Vec2 source = item->object().localPosition();
  const Ref<SortingLayer> layer = Raise(item->object(), flightLayer);
  item->flying = true;
  // The check comes before the step, so the last pass overshoots the time and is clamped to the
  // end. For 0.5 seconds and frames of 0.2, the progress is 0.4, 0.8 and 1.
  for (float journey = 0; journey <= sendMoveTime && item && item->flying;) {
    journey += Time::Delta();
    const float way = animationCurve.Evaluate(Clamp01(journey / sendMoveTime));
    // The resting place is asked for in each frame, so the flight still ends right if it changes
    // on the way.
    item->object().SetLocalPosition(LerpUnclamped(source, item->restingPlace(), way));
    co_await NextFrame();
  }
  // Checked apart from the item, since either may be gone after a wait.
  if (layer) layer->SetEnabled(false);
  if (item) item->flying = false;
}

// Copies.

void SendController::SendMovementAvatar(ObjectType objType, int sourcePlayerID, int targetPlayerID, int objID) {
  if (ObjectBaseClass* copy = LaunchCopy(objType, objID, sourcePlayerID, AvatarOf(targetPlayerID))) {
    StartRoutine(MoveItemToAvatar(copy->object()));
  }
}

void SendController::InvalidSendRequestMovement(ObjectType objType, int sourcePlayerID, int objID) {
  if (debugMode) Log::Info("InvalidSendRequestMovement");
  ObjectBaseClass* copy = LaunchCopy(objType, objID, sourcePlayerID, invalidMoveToLocation);
  if (!copy) return;
  // The three routines run side by side. The copy goes after its own delay, whether or not the
  // flight is over, and Fly stops once it is gone.
  StartRoutine(DestroyMoveItem(copy->object()));
  StartRoutine(HideMoveItem(copy));
  StartRoutine(Fly(copy->object(), invalidMoveTime, easeInNotReach));
}

// The copy starts at the sender's avatar, as a child of its destination.
ObjectBaseClass* SendController::LaunchCopy(ObjectType objType, int objID, int sourcePlayerID,
                                            Object* destination) const {
  const Object* sender = AvatarOf(sourcePlayerID);
  const Template original = TemplateOf(objType, objID);
  if (!sender || !destination || !original) return nullptr;
  auto* copy = Instantiate<ObjectBaseClass>(original, destination, SwitchOffRules);
  if (!copy) return nullptr;

  // The id is known to exist: for an ingredient, TemplateOf returns a template only if the lookup
  // succeeds.
  if (auto* food = dynamic_cast<Ingredient*>(copy)) food->Become(*IngredientById(objID));
  // All recipes share one ticket template and the copy is never given a recipe, so the template's
  // own name must not show.
  if (auto* ticket = dynamic_cast<StepRecipe*>(copy)) ticket->recipeNameUI->text.clear();
  copy->TriggerSpawnTypeEvent(SpawnType::Regular);
  copy->object().transform.localScale *= copyScale;
  // Set after the copy has become a child of its destination, from which Fly then reads the local
  // starting point.
  copy->object().SetPosition(sender->position());
  Raise(copy->object(), flightLayer);
  return copy;
}

Routine SendController::Fly(Ref<Object> item, float overTime, Curve along, Curve height) {
  const Vec2 source = item->localPosition();
  for (float journey = 0; journey <= overTime && item;) {
    journey += Time::Delta();
    const float t = Clamp01(journey / overTime);
    // The local origin is the destination, as the copy is its child. Height is added on top: from
    // {200, 0}, halfway along with a height of 1 and a sendingSpeedY of 50, the copy is at {100,
    // 50}.
    item->SetLocalPosition(LerpUnclamped(source, {}, along.Evaluate(t)) + Vec2{0, height.Evaluate(t) * sendingSpeedY});
    co_await NextFrame();
  }
}

Routine SendController::MoveItemToAvatar(Ref<Object> item) {
  co_await Fly(item, sendMoveTime, sendAvatarCurve, sendAvatarCurveY);
  for (float shrunk = 0; shrunk <= scalingTime && item;) {
    shrunk += Time::Delta();
    // The factor applies to the scale already reduced, so the copy shrinks faster than in a
    // straight line: in four equal frames it goes to 0.75, 0.375, about 0.09 and 0.
    item->transform.localScale *= 1 - Clamp01(shrunk / scalingTime);
    co_await NextFrame();
  }
  if (item) item->Destroy();
}

Routine SendController::HideMoveItem(Ref<ObjectBaseClass> item) {
  co_await Seconds(invalidMove_HideOffset);
  // The copy may have been destroyed during the wait, as its removal runs on a delay of its own.
  if (!item || !item->ghostTargetPrefab) co_return;
  for (UIController* panel : item->ghostTargetPrefab->GetComponents<UIController>()) {
    if (panel->isActiveAndEnabled()) panel->Hide();
  }
}

Routine SendController::DestroyMoveItem(Ref<Object> item) {
  co_await Seconds(invalidMove_DestroyOffset);
  if (item) item->Destroy();
}

}  // namespace potluck
