/*
 * Connects three small panels to the settings, the room client and the save. The region page takes
 * over the client's region when it opens, lets the player step through the choices, and asks for a
 * change if the two differ when it closes. The switches and the region calls act through
 * Settings::instance, so a Settings must have awoken before they are used.
 */
#include "screens/settings/option_panels.h"

#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/pages/ui_page_base.h"
#include "multiplayer/connection/network_connection.h"
#include "online/rooms/client.h"
#include "screens/settings/settings.h"
#include "services/save/local_save_load.h"

namespace potluck {

void SetRegionUI::Awake() {
  UI_PageBase& page = *GetComponent<UI_PageBase>();
  page.OpenPageEvent.Add(this, &SetRegionUI::OnOpened);
  page.ClosePageEvent.Add(this, &SetRegionUI::OnClosed);
}

void SetRegionUI::OnOpened() {
  Settings::selectedRegion = Settings::CloudCodeToRegion(rooms::Client::Get().region());
  UpdateText();
}

void SetRegionUI::OnClosed() {
  // Compares with the region in use, so stepping away and back again causes no reconnect.
  if (rooms::Client::Get().region() != Settings::RegionToCloudCode(Settings::selectedRegion)) ChangeRegion();
}

void SetRegionUI::SelectRegion(bool right) {
  Settings::instance->SelectRegion(right);
  UpdateText();
}

void SetRegionUI::UpdateText() { Settings::SetSelectedRegion(regionText); }
void SetRegionUI::ChangeRegion() { Settings::instance->ChangeRegion(); }

void IngameOptions::Start() { Settings::ShowSwitches(*SfxToggle, *BgmToggle, *VibrationToggle); }
void IngameOptions::ToggleSFX(bool mute) { Settings::instance->MuteSfx(mute); }
void IngameOptions::ToggleBGM(bool mute) { Settings::instance->MuteBGM(mute); }
void IngameOptions::ToggleVibration(bool mute) { Settings::instance->SetVibration(mute); }

void ResetProgressUI::CheckInternetConnectivity() {
  NetworkConnection::ConnectedToNetwork({this, &ResetProgressUI::OnAnswer});
}

void ResetProgressUI::OnAnswer(bool connected) {
  if (!connected) return OnNotConnected();
  // The hook is called before the progress is wiped; without a connection nothing is erased.
  OnConnected();
  LocalSaveLoad::staticSaveLoad->ResetAndReload();
}

}  // namespace potluck
