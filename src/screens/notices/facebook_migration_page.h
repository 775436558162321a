#pragma once

#include "engine/core/core.h"

namespace potluck {

class Text;

// Asks which progress a social account is to keep. It sits on that page's object.
class FacebookMigrationPage : public Component {
 public:
  // Set by the scene.
  Ref<Object> cloudBtn, descBox;
  Ref<Text> titleText;

  void Open() { Show(true); }  // the account has progress of its own
  void OpenWithoutCloud() { Show(false); }

 private:
  void Show(bool backupFound);
};

}  // namespace potluck
