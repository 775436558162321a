#pragma once

#include "engine/core/core.h"

namespace potluck {

class InputField;

// The login panel.
class PlayFabUI : public Component {
 public:
  Ref<InputField> usernameInput;  // takes the e-mail address
  Ref<InputField> passwordInput;
};

}  // namespace potluck
