/*
 * Passes one call on to every panel of a group and gathers their endings. Init fills the list if
 * asked to and hooks each member up under its index; each ending is then recorded under that
 * index, and the group's hooks and events follow from the record.
 */
#include "foundation/panels/ui_controller_hide_all.h"

#include "foundation/panels/ui_controller.h"

namespace potluck {

void UI_Controller_Hide_All::Init() {
  // Awake and CallAll both come here, and a second pass would hook every member up twice. The
  // indexes bound below must keep matching the list afterwards.
  if (std::exchange(doneInit, true)) return;
  if (collectFromChild) {
    const auto panels = GetComponentsInChildren<UIController>();
    list.assign(panels.begin(), panels.end());
  }
  uiStateList.resize(list.size());
  for (int i = 0; i < Count(list); ++i) {
    if (!list[i]) continue;
    list[i]->onShow.Add(this, &UI_Controller_Hide_All::OnMemberShown, i);
    list[i]->onHide.Add(this, &UI_Controller_Hide_All::OnMemberHidden, i);
  }
}

void UI_Controller_Hide_All::OnEnable() {
  if (showAllUI_controllerOnEnable) CallAllChildShow();
}

void UI_Controller_Hide_All::CallAllChildShow() {
  // Activation comes before CallAll, since Init collects active panels only.
  object().SetActive(true);
  CallAll(&UIController::Show);
}

void UI_Controller_Hide_All::CallAllChildHide() { CallAll(&UIController::Hide); }

void UI_Controller_Hide_All::CallAll(void (UIController::*operation)()) {
  Init();
  for (UIController* member : list) {
    if (member) (member->*operation)();
  }
}

// Tells whether every member that still exists is now in that state.
bool UI_Controller_Hide_All::Record(int member, UI_State state) {
  // With members Shown, Unknown, Shown the answer is false; once the middle one is shown it is
  // true, and true again at each later showing while none has hidden.
  uiStateList[member] = state;
  for (int i = 0; i < Count(uiStateList); ++i) {
    if (ElementOrDefault(list, i) && uiStateList[i] != state) return false;
  }
  return true;
}

void UI_Controller_Hide_All::OnMemberShown(int member) {
  if (Record(member, UI_State::Shown)) {
    onAllChildDoneShow();
    OnAllChildDoneShow();
  }
  onAnyChildDoneShow();
  OnAnyChildDoneShow();
}

void UI_Controller_Hide_All::OnMemberHidden(int member) {
  if (Record(member, UI_State::Hidden)) {
    onAllChildDoneHide();
    OnAllChildDoneHide();
  }
  onAnyChildDoneHide();
  OnAnyChildDoneHide();
}

}  // namespace potluck
