// Drops on one's own table and its bin.
#include <algorithm>

#include "foundation/common/utils.h"
#include "foundation/data/ingredient_data.h"
#include "kitchen/objects/ingredient.h"
#include "kitchen/objects/tool.h"
#include "kitchen/orders/recipe.h"
#include "kitchen/table/slot_ui.h"
#include "match/board/level_controller.h"
#include "match/gm.h"
#include "match/level_events.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/players/photon_custom_player.h"

namespace potluck {
namespace {

// The verdict on a drop. Revert sends nothing to the other phones; the rest lead to a relayed
// call.
enum class Drop { Revert, Put, Swap, Combine };

// During the warm-up tools can be lifted and swapped, while orders can be neither fed nor binned.
bool InWarmUp() { return GM::IsState(GM::GameState::LevelPreparing); }

// Null for what is no ingredient.
IngredientData* FoodOf(const ObjectBaseClass* obj) {
  // The cast gives null for null, so callers may pass the content of an empty slot.
  const auto* ingredient = dynamic_cast<const Ingredient*>(obj);
  return ingredient ? ingredient->ingredientData : nullptr;
}

// False when either the order or the food is missing, so callers need no null tests of their own.
bool Takes(const Recipe* order, const ObjectBaseClass* food) {
  return order && FoodOf(food) && order->CheckFood(FoodOf(food));
}

// The first rule that applies decides.
Drop JudgeDrop(const ObjectBaseClass& obj, const ObjectBaseClass* targetObj, const SlotUI& from, const SlotUI& to) {
  const bool isFood = obj.objectType == ObjectType::Ingredient;
  const auto combineIf = [](bool fits) { return fits ? Drop::Combine : Drop::Revert; };

  if (from.isSoloModeRecipe) return Drop::Revert;
  // Food dropped on an order is settled here, as a combination or a revert. Since this comes
  // before the test of to.isSoloModeRecipe, such a slot can still have its order fed, though
  // nothing can be put there.
  if (to.currentRecipe && isFood) return combineIf(Takes(to.currentRecipe, &obj));
  // The reverse case: an order dragged onto loose food collects it. Food on a tool is left to the
  // later rules, which refuse it.
  if (from.currentRecipe && to.currentIngredient && !to.currentTool) {
    return combineIf(&obj == from.currentRecipe.get() && Takes(from.currentRecipe, to.currentIngredient));
  }
  if (obj.sending || (targetObj && targetObj->sending) || to.isSoloModeRecipe) return Drop::Revert;
  if (&to == &from || to.locked) return Drop::Revert;
  // Food needs only a slot without food, so it can go onto a bare tool. A tool or an order needs
  // the slot empty.
  if (isFood ? !to.currentIngredient : to.isEmpty()) return Drop::Put;
  // Swap is reached only past this line, so PassingToSlot may use targetObj without a null test
  // when it gets that verdict.
  if (!targetObj) return Drop::Revert;
  if (isFood || (!to.currentIngredient && InWarmUp())) return Drop::Swap;
  return Drop::Revert;
}

// Two ingredients change places even on tools. Tools and orders need the whole slot.
bool CanSwap(const SlotUI& from, const SlotUI& to, ObjectType sourceType, ObjectType targetType) {
  // The caller has already found the source object. The target is looked up again because an
  // earlier call may have taken it away.
  if (&from == &to || !to.Find(targetType)) return false;
  if (sourceType == ObjectType::Ingredient) return targetType == ObjectType::Ingredient;
  // This also refuses a tool or an order against food, because the food itself occupies the
  // target.
  return !from.currentIngredient && !to.currentIngredient;
}

// Lifts an object out of its slot and shows it arriving over another, which has yet to adopt it.
void SetDestination(ObjectBaseClass& obj, SlotUI& from, SlotUI& to) {
  // The object is shown at its new place, but the new slot does not hold it until Land. Until then
  // it belongs to neither slot.
  obj.object().SetParent(*to.ParentFor(obj.objectType));
  obj.object().SetLocalPosition({});
  obj.DisableImageChild();
  obj.EnableImageChild();
  obj.TriggerSpawnTypeEvent(SpawnType::Moved);
  // The slot is cleared by type, so a tool stays behind when only its food moves.
  from.EmptySlot(obj.objectType);
}

void Land(ObjectBaseClass& obj, SlotUI& to) {
  to.AssignSlot(obj);
  const auto* order = dynamic_cast<const Recipe*>(&obj);
  if (order && order->recipeState == RecipeState::Tool) to.ShowProgressBar(true);
}

// The food leaves the table before it goes in: the last ingredient has the order replaced at once.
void Feed(Recipe& order, SlotUI& foodSlot) {
  // This refers to the design data and not to the ingredient on the table, so it stays valid after
  // DestroyFood.
  const IngredientData& food = *foodSlot.currentIngredient->ingredientData;
  foodSlot.DestroyFood();
  order.DoGoodEffect();
  // A plate counts both as the order's plate and as one of its foods. It goes in first, as
  // PutFoodIn may complete the order and have it replaced.
  if (food.isPlate) order.PutPlateIn();
  order.PutFoodIn(food.id);
}

}  // namespace

void LevelController::ObjectPassingLogic(ObjectBaseClass* obj, ObjectBaseClass* targetObj, TouchObject* target,
                                         TouchObject* source) {
  // Entry point for a finger's drop. The target's kind picks the handler, and kLocalPlayer marks
  // the move as not an AI chef's.
  localPlayer = PhotonNetworkManager::localPlayer();
  auto* sourceSlot = dynamic_cast<SlotUI*>(source);
  if (!obj || !target || !sourceSlot) return;

  using enum TouchObject::TouchObjectType;
  // Without a local player there is no seat to act for, so the drop is treated as if it hit
  // nothing and goes back.
  switch (localPlayer ? target->interactionType : notInteractable) {
    case Bin:
    case BinButton: return PassingToBin(obj, sourceSlot, nullptr, kLocalPlayer);
    case Avatar: return PassingToAvatar(obj, sourceSlot, target, kLocalPlayer);
    case Slot: return void(PassingToSlot(obj, targetObj, sourceSlot, dynamic_cast<SlotUI*>(target), kLocalPlayer));
    case TutorialCharacter:
    case notInteractable: return RevertDrag(obj, sourceSlot, nullptr, false);
  }
}

ObjectBaseClass* LevelController::Liftable(const SlotUI& slot) {
  if (!slot.isLocal || slot.locked || slot.writeOnly()) return nullptr;
  // Food hides what lies beneath it: if the food cannot be lifted, the result is null and not the
  // tool under it.
  if (const Ingredient* food = slot.currentIngredient) {
    return food->sending || food->outputSent ? nullptr : slot.currentIngredient.get();
  }
  if (slot.currentTool && InWarmUp()) return slot.currentTool;
  return slot.currentRecipe && !slot.currentRecipe->isDone ? slot.currentRecipe.get() : nullptr;
}

// A lock is not tested here but in JudgeDrop, after the rules for orders.
bool LevelController::TakesDrops(const SlotUI& slot) { return slot.isLocal && !slot.readOnly(); }

int LevelController::ActingPlayer(int ai) const {
  if (ai != kLocalPlayer) return ai;
  return localPlayer ? localPlayer->thisPlayerID : PhotonCustomPlayer::kNoSeat;
}

// Returns true when a change was sent, not when it has taken effect: the receivers may still
// refuse it. False means the object was put back.
bool LevelController::PassingToSlot(ObjectBaseClass* obj, ObjectBaseClass* targetObj, SlotUI* sourceSlot,
                                    SlotUI* targetSlot, int ai) {
  if (!obj || !sourceSlot) return false;
  const int player = ActingPlayer(ai);
  const bool isAi = ai != kLocalPlayer;
  const ObjectType type = obj->objectType;
  // The slot may have changed since the drag began, so the object must still be the one that can
  // be lifted now.
  const bool fair = obj == Liftable(*sourceSlot) && targetSlot && TakesDrops(*targetSlot);
  const Drop drop = fair ? JudgeDrop(*obj, targetObj, *sourceSlot, *targetSlot) : Drop::Revert;
  if (drop != Drop::Revert) Lifted(*obj, *sourceSlot, isAi);
  // What the drop displaces leaves its tool too, for a finger as for a chef.
  if (drop == Drop::Swap) Lifted(*targetObj, *targetSlot, true);

  switch (drop) {
    case Drop::Put:
      // If the food spoils, its removal and the spoiled food's arrival in the target stand in for
      // the move, so no Put may follow.
      if (SpoilIfVolatile(player, *obj, {sourceSlot, targetSlot}, *targetSlot)) return true;
      CmdPut(player, sourceSlot->slotID, targetSlot->slotID, type, isAi);
      return true;
    case Drop::Swap:
      // Food spoils where it lies; the swap then exchanges what has become of it.
      SpoilIfVolatile(player, *obj, {sourceSlot, targetSlot}, *sourceSlot);
      SpoilIfVolatile(player, *targetObj, {targetSlot, sourceSlot}, *targetSlot);
      CmdSwap(player, sourceSlot->slotID, targetSlot->slotID, type, targetObj->objectType, isAi);
      return true;
    case Drop::Combine:
      // Outside play the order is not fed: listeners are told, and the break leads to the revert
      // below.
      if (GM::IsState(GM::GameState::LevelPlaying)) {
        CmdCombineToRecipe(player, sourceSlot->slotID, targetSlot->slotID, type, isAi);
        return true;
      }
      LevelEvents::instance->onActionInPrep();
      break;
    case Drop::Revert: break;
  }
  RevertDrag(obj, sourceSlot, targetSlot, isAi);
  return false;
}

// Tests only whether the tool in the slot has a step for this ingredient; volatility is the
// caller's concern. False for a slot without a tool.
bool LevelController::IsVolatileOnCorrectTool(const IngredientData& ingredient, const SlotUI& targetSlot) {
  const Tool* tool = targetSlot.currentTool;
  return tool && std::ranges::any_of(ingredient.outputPairs,
                                     [tool](const ToolInOutput& step) { return step.tool == tool->toolData(); });
}

// Volatile food survives a move only onto a tool that processes it.
bool LevelController::SpoilIfVolatile(int playerID, const ObjectBaseClass& obj, Route move, const SlotUI& spoilsIn) {
  const IngredientData* food = FoodOf(&obj);
  if (!food || !food->volatileOutput || IsVolatileOnCorrectTool(*food, *move.to)) return false;
  const int spoiled = food->volatileOutput->id;
  // The removal goes first, since on a swap the spoiled food appears in the same slot and needs
  // the room. For a Put from slot 1 to slot 4 this deletes in 1 and spawns in 4; for a swap it
  // deletes and spawns in 1, and the Swap call follows.
  CmdDelete(playerID, move.from->slotID, ObjectType::Ingredient, false, false, false);
  CmdSpawn(playerID, spoilsIn.slotID, spoiled, ObjectType::Ingredient, false, 0, SpawnType::Moved,
           RecipeState::Undefine, -1);
  LevelEvents::instance->onSpawnVolatile();
  Trace("Spawning Volatile object on Slot{} with ID {}.", spoilsIn.slotID, spoiled);
  return true;
}

void LevelController::PassingToBin(ObjectBaseClass* obj, SlotUI* sourceSlot, SlotUI* targetSlot, int ai) {
  if (!obj || !sourceSlot) return;
  if (obj != Liftable(*sourceSlot)) return RevertDrag(obj, sourceSlot, targetSlot, ai != kLocalPlayer);
  IngredientData* food = FoodOf(obj);
  // Leaving order null in the warm-up sends it back below. Tools go back at any time, as they are
  // neither food nor order.
  const Recipe* order = InWarmUp() ? nullptr : dynamic_cast<const Recipe*>(obj);
  if (!food && !order) return RevertDrag(obj, sourceSlot, targetSlot, ai != kLocalPlayer);
  Lifted(*obj, *sourceSlot, ai != kLocalPlayer);

  CmdDelete(ActingPlayer(ai), sourceSlot->slotID, obj->objectType, order && order->hasPlate, order != nullptr, true);
  LevelEvents::instance->OnTrashed();
  // Food marked so returns to play after being binned. The routine gets the design data, which
  // does not depend on the object just deleted.
  if (food && food->isIndestructable) StartRoutine(SpawnIngredient(food));
}

// A finger's drag has announced its lift already. Otherwise the tool would go on working the food until the move came
// back from the server, finish it as it leaves, and its output would replace whatever had taken the food's place, while
// the food, marked as replaced, could never be lifted again.
void LevelController::Lifted(ObjectBaseClass& obj, SlotUI& slot, bool isAi) {
  if (isAi && LevelEvents::instance) LevelEvents::instance->onPickUp(&slot, nullptr, &obj, nullptr, true);
}

// No call is sent, because the table itself never changed; only the picture and the listeners on
// this phone need to know. targetSlot may be null, as for a drop on nothing.
void LevelController::RevertDrag(ObjectBaseClass* obj, SlotUI* sourceSlot, SlotUI* targetSlot, bool isAI) {
  if (!obj || !sourceSlot) return;
  obj->EnableImageChild();
  LevelEvents::instance->onRevert(sourceSlot, targetSlot, obj, nullptr, isAI);
  obj->TriggerSpawnTypeEvent(SpawnType::Regular);
  Trace("Revert drag, source: {}", sourceSlot->slotID);
}

void LevelController::CmdPut(int playerID, int sourceSlotID, int targetSlotID, ObjectType objType, bool isAi) {
  Relay<&LevelController::Put>(playerID, sourceSlotID, targetSlotID, objType, isAi);
  Trace("Putting {} from Slot{} to Slot{}.", NameOf(objType), sourceSlotID, targetSlotID);
}

void LevelController::CmdSwap(int playerID, int sourceSlotID, int targetSlotID, ObjectType sourceObjType,
                              ObjectType targetObjType, bool isAi) {
  Relay<&LevelController::Swap>(playerID, sourceSlotID, targetSlotID, sourceObjType, targetObjType, isAi);
  Trace("Swapping {} between Slot{} and Slot{}.", NameOf(sourceObjType), sourceSlotID, targetSlotID);
}

void LevelController::CmdCombineToRecipe(int playerID, int sourceSlotID, int targetSlotID, ObjectType objType,
                                         bool isAi) {
  Relay<&LevelController::CombineToRecipe>(playerID, sourceSlotID, targetSlotID, objType, isAi);
}

// A move was judged when it was dropped. Other calls may have come first, so each receiver tests both ends again.

void LevelController::Put(int playerID, int sourceSlotID, int targetSlotID, ObjectType objType, bool isAi) {
  Trace("Player {} Slot {}{} Put on Slot {}", playerID, sourceSlotID, NameOf(objType), targetSlotID);
  const Route move = MoveNamedByPeer(playerID, sourceSlotID, targetSlotID);
  ObjectBaseClass* obj = FindObj(move.from, objType);
  // This one test covers a bad slot, a sender without the right to the seat and an object already
  // gone, since MoveNamedByPeer gives an empty route for the first two. Past it, both ends are
  // valid.
  if (!obj) return;
  // If another call filled the target first, say slot 3, the phones all see that in the same order
  // and refuse alike, so the tables stay equal.
  if (!HasRoomFor(*move.to, objType)) return RefuseMove(playerID, *obj, move, isAi);

  SetDestination(*obj, *move.from, *move.to);
  Land(*obj, *move.to);
  // The table changes on every phone, but the events of the move are raised only where it was
  // made.
  if (!ActsHere(playerID, isAi)) return;
  Trace("food put from Slot{} to Slot{}.", sourceSlotID, targetSlotID);
  LevelEvents::instance->onPutDown(move.from, move.to, obj, nullptr, isAi);
}

void LevelController::Swap(int playerID, int sourceSlotID, int targetSlotID, ObjectType sourceObjType,
                           ObjectType targetObjType, bool isAi) {
  Trace("Player {} Slot {}{} Swap with Slot {}{}", playerID, sourceSlotID, NameOf(sourceObjType), targetSlotID,
        NameOf(targetObjType));
  const Route move = MoveNamedByPeer(playerID, sourceSlotID, targetSlotID);
  ObjectBaseClass* dropped = FindObj(move.from, sourceObjType);
  if (!dropped) return;
  // Once this passes, the target object is known to exist, so displaced below is not null.
  if (!CanSwap(*move.from, *move.to, sourceObjType, targetObjType)) return RefuseMove(playerID, *dropped, move, isAi);

  ObjectBaseClass* displaced = FindObj(move.to, targetObjType);
  // Both slots are emptied before either object lands. Landing the first at once would let the
  // second call clear the newcomer from its slot, as EmptySlot goes by type and not by object.
  SetDestination(*dropped, *move.from, *move.to);
  SetDestination(*displaced, *move.to, *move.from);
  Land(*dropped, *move.to);
  Land(*displaced, *move.from);
  if (!ActsHere(playerID, isAi)) return;
  Trace("Swapped between Slot{} and Slot{}.", sourceSlotID, targetSlotID);
  LevelEvents::instance->onSwapped(move.from, move.to, dropped, displaced, isAi);
  LevelEvents::instance->onPutDown(move.from, move.to, dropped, nullptr, isAi);
}

void LevelController::CombineToRecipe(int playerID, int sourceSlotID, int targetSlotID, ObjectType objType, bool isAi) {
  Trace("RpcCombineToRecipeRequest, Player : {} , source slot : {} , target slot : {}", playerID, sourceSlotID,
        targetSlotID);
  const Route move = MoveNamedByPeer(playerID, sourceSlotID, targetSlotID);
  if (!move) return Utils::Log("No source slot and target slot, CombineToRecipeComputation");
  // Held in a Ref and not a raw pointer, because Feed may destroy the object before onPutDown is
  // given it.
  const Ref<ObjectBaseClass> obj = FindObj(move.from, objType);
  if (!obj) return;

  // Either end can be the moving one. For an order dragged from slot 1 to food in slot 4, foodSlot
  // is 4; for food dragged from 1 to an order in 4, foodSlot is 1.
  const bool orderMoves = objType == ObjectType::Recipe;
  Recipe* order = (orderMoves ? move.from : move.to)->currentRecipe;
  SlotUI& foodSlot = orderMoves ? *move.to : *move.from;
  // An order may not move onto a tool, the same rule that JudgeDrop applied to the drop.
  if (!Takes(order, foodSlot.currentIngredient) || (orderMoves && foodSlot.currentTool)) {
    return RefuseMove(playerID, *obj, move, isAi);
  }

  // A moving order arrives before it is fed, so if this food completes it, that happens in the
  // target slot.
  if (orderMoves) {
    SetDestination(*order, *move.from, *move.to);
    Land(*order, *move.to);
  }
  Feed(*order, foodSlot);
  if (!ActsHere(playerID, isAi)) return;
  Trace("food combine from Slot{} to Slot{}.", sourceSlotID, targetSlotID);
  LevelEvents::instance->onPutDown(move.from, move.to, obj, nullptr, isAi);
}

LevelController::Route LevelController::MoveNamedByPeer(int playerID, int sourceSlotID, int targetSlotID) const {
  const Route move{SlotNamedByPeer(playerID, sourceSlotID), SlotNamedByPeer(playerID, targetSlotID)};
  // Gives both ends or neither, so callers never see half a move.
  return move && SenderActsFor(playerID) ? move : Route{};
}

// True where the effects of a move belong: on the player's own phone, in single-table play, or on
// the master for an AI chef, which has no phone.
bool LevelController::ActsHere(int playerID, bool isAi) const {
  return PhotonNetworkManager::IsLocalPlayer(playerID) || isSingleTable() || (isAi && isMaster());
}

void LevelController::RefuseMove(int playerID, ObjectBaseClass& obj, Route move, bool isAi) {
  // The other phones have changed nothing and stay silent; only the phone that made the move takes
  // the drag back.
  if (ActsHere(playerID, isAi)) RevertDrag(&obj, move.from, move.to, isAi);
}

}  // namespace potluck
