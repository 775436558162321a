/*
 * Turns calls of Show and Hide into animator states, and the ends of those states into hooks and
 * callbacks. With a controller, OnShow and OnHide normally arrive from the state machine once a
 * clip has run out; without one, SetIsShow calls them directly. Show and Hide each withdraw the
 * opposite trigger before they set their own.
 */
#include "foundation/panels/ui_controller.h"

#include "engine/anim/animator.h"

namespace potluck {

Animator* UIController::animator() const {
  if (!animator_) animator_ = GetComponent<Animator>();
  return animator_;
}

bool UIController::hasController() const { return animator() && animator()->hasController(); }
bool UIController::isValidController() const { return animator() && animator()->isInitialized(); }

bool UIController::canTransitionToSelf() const {
  return isValidController() && animator()->GetBool("Can Transition To Self");
}

bool UIController::isPlaying() const {
  return isValidController() && (animator()->IsIn(kShow) || animator()->IsIn(kHide)) &&
         animator()->normalizedTime() < 1;
}

bool UIController::isShow() const {
  if (!hasController()) return object().activeSelf();
  return isValidController() && (animator()->IsIn(kShow) || animator()->IsIn("OnShow"));
}

void UIController::SetIsShow(bool show) {
  if (!hasController()) return show ? OnShow() : OnHide();
  const char* state = show ? kShow : kHide;
  // In Init no trigger is needed, as the state is played directly; from any other state the
  // trigger leads there.
  animator()->IsIn(kInit) ? animator()->Play(state) : animator()->SetTrigger(state);
}

void UIController::Show() {
  onStartShow();
  Withdraw(kHide);
  // A panel already showing is not started again. If its clip has ended, no further end would be
  // reported, so OnShow is called here and a callback from ShowThen still runs; if the clip is
  // playing, its own end will do that.
  if (isShow() && !canTransitionToSelf()) {
    if (!isPlaying()) OnShow();
    return;
  }
  object().SetActive(true);
  SetIsShow(true);
}

void UIController::Hide() {
  onStartHide();
  Withdraw(kShow);
  if (isShow() || canTransitionToSelf()) return SetIsShow(false);
  if (!isPlaying()) OnHide();
}

// A trigger acts only late in the frame. Of a Show and a Hide before then, the last one holds.
void UIController::Withdraw(std::string_view trigger) {
  if (hasController()) animator()->ResetTrigger(trigger);
}

void UIController::ShowThen(Callback<> callback) {
  disposableOnShow.Add(std::move(callback));
  Show();
}

void UIController::OnShow() {
  onShow();
  // The list is emptied before it runs, so a callback that calls ShowThen again is kept for the
  // next end of showing.
  std::exchange(disposableOnShow, {})();
}

void UIController::OnHide() {
  // A Show trigger still pending means that the panel was asked back after hiding began; the
  // object then stays active and alive, though onHide is still raised.
  const bool showsAgain = isValidController() && animator()->GetBool(kShow);
  if (!showsAgain && onHideAction == OnHideAction::Disable) object().SetActive(false);
  if (!showsAgain && onHideAction == OnHideAction::Destory) object().Destroy();
  onHide();
}

}  // namespace potluck
