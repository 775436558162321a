/*
 * Copies the target's position on enabling, or on each frame once the wait has run down.
 */
#include "foundation/layout/to_target_position.h"

namespace potluck {

void ToTargetPosition::OnEnable() {
  currentWait = waitTillCheck;
  if (doOnEnable) JumpToTarget();
}

void ToTargetPosition::Update() {
  if (!doOnUpdate) return;
  if (currentWait <= 0) return JumpToTarget();
  currentWait -= Time::Delta();
}

void ToTargetPosition::JumpToTarget() {
  if (targetPosition) object().SetPosition(targetPosition->position());
  // An inactive target has still been copied by now; the hook is raised as well.
  if (!targetPosition || !targetPosition->activeInHierarchy()) onFailToFollow();
}

}  // namespace potluck
