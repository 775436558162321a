#pragma once

#include <string>

#include "engine/core/core.h"
#include "foundation/common/del.h"

namespace potluck {

class InputField;
class Text;

// Takes a name: keeps it within a length, forces its case, and shows whether it will do.
class SetNamePage : public Component {
 public:
  enum class CaseLimitation { Unlimited, ToUpper, ToLower };

  static inline Del::StrArg OnNameChanged;

  // Set by the scene. Each object may be absent.
  CaseLimitation caseLimitation = CaseLimitation::Unlimited;
  int maxNameCount = 6;
  Ref<InputField> tmpNameInput;
  Ref<Text> maxNameCountText;  // the characters that are left
  Ref<Object> validUserButton, invalidUserButton, unavailableUserButton;

  int charaCount = 0;

  std::string inputName() const;
  void SetText(std::string text);
  void Rename() { SetText(""); }
  virtual void Refresh();
  virtual void Confirm() { OnNameChanged(inputName()); }  // takes an empty name too

 private:
  void Awake() override;
  void OnEnable() override { Refresh(); }
  void OnTextChanged(const std::string& text);
};

// Takes the name under which other players see this one.
class SetNamePageTamberly : public SetNamePage {
 public:
  Hook onConfirmNameChange;

  void Confirm() override;
  void OnEndEdit();  // confirms a name of two characters or more
};

}  // namespace potluck
