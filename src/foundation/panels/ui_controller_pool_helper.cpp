/*
 * Restarts the show animation of all panels in and under a pooled object at each activation. Awake
 * gathers them once, inactive ones included; OnEnable then crossfades their animators directly,
 * without UIController::Show, so onStartShow is not raised.
 */
#include "foundation/panels/ui_controller_pool_helper.h"

#include "engine/anim/animator.h"
#include "foundation/common/pool_manager.h"
#include "foundation/panels/ui_controller.h"

namespace potluck {

void UIController_PoolHelper::Awake() {
  const auto panels = GetComponentsInChildren<UIController>(Search::IncludeInactive);
  controllers.assign(panels.begin(), panels.end());
}

void UIController_PoolHelper::OnEnable() {
  object().SetLocalPosition({});
  for (const UIController* panel : controllers) {
    if (panel && panel->animator() && !panel->isPlaying()) panel->animator()->CrossFade(UIController::kShow);
  }
}

void UIController_PoolHelper::Despawn() { PoolManager::Despawn(&object()); }

}  // namespace potluck
