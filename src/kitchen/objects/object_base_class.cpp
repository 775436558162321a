/*
 * Spawn and action types are mapped to the hooks a template wires, one hook for each trigger.
 */
#include "kitchen/objects/object_base_class.h"

#include "match/spawn_type.h"

namespace potluck {

void ObjectBaseClass::TriggerSpawnTypeEvent(SpawnType spawnType) {
  switch (spawnType) {
    case SpawnType::Spawn: return OnSpawnedEvent();
    case SpawnType::Recieved: return OnRecievedEvent();
    case SpawnType::Transformed: return OnTransformedEvent();
    case SpawnType::Moved: return OnMovedEvent();
    case SpawnType::Regular: return OnRegularEvent();
  }
}

void ObjectBaseClass::TriggerActionTypeEvent(ActionType actionType) {
  // With only two action types, whatever is not a flip is raised as a rapid tap.
  actionType == ActionType::Flip ? OnFlipEvent() : OnRapidTapEvent();
}

}  // namespace potluck
