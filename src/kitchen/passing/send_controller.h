#pragma once

#include "engine/core/core.h"
#include "kitchen/objects/object_type.h"

namespace potluck {

class ObjectBaseClass;
class SlotUI;

// The flights of passed objects. The tables change at once; each client then shows where the object came from.
class SendController : public Component {
 public:
  static inline Instance<SendController> instance;

  // The object that has just been spawned in a local slot flies in from an avatar, or from a solo customer.
  void SendRequestMovement(ObjectType objType, int sourcePlayerID, int targetSlotID);
  void SendRequestMovementSolo(ObjectType objType, const Object& sourceCostumer, SlotUI& targetSlot);

  // A copy flies between two other players.
  void SendMovementAvatar(ObjectType objType, int sourcePlayerID, int targetPlayerID, int objID);
  // A copy flies at the local table, which is full, and falls short.
  void InvalidSendRequestMovement(ObjectType objType, int sourcePlayerID, int objID);

  // Set by the scene. Times are seconds; a curve gives the share of the way over the share of the time.
  float sendMoveTime = 0.4f;
  Curve animationCurve;
  Curve sendAvatarCurve, sendAvatarCurveY;
  float sendingSpeedY = 220;  // the height of the arc
  float scalingTime = 0.15f;
  float invalidMoveTime = 0.4f;
  float invalidMove_HideOffset = 0.4f;
  float invalidMove_DestroyOffset = 1;
  Curve easeInNotReach;
  Ref<Object> invalidMoveToLocation;
  float copyScale = 1;
  int flightLayer = 0;  // the sorting order of whatever is in the air
  bool debugMode = false;

 private:
  void Awake() override;

  ObjectBaseClass* LaunchCopy(ObjectType objType, int objID, int sourcePlayerID, Object* destination) const;
  Routine Fly(Ref<Object> item, float overTime, Curve along, Curve height = {});
  Routine MoveItem(Ref<ObjectBaseClass> item);
  Routine MoveItemToAvatar(Ref<Object> item);
  Routine HideMoveItem(Ref<ObjectBaseClass> item);
  Routine DestroyMoveItem(Ref<Object> item);
};

}  // namespace potluck
