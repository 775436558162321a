#include "screens/notices/leave_kitchen_confirmation_ui.h"

#include "foundation/pages/ui_page_base.h"
#include "multiplayer/lobby/top_panel.h"

namespace potluck {

void LeaveKitchenConfirmationUI::Awake() {
  if (!instance) instance = this;
  TopPanel::OnOnlineModeExitAttempt.Add(this, &LeaveKitchenConfirmationUI::ShowConfirmation);
  TopPanel::OnConfirmLevelSelect.Add(this, &LeaveKitchenConfirmationUI::Cancelled);
}

void LeaveKitchenConfirmationUI::ShowConfirmation() {
  if (thisPage) thisPage->OpenPage();
}

void LeaveKitchenConfirmationUI::Cancelled() {
  if (thisPage) thisPage->ClosePage();
}

void LeaveKitchenConfirmationUI::Confirmed() {
  Cancelled();
  OnOnlineModeExit();
}

}  // namespace potluck
