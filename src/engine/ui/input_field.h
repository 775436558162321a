#pragma once

#include <optional>
#include <string>

#include "engine/ui/control.h"

namespace potluck {

enum class KeyboardKind;

// One line that the player types, with the on-screen keyboard where there is one. Editing happens at its end.
class InputField : public Control {
 public:
  enum class ContentType { Standard, Digits, Alphanumeric, Email, Password };

  InputField() { sinks = false; }

  std::string text;        // assigning it tells nobody
  int characterLimit = 0;  // code points; 0 for none
  ContentType contentType = ContentType::Standard;
  Ref<Text> label;
  Ref<Object> placeholder;  // active while the field is empty and idle

  HookOf<const std::string&> onValueChanged;
  HookOf<const std::string&> onSubmit;   // the enter key
  HookOf<const std::string&> onEndEdit;  // enter, back, or a press elsewhere

  void SetText(std::string value);

  // The keyboard that a tap at this point would open, if it lands on a field that takes taps. For a host whose
  // keyboard opens only inside the touch's own event, which comes before the frame that handles the tap.
  static std::optional<KeyboardKind> KeyboardForTapAt(Vec2 point);

  void Activate();  // takes the keyboard
  void Deactivate();
  bool isFocused() const;
  bool wasCanceled() const { return canceled_; }  // the back key ended the last edit

 private:
  void Awake() override;
  void OnDisable() override;
  void Update() override;
  void OnTap() override { Activate(); }
  void ReadKeys();
  bool Accepts(char32_t codePoint) const;
  void ReleaseKeyboard();

  bool canceled_ = false;
};

}  // namespace potluck
