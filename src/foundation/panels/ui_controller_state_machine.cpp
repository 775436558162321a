/*
 * Hangs handlers on an animator's states so that they drive the panel and report back to it.
 * Entering Init calls Show or Hide, and a finished Show or Hide clip starts a routine on the panel
 * that calls OnShow or OnHide at the end of the frame. The panel is looked up at each event, so it
 * may be added after the animator.
 */
#include "foundation/panels/ui_controller_state_machine.h"

#include "engine/anim/animator.h"
#include "foundation/panels/ui_controller.h"

namespace potluck {
namespace {

using Ending = void (UIController::*)();

UIController* PanelOf(const Animator& animator) {
  auto* panel = animator.GetComponent<UIController>();
  if (!panel) Log::Error("{} missing script: UIController", animator.object().name);
  return panel;
}

void OnInit(const Animator& animator) {
  UIController* panel = PanelOf(animator);
  if (!panel) return;
  // With both flags set, showing wins.
  if (panel->showOnAwake) return panel->Show();
  if (panel->hideOnAwake) panel->Hide();
}

Routine ReportAtEndOfFrame(UIController* panel, Ending ending) {
  co_await EndOfFrame();
  (panel->*ending)();
}

// Once in each pass through the state.
void ReportEndOf(AnimatorState& state, Ending ending) {
  const auto reported = std::make_shared<bool>(false);
  state.onEnter = [reported](Animator&) { *reported = false; };
  state.onUpdate = [reported, ending](Animator& animator) {
    // The flag is set only once the clip has run out, because the time is tested first. For
    // updates at 0.9, 1.02 and 1.1, only the second reports; entering the state again clears the
    // flag.
    if (animator.normalizedTime() < 1 || std::exchange(*reported, true)) return;
    if (UIController* panel = PanelOf(animator)) panel->StartRoutine(ReportAtEndOfFrame(panel, ending));
  };
}

}  // namespace

void UIControllerStateMachine::AttachTo(Animator& animator) {
  for (AnimatorState& state : animator.states) {
    if (state.name == UIController::kInit) state.onEnter = OnInit;
    if (state.name == UIController::kShow) ReportEndOf(state, &UIController::OnShow);
    if (state.name == UIController::kHide) ReportEndOf(state, &UIController::OnHide);
  }
}

}  // namespace potluck
