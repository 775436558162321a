#pragma once

#include "engine/core/core.h"

namespace potluck {

class UI_PageBase;
class UIController;

// Brings a page and a panel to one state, and leaves alone whichever is in it already.
class UIControllerCheckInvolk : public Component {
 public:
  Ref<UI_PageBase> ui_page;
  Ref<UIController> ui_controller;

  void ControllerInvolk(bool state);
};

}  // namespace potluck
