/*
 * Ties the listed panels' show and hide hooks to the home canvas and the shared overlay, once, at
 * start. Toggle gets both pairs of listeners, OpenOnly just the showing pair and CloseOnly just
 * the hiding pair.
 */
#include "foundation/switches/ui_manager.h"

#include "engine/ui/canvas_group.h"
#include "foundation/panels/ui_controller.h"

namespace potluck {

UIController* CanvasController::controller() const { return uiController; }

void UIManager::Start() {
  for (const CanvasController* canvas : canvasControllers) {
    UIController* panel = canvas ? canvas->controller() : nullptr;
    // An empty entry, or a canvas without a panel, is passed over.
    if (!panel) continue;
    if (canvas->State != CanvasController::TransitionState::CloseOnly) {
      panel->onShow.Add(this, &UIManager::SetHomeAlpha, 0.f);
      panel->onStartShow.Add(overlay, &UIController::Show);
    }
    if (canvas->State != CanvasController::TransitionState::OpenOnly) {
      panel->onHide.Add(this, &UIManager::SetHomeAlpha, 1.f);
      panel->onHide.Add(overlay, &UIController::Hide);
    }
  }
}

void UIManager::SetHomeAlpha(float alpha) {
  if (homeCanvas) homeCanvas->alpha = alpha;
}

}  // namespace potluck
