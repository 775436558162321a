#include "foundation/aids/input_field_extension.h"

#include "engine/ui/input_field.h"
#include "foundation/pages/ui_page_base.h"

namespace potluck {

void InputFieldExtension::OnEnable() {
  if (activateInputOnEnabled) ShowPhoneKeyboard();
}

void InputFieldExtension::ShowPhoneKeyboard() {
  if (auto* field = GetComponent<InputField>()) field->Activate();
}

// Once for each cancelling, since the field goes on reporting it until the next edit.
void InputFieldExtension::Update() {
  const auto* field = GetComponent<InputField>();
  const bool canceled = field && field->wasCanceled();
  if (std::exchange(wasCanceled, canceled) || !canceled) return;
  if (auto* page = GetComponentInParent<UI_PageBase>()) page->ClosePage();
}

}  // namespace potluck
