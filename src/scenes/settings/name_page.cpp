/*
 * Builds the dialog in which the player types a name, and connects it to SetNamePageTamberly.
 * Opening the page calls Rename, the enter key calls OnEndEdit and the button calls Confirm. The
 * page closes with the confirm button, the close button or onConfirmNameChange.
 */
#include "engine/ui/input_field.h"
#include "foundation/aids/input_field_extension.h"
#include "scenes/kit/pages.h"
#include "scenes/main_scene.h"
#include "scenes/settings/settings_pages.h"
#include "screens/settings/set_name_page.h"

namespace potluck::scenes {

void BuildNamePage(MainScene& scene) {
  auto dialog = kit::Dialog(scene.popups, "NamePage", Term("Settings/Your_Name"), kit::Secondary);
  dialog.body.Move(0, 260);  // clear of the keyboard
  kit::CloseButton(dialog).OnClick(dialog.page, &UI_PageBase::ClosePage);
  auto& entry = dialog.root.Add<SetNamePageTamberly>();
  entry.caseLimitation = SetNamePage::CaseLimitation::ToUpper;
  entry.maxNameCount = 8;
  dialog.page.OpenPageEvent.Wire(entry, &SetNamePage::Rename);
  entry.onConfirmNameChange.Wire(dialog.page, &UI_PageBase::ClosePage);

  kit::Body(dialog.body, "Hint", Term("Settings/Your_Name_Hint"));
  Node field = kit::Field(dialog.body, "Input", Term("Settings/Type_Name"));
  field.Add<InputFieldExtension>().activateInputOnEnabled = true;
  entry.tmpNameInput = field;
  entry.tmpNameInput->contentType = InputField::ContentType::Alphanumeric;
  // Only the enter key: a press elsewhere ends the editing too, and may be one on Close.
  entry.tmpNameInput->onSubmit.Wire(entry, &SetNamePageTamberly::OnEndEdit);
  // Handed over without text; it sits inside the field, at its right end.
  entry.maxNameCountText = kit::Caption(field, "Left").Width(90).At(kRight);

  entry.validUserButton = kit::Button(dialog.body, "Confirm", kit::Primary, Term("Common/Confirm"))
                              .OnClick(entry, &SetNamePage::Confirm)
                              .OnClick(dialog.page, &UI_PageBase::ClosePage);
  // The twin of the confirm button, with the same label, for a name that is not valid. It takes no
  // presses, so it needs no handler.
  Node tooShort = kit::Button(dialog.body, "TooShort", kit::Quiet, Term("Common/Confirm"));
  tooShort.Get<Button>().interactable = false;
  entry.invalidUserButton = tooShort;
}

}  // namespace potluck::scenes
