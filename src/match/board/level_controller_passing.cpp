// Passes and pokes between players. A pass takes three steps: the sender asks for a slot, the client that acts for the
// receiving table answers, and every client applies the answer.
#include "foundation/data/ingredient_data.h"
#include "foundation/data/level_design_data.h"
#include "kitchen/avatars/character_slot.h"
#include "kitchen/objects/ingredient.h"
#include "kitchen/orders/recipe.h"
#include "kitchen/passing/send_controller.h"
#include "kitchen/requests/chat_manager_script.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "match/board/level_controller.h"
#include "match/face_enum.h"
#include "match/level_events.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/players/photon_custom_player.h"

namespace potluck {
namespace {

using NM = PhotonNetworkManager;

// Also what FindEmptySlot returns for a full table, so the two must stay equal. Refusals carry it
// as their target slot.
constexpr int kNoSlot = -1;
// How long the sender's client leaves an object marked as sending before it takes it back.
constexpr float kAnswerPatience = 5;  // seconds

// Null stands for "not food". Callers rely on that to skip the space saver search, to send the
// plain id and to pick the tool emoji.
const IngredientData* FoodIn(const SlotUI& slot, ObjectType passed) {
  return passed == ObjectType::Ingredient && slot.currentIngredient ? slot.currentIngredient->ingredientData : nullptr;
}

// A human's own client answers for them and the master answers for an AI. Without this split,
// several clients would answer the same request.
bool DecidesFor(int receiver) {
  const PhotonCustomPlayer* player = NM::PlayerAt(receiver);
  return NM::IsLocalPlayer(receiver) || (player && player->isAI() && NM::isMaster());
}

// Shown on the poker's screen, on the avatar of the one who was poked. ShowPokeReceived is its
// counterpart on the poked player's screen.
void ShowPokeSent(int poked) {
  CharacterSlot* avatar = LevelController::AvatarOf(poked);
  if (!avatar) return;
  avatar->sourcePoke(poked);
  avatar->StartEmoji(EmojiType::poke);
  avatar->thisPlayer->CallFaceEmotion(FaceEnum::tears);
}

void ShowPokeReceived(int poker) {
  CharacterSlot* avatar = LevelController::AvatarOf(poker);
  if (!avatar) return;
  avatar->targetPoke(poker);
  avatar->thisPlayer->CallFaceEmotion(FaceEnum::angry);
}

}  // namespace

// The sender's half of a pass. Once obj and sourceSlot are known to exist, each early exit puts
// the object back with RevertDrag, so a drag never ends with the object belonging to no slot. An
// AI's pass takes the same path, with its seat in ai.
void LevelController::PassingToAvatar(ObjectBaseClass* obj, SlotUI* sourceSlot, TouchObject* target, int ai) {
  if (!obj || !sourceSlot) return;
  const bool isAi = ai != kLocalPlayer;
  // The slot may have changed during the drag, so the object has to be what the slot would give up
  // now.
  if (obj != Liftable(*sourceSlot)) return RevertDrag(obj, sourceSlot, nullptr, isAi);
  const int source = ActingPlayer(ai);
  const auto* avatar = dynamic_cast<const CharacterSlot*>(target);
  // A target that is no avatar, or an avatar without a player, becomes kNoSeat and is left to the
  // table check below.
  const int receiver = avatar && avatar->thisPlayer ? avatar->thisPlayer->thisPlayerID : PhotonCustomPlayer::kNoSeat;
  const PlayerTable* table = GetTable(receiver);
  if (!table) return RevertDrag(obj, sourceSlot, nullptr, isAi);

  // Compared with the acting player, not the local one, so that an AI passing to itself is caught
  // as well.
  if (receiver == source) {
    RevertDrag(obj, sourceSlot, nullptr, isAi);
    ShowEmoji(source, EmojiType::failSend);
    return LevelEvents::instance->onSentToSelf();
  }

  const IngredientData* food = FoodIn(*sourceSlot, obj->objectType);
  // Only a proposal: the slot can fill up while the request travels, so AcceptsRequest and
  // HandOver both test it again.
  int targetSlotID = table->FindEmptySlot();
  // Food gets a second chance on a full table, in a slot that can take it beside what is there. A
  // tool or recipe has a null food and goes straight to the refusal.
  if (targetSlotID == kNoSlot && food) targetSlotID = table->FindSpaceSaverSlot(food);
  if (targetSlotID == kNoSlot) return RefuseAsFull(*obj, *sourceSlot, source, receiver, isAi);

  Lifted(*obj, *sourceSlot, isAi);
  CmdSendRequest(source, receiver, sourceSlot->slotID, targetSlotID, *obj);
  // True only for food that turns into another ingredient on the way, as worked out in RpcSend.
  LevelEvents::instance->Sent(food && food->volatileOutput);
}

// Settles a hopeless pass on the sender's side: no request goes out, so no answer will come, and
// the drag has to be undone here. The two relayed messages tell the receiver's client what was
// tried and both players that the table is full.
void LevelController::RefuseAsFull(ObjectBaseClass& obj, SlotUI& slot, int source, int receiver, bool isAi) {
  const int id = obj.data->id;
  LevelEvents::instance->onObjectPassedFromPlayerToPlayer(source, receiver, slot.slotID, kNoSlot, id, obj.objectType,
                                                          false);
  Relay<&LevelController::SendInvalidRequest>(source, receiver, slot.slotID, kNoSlot, obj.objectType, id, obj.state,
                                              obj.progressInt);
  Trace("Player {}'s table is full !! ", receiver);
  ShowEmoji(receiver, EmojiType::failRecieved);
  ShowEmoji(source, EmojiType::failSend);
  Relay<&LevelController::RpcSendFullMsg>(source, receiver);
  RevertDrag(&obj, &slot, nullptr, isAi);
}

void LevelController::SendInvalidRequest(int source, int receiver, int /*sourceSlotID*/, int /*targetSlotID*/,
                                         ObjectType objType, int objID, bool /*sourceState*/, int /*progress*/) {
  // Only the receiver's client shows the failed pass, and only when the message comes from a
  // client that acts for the named sender.
  if (!NM::IsLocalPlayer(receiver) || !SenderActsFor(source)) return;
  // The id comes from another client and is about to be used for a lookup, so it must lie within
  // the list for its type. A type with no list here fails all three tests and is dropped.
  const bool exists = (objType == ObjectType::Ingredient && InRange(levelDesignData->ingredientsList, objID)) ||
                      (objType == ObjectType::Tool && InRange(levelDesignData->toolsList, objID)) ||
                      (objType == ObjectType::Recipe && InRange(levelDesignData->recipesList, objID));
  if (!exists) return Log::Warning("Ignored a refused pass of {} {}, which does not exist", NameOf(objType), objID);
  if (SendController::instance) SendController::instance->InvalidSendRequestMovement(objType, source, objID);
  LevelEvents::instance->onRecieveFull();
}

void LevelController::RpcSendFullMsg(int source, int receiver) {
  Trace("RpcSendFullMsg");
  if (!SenderActsFor(source)) return;
  if (NM::IsLocalPlayer(source)) LevelEvents::instance->onTargetTableFull();
  if (NM::IsLocalPlayer(receiver)) LevelEvents::instance->onRecieveFull();
}

// The request.

void LevelController::CmdSendRequest(int source, int receiver, int sourceSlotID, int targetSlotID,
                                     const ObjectBaseClass& obj) {
  // A recipe needs its own message because its done list, plate, time and stage do not fit into
  // one state flag and one progress number.
  const auto* order = dynamic_cast<const Recipe*>(&obj);
  if (!order) {
    return Relay<&LevelController::SendRequest>(source, receiver, sourceSlotID, targetSlotID, obj.objectType,
                                                obj.data->id, obj.state, obj.progressInt);
  }
  // The time travels as a whole number, so an order at 12.4 arrives at 12.
  Relay<&LevelController::SendRecipeRequest>(source, receiver, sourceSlotID, targetSlotID, obj.data->id,
                                             order->ingredientsDone, order->hasPlate, RoundToInt(order->currentTime),
                                             order->recipeState);
  Trace("cmd send recipe");
}

// Other clients stop at AcceptsRequest; the deciding one, if it has room, relays the answer that
// makes the object move.
void LevelController::SendRequest(int source, int receiver, int sourceSlotID, int targetSlotID, ObjectType objType,
                                  int objID, bool sourceState, int progress) {
  if (!AcceptsRequest(source, receiver, sourceSlotID, targetSlotID, objType, objID)) return;
  Relay<&LevelController::RpcSend>(source, receiver, sourceSlotID, targetSlotID, objType, objID, sourceState, progress);
}

void LevelController::SendRecipeRequest(int source, int receiver, int sourceSlotID, int targetSlotID, int objID,
                                        const std::vector<bool>& ingredientsDoneList, bool hasPlate, int time,
                                        RecipeState recipeState) {
  if (!AcceptsRequest(source, receiver, sourceSlotID, targetSlotID, ObjectType::Recipe, objID)) return;
  Relay<&LevelController::RpcSendRecipe>(source, receiver, sourceSlotID, targetSlotID, objID, ingredientsDoneList,
                                         hasPlate, time, recipeState);
}

// True on the deciding client when it has room. When it has none, it sends the refusal from here.
bool LevelController::AcceptsRequest(int source, int receiver, int sourceSlotID, int targetSlotID, ObjectType objType,
                                     int objID) {
  // Comes first because the lines below read both slots without further checks.
  const Route pass = PassNamedByPeer(source, receiver, sourceSlotID, targetSlotID, objType, objID);
  if (!pass || !SenderActsFor(source)) return false;
  // Judged on this client's copy of the table, since the slot may have been filled after the
  // sender chose it.
  const bool free = pass.to->isEmpty() || pass.to->HasExtraSpace(FoodIn(*pass.from, objType));
  LevelEvents::instance->onObjectPassedFromPlayerToPlayer(source, receiver, sourceSlotID, targetSlotID, objID, objType,
                                                          free);

  // A local player who is also the decider, such as a master passing to an AI, leaves here, so no
  // timer is started for a pass this client answers itself.
  if (DecidesFor(receiver)) {
    if (!free) Relay<&LevelController::RpcInvalidDrag>(source, sourceSlotID, kNoSlot, objID, objType);
    return free;
  }
  if (NM::IsLocalPlayer(source)) {
    // Cannot be null: PassNamedByPeer has just found this object in the slot.
    ObjectBaseClass* obj = pass.from->Find(objType);
    obj->sending = true;
    StartRoutine(TakeBackIfUnanswered(source, pass.from, obj));
  }
  return false;
}

// The deciding player may have left before the request reached them.
Routine LevelController::TakeBackIfUnanswered(int source, Ref<SlotUI> slot, Ref<ObjectBaseClass> obj) {
  // Either answer ends the wait. HandOver destroys the object, and InvalidDragComputation clears
  // its sending flag. An object that has left the slot some other way is no longer this routine's
  // concern.
  const auto waiting = [&] { return obj && obj->sending && FindObj(slot, obj->objectType) == obj; };
  const float deadline = Time::Now() + kAnswerPatience;
  co_await While([&] { return waiting() && Time::Now() < deadline; });
  // Asked again because the loop also ends when an answer came in time, and then there is nothing
  // to take back.
  if (waiting()) InvalidDragComputation(source, *slot, obj->objectType);
}

// No route unless both slots exist and the sender's still holds the object named, which also vouches for its id.
LevelController::Route LevelController::PassNamedByPeer(int source, int receiver, int sourceSlotID, int targetSlotID,
                                                        ObjectType objType, int objID) const {
  const Route pass{SlotNamedByPeer(source, sourceSlotID), SlotNamedByPeer(receiver, targetSlotID)};
  if (!pass) return {};
  const ObjectBaseClass* obj = pass.from->Find(objType);
  // Catches a message that has gone stale. If slot 2 held tool 4 when the pass was sent and holds
  // tool 7 now, the ids differ and the pass is dropped.
  if (obj && obj->data->id == objID) return pass;
  Log::Warning("Ignored a pass of {} {}, which is not in player {}'s slot {}", NameOf(objType), objID, source,
               sourceSlotID);
  return {};
}

// The answer.

void LevelController::RpcSend(int source, int receiver, int sourceSlotID, int targetSlotID, ObjectType objType,
                              int objID, bool sourceState, int sourceProgress) {
  // Looked up afresh, because the slots may have changed between the request and its answer.
  const Route pass = PassNamedByPeer(source, receiver, sourceSlotID, targetSlotID, objType, objID);
  // A recipe must come through RpcSendRecipe; this message has no done list or stage to rebuild it
  // from.
  if (!pass || objType == ObjectType::Recipe) return;
  Trace("Player {} sending {}{} from Slot {} to player {}'s Slot {}", source, NameOf(objType), objID, sourceSlotID,
        receiver, targetSlotID);
  // Has to be read before HandOver, which destroys the ingredient in the source slot.
  const IngredientData* food = FoodIn(*pass.from, objType);
  // With a volatileOutput of id 15, food 12 leaves as 12 and arrives as 15. HandOver still gets
  // 12, the id under which the object was sent.
  const int arrivingID = food && food->volatileOutput ? food->volatileOutput->id : objID;
  if (!HandOver(source, receiver, pass, objType, objID)) return;

  const bool arrivesHere = NM::IsLocalPlayer(receiver);
  if (arrivesHere) LevelEvents::instance->Recieved();
  pass.to->SpawnObj(arrivingID, objType, sourceState, sourceProgress, SpawnType::Recieved, RecipeState::Undefine, -1);

  SendController* flights = SendController::instance;
  // The receiver sees the object fly into the slot, onlookers see it fly from avatar to avatar,
  // and the sender's client shows no flight.
  if (arrivesHere) {
    if (flights) flights->SendRequestMovement(objType, source, targetSlotID);
    ShowEmoji(source, food ? EmojiType::food : EmojiType::tool);
  } else if (flights && !NM::IsLocalPlayer(source)) {
    flights->SendMovementAvatar(objType, source, receiver, arrivingID);
  }
}

void LevelController::RpcSendRecipe(int source, int receiver, int sourceSlotID, int targetSlotID, int objID,
                                    const std::vector<bool>& ingredientDoneList, bool hasPlate, int time,
                                    RecipeState recipeState) {
  const Route pass = PassNamedByPeer(source, receiver, sourceSlotID, targetSlotID, ObjectType::Recipe, objID);
  if (!pass) return;
  // Not null, since the route was found for a recipe. The reference dies with the recipe in
  // HandOver and must not be used after it.
  const Recipe& order = *pass.from->currentRecipe;
  // Checked before anything is destroyed. If the local order has three ingredients and the message
  // brings two flags, the pass is dropped and the recipe stays where it is.
  if (recipeState != order.recipeState || ingredientDoneList.size() != order.ingredientsDone.size()) {
    return Log::Warning("Ignored a pass of recipe {} whose stage or done list does not fit it", objID);
  }
  Trace("Player {} sending recipe {} from Slot {} to player {}'s Slot {}", source, objID, sourceSlotID, receiver,
        targetSlotID);
  if (!HandOver(source, receiver, pass, ObjectType::Recipe, objID)) return;

  pass.to->SpawnRecipe(objID, ingredientDoneList, hasPlate, time, SpawnType::Recieved, recipeState, -1);
  if (!NM::IsLocalPlayer(receiver)) return;
  if (SendController::instance) SendController::instance->SendRequestMovement(ObjectType::Recipe, source, targetSlotID);
  Trace("cmd spawn recipe");
  ShowEmoji(source, EmojiType::recipe);
}

// Takes the object from its sender, unless another pass or a spawn has reached the target slot first.
bool LevelController::HandOver(int source, int receiver, Route pass, ObjectType objType, int objID) {
  // The request had to come from the sender's side; the answer has to come from whoever acts for
  // the receiver.
  if (!SenderActsFor(receiver)) return false;
  if (!HasRoomFor(*pass.to, objType)) {
    // The answer said yes, but the slot has been taken since, so the object goes back just as
    // after a refusal.
    InvalidDragComputation(source, *pass.from, objType);
    return false;
  }
  if (ChatManagerScript::instance) ChatManagerScript::instance->DeleteRequest(receiver, objType, objID);
  Trace("Destroy From Source");
  // Removed before the callers spawn the copy, so the object is not on two tables at once.
  pass.from->DestroyObj(objType);
  if (NM::IsLocalPlayer(source)) {
    ShowEmoji(receiver, EmojiType::recieved);
    ShowEmoji(source, EmojiType::sended);
  }
  return true;
}

void LevelController::RpcInvalidDrag(int source, int sourceSlotID, int /*targetSlotID*/, int /*objID*/,
                                     ObjectType objType) {
  Trace("RpcInvalidDrag");
  if (SlotUI* slot = SlotNamedByPeer(source, sourceSlotID)) InvalidDragComputation(source, *slot, objType);
}

// The common way back for a refused, unanswered or overtaken pass. The sender's client undoes its
// drag, while other clients just show the object in its slot again. An empty slot is left alone,
// so a late refusal does no harm.
void LevelController::InvalidDragComputation(int source, SlotUI& sourceSlot, ObjectType objType) {
  ObjectBaseClass* obj = sourceSlot.Find(objType);
  if (!obj) return;
  // Also ends the wait in TakeBackIfUnanswered.
  obj->sending = false;
  if (NM::IsLocalPlayer(source)) return RevertDrag(obj, &sourceSlot, nullptr, false);
  obj->EnableImageChild();
  obj->TriggerSpawnTypeEvent(SpawnType::Regular);
}

// Pokes.

void LevelController::ForceTouch(int sourcePlayerID, int targetPlayerID) {
  Relay<&LevelController::RpcForceTouch>(sourcePlayerID, targetPlayerID);
}

void LevelController::RpcForceTouch(int source, int target) {
  if (!SenderActsFor(source)) return;
  for (const PhotonCustomPlayer* player : players()) {
    const int seat = player->thisPlayerID;
    // Naming oneself as target pokes everybody else. With seats 0 to 3 and source 1, target 3
    // pokes seat 3 alone, while target 1 pokes seats 0, 2 and 3.
    const bool isPoked = seat != source && (seat == target || target == source);
    if (isPoked && NM::IsLocalPlayer(source)) ShowPokeSent(seat);
    if (isPoked && NM::IsLocalPlayer(seat)) ShowPokeReceived(source);
  }
}

}  // namespace potluck
