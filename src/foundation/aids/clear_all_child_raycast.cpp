/*
 * Takes the graphics below its object out of raycasts in one pass, so graphics added later keep
 * their own setting.
 */
#include "foundation/aids/clear_all_child_raycast.h"

#include "engine/anim/animator.h"
#include "engine/ui/graphic.h"

namespace potluck {

void ClearAllChildRaycast::Start() {
  if (DoOnStart) DisableAllRaycast();
}

void ClearAllChildRaycast::DisableAllRaycast() {
  for (Graphic* graphic : GetComponentsInChildren<Graphic>()) {
    // The object's own graphics are left as they are, so it can still be touched itself.
    if (&graphic->object() != &object()) graphic->raycastTarget = false;
  }
}

void ClearAllChildRaycast::AllAnimatorUnscaledTime() {
  for (Animator* animator : GetComponentsInChildren<Animator>()) animator->unscaledTime = true;
}

}  // namespace potluck
