/*
 * Keeps a name's field, its remaining count and its valid or invalid marker in step. A change of
 * the text first forces the case, then recounts the characters. Confirming passes the name to the
 * listeners, and the derived page gives it to the player data before that.
 */
#include "screens/settings/set_name_page.h"

#include "engine/text/utf8.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/common/objects.h"
#include "services/player_data/play_fab_data.h"

namespace potluck {

void SetNamePage::Awake() {
  if (!tmpNameInput) return;
  tmpNameInput->onValueChanged.Add(this, &SetNamePage::OnTextChanged);
  tmpNameInput->characterLimit = maxNameCount;
}

std::string SetNamePage::inputName() const { return tmpNameInput ? tmpNameInput->text : ""; }

void SetNamePage::SetText(std::string text) {
  // The comparison ends a round trip: if setting the text raises the change event again, the
  // second pass finds the case already right and leaves the field alone.
  if (tmpNameInput && tmpNameInput->text != text) tmpNameInput->SetText(std::move(text));
}

void SetNamePage::OnTextChanged(const std::string& text) {
  if (caseLimitation == CaseLimitation::ToLower) SetText(ToLower(text));
  if (caseLimitation == CaseLimitation::ToUpper) SetText(ToUpper(text));
  Refresh();
}

void SetNamePage::Refresh() {
  charaCount = CountCodePoints(inputName());
  SetAllActive({validUserButton}, charaCount > 0);
  SetAllActive({invalidUserButton}, charaCount == 0);
  SetAllActive({unavailableUserButton}, false);
  if (maxNameCountText) maxNameCountText->text = std::to_string(std::max(maxNameCount - charaCount, 0));
}

void SetNamePageTamberly::Confirm() {
  PlayFabData::instance->UpdatePlayerName(inputName());
  SetNamePage::Confirm();
}

void SetNamePageTamberly::OnEndEdit() {
  if (CountCodePoints(inputName()) < 2) return;
  Confirm();
  Log::Info("OnEndEdit");
  onConfirmNameChange();
}

}  // namespace potluck
