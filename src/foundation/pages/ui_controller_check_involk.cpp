/*
 * Compares each target with the wanted state before acting on it, and skips one that is not set.
 */
#include "foundation/pages/ui_controller_check_involk.h"

#include "foundation/pages/ui_page_base.h"
#include "foundation/panels/ui_controller.h"

namespace potluck {

void UIControllerCheckInvolk::ControllerInvolk(bool state) {
  // A page asked for its present state would only log a double call.
  if (ui_page && ui_page->isOpened != state) state ? ui_page->OpenPage() : ui_page->ClosePage();
  if (ui_controller && ui_controller->isActiveAndEnabled() != state)
    state ? ui_controller->Show() : ui_controller->Hide();
}

}  // namespace potluck
