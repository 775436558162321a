/*
 * Keeps its object at the pointer, frame by frame, and hands it to PoolManager::Despawn when
 * OnTimeOut fires.
 */
#include "kitchen/touch/ghost_object.h"

#include "engine/ui/image.h"
#include "foundation/common/pool_manager.h"
#include "kitchen/touch/touch_manager.h"
#include "match/level_events.h"

namespace potluck {

void GhostObject::SetImage(const Sprite& sprite) {
  if (_image) _image->sprite = sprite;
}

void GhostObject::Start() {
  LevelEvents::OnTimeOut.Add(this, [this] {
    // The listener stays subscribed while the object is inactive, so such a ghost is skipped.
    if (object().activeInHierarchy()) PoolManager::Despawn(&object());
  });
}

void GhostObject::Update() {
  if (TouchManager::instance) object().SetPosition(TouchManager::instance->pointerPosition());
}

}  // namespace potluck
