#pragma once

#include "engine/core/core.h"

namespace potluck {

// Opens the keyboard for the input field of its object, and closes its page when the player cancels typing.
class InputFieldExtension : public Component {
 public:
  bool activateInputOnEnabled = false;

  void ShowPhoneKeyboard();

 private:
  void OnEnable() override;
  void Update() override;

  bool wasCanceled = false;
};

}  // namespace potluck
