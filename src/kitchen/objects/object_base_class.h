#pragma once

#include "engine/core/core.h"
#include "kitchen/objects/object_type.h"

namespace potluck {

class Image;
class ObjData;
class SlotUI;
enum class SpawnType;

// What a tool has just done to the food on it.
enum class ActionType { RapidTap, Flip };

// Anything that lies in a table slot: an ingredient, a tool or an order. Every client holds those of all tables.
class ObjectBaseClass : public Component {
 public:
  using ObjectType = potluck::ObjectType;

  // A dragged object stays in its slot, hidden.
  void DisableImageChild() { object().SetActive(false); }
  void EnableImageChild() { object().SetActive(true); }

  virtual Vec2 restingPlace() const { return {}; }  // in its slot

  // Each raises the hook of that kind.
  virtual void TriggerSpawnTypeEvent(SpawnType spawnType);
  void TriggerActionTypeEvent(ActionType actionType);

  // Set by the slot.
  ObjData* data = nullptr;
  ObjectType objectType = ObjectType::Ingredient;
  Ref<SlotUI> slot;
  bool sending = false;  // on its way to another player
  bool state = false;    // travels with the object when it is passed
  int progressInt = 0;
  float progressFloat = 0;

  bool flying = false;  // a passing animation carries it to its resting place

  // Set by the template.
  Ref<Image> image;
  Ref<Image> secondaryImage;
  Ref<Object> ghostTargetPrefab;  // the part that a drag ghost shows and a hint's arrow starts from
  Hook OnSpawnedEvent, OnRecievedEvent, OnTransformedEvent, OnMovedEvent, OnRegularEvent;
  Hook OnRapidTapEvent, OnFlipEvent;
};

}  // namespace potluck
