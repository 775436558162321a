/*
 * Applies the player's choices for sound, vibration, power, language, ads and the linked social
 * account, and shows them on the settings page. Volumes go to the mixer and the preferences
 * together, and the switches are read back from storage when the page opens. A Facebook login ends
 * in a linkage answer, which may call one of the hooks; a request to link then waits for a success
 * or a failure. Awake must run first, since it sets the shared instance and the page that Update
 * reads.
 */
#include "screens/settings/settings.h"

#include "engine/core/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/data/data_base.h"
#include "foundation/localization/localization.h"
#include "foundation/pages/ui_page_base.h"
#include "foundation/sound/vibration_manager.h"
#include "online/phone/social.h"
#include "services/ads/ads_manager.h"
#include "services/login/play_fab_auth_service.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/global_save.h"

namespace potluck {
namespace {

// The volume itself is stored, 0 for sound and kMutedVolume for silence. ShowSwitches recognises a
// muted channel by that same value, so the two must keep using one constant.
void Mute(const AudioMixer& mixer, const char* key, bool mute) {
  const int volume = mute ? kMutedVolume : 0;
  mixer.SetVolume(volume);
  Preferences::SetInt(key, volume);
}

}  // namespace

void Settings::Awake() {
  instance = this;
  ShowLinked(false);
  PlayFabData::OnCheckFBLinkage.Add(this, &Settings::PlayFabData_OnCheckFBLinkage);
  if (RestorePurchasesButtonObj && RestorePurchasesButton) RestorePurchasesButtonObj->SetActive(false);
  SetRegionText();
  if (resetProgressButton) resetProgressButton->SetActive(DataBase::isDebugBuild());

  thisPage = GetComponent<UI_PageBase>();
  thisPage->OpenPageEvent.Add(this, &Settings::OnOpened);
  thisPage->ClosePageEvent.Add(this, &Settings::ConfirmChangeRegion);
}

void Settings::OnEnable() {
  playfabID->text = *PlayFabAuthService::PlayFabId;
  const phone::Social& social = phone::Social::Get();
  // Asks only when the social login is already there; otherwise the link control shown in Awake
  // stays up.
  if (social.isInitialized() && social.isLoggedIn()) PlayFabData::instance->CheckFacebookLinked();
  ShowLanguage();
  ShowPowerMode();
}

void Settings::OnOpened() {
  ShowSwitches(*sfxMuteToggle, *bgmMuteToggle, *vibrationToggle);  // a match's options may have changed them
  ShowPersonalizedAds();
  SetRegionText();
  // Noted after SetRegionText has taken over the client's region, so that closing the page can
  // tell whether the player chose another.
  regionOnOpen = selectedRegion;
}

void Settings::Update() {
  // Refreshed each frame while the page is open, since SelectRegion changes the choice and leaves
  // the text alone.
  if (thisPage->isOpened) SetSelectedRegion(regionText);
}

// ---- Sound and the device ----

void Settings::MuteSfx(bool mute) { Mute(sfxMixer, kSfxVolumeKey, mute); }
void Settings::MuteBGM(bool mute) { Mute(bgmMixer, kBgmVolumeKey, mute); }
void Settings::SetVibration(bool mute) { VibrationManager::SetVibrationEnabled(!mute); }

void Settings::ShowSwitches(Toggle& sfx, Toggle& bgm, Toggle& vibration) {
  sfx.isOn = Preferences::GetInt(kSfxVolumeKey) == kMutedVolume;
  bgm.isOn = Preferences::GetInt(kBgmVolumeKey) == kMutedVolume;
  vibration.isOn = !VibrationManager::VibrationEnabled();
}

void Settings::SetPowerMode(int mode) {
  GlobalSave::data->powerSave = mode;
  GlobalSave::Save();
  GlobalSave::data->SetToCurrentQualitySetting();
  ShowPowerMode();
}

void Settings::ShowPowerMode() {
  // A stored mode that matches no button leaves all highlights off.
  for (int i = 0; i < Count(powerModeButtons); ++i) powerModeButtons[i]->SetActive(i == GlobalSave::data->powerSave);
}

void Settings::SelectLanguage(int steps) {
  Localization::SetCurrentLanguage(Localization::currentLanguage() + steps);
  ShowLanguage();
}

void Settings::ShowLanguage() {
  if (languageText) languageText->text = Localization::GetCurrentLocLanguage();
}

// ---- The account ----

void Settings::TogglePersonalizedAds() {
  AdsManager::SetPersonalizedAdsEnabled(!AdsManager::PersonalizedAdsEnabled());
  ShowPersonalizedAds();
}

void Settings::ShowPersonalizedAds() {
  SetAllActive({personalizedAdsOn}, AdsManager::PersonalizedAdsEnabled());
  SetAllActive({personalizedAdsOff}, !AdsManager::PersonalizedAdsEnabled());
}

void Settings::RateUs() { rateDialog->OpenPage(); }

void Settings::LoginWithFacebook() {
  // Removing first keeps the handler registered once, however often the button is pressed. The
  // method is named because the listener added in Awake sits on the same event and must stay.
  PlayFabData::OnCheckFBLinkage.Remove(this, &Settings::OnFacebookReady);
  PlayFabData::OnCheckFBLinkage.Add(this, &Settings::OnFacebookReady);
  PlayFabAuthService::Instance().InitializeFacebook(/*doLogin=*/true);
}

void Settings::OnFacebookReady(bool linked, bool isMine) {
  PlayFabData::OnCheckFBLinkage.Remove(this, &Settings::OnFacebookReady);
  // A failed social login is answered "not linked" too, but it owns the screen with its error: the link can only be
  // offered to a player the social network knows.
  if (!linked && !phone::Social::Get().isLoggedIn()) return;
  if (!linked) return FBReadyToLink();
  isMine ? FBAlreadyLinked() : FBIsNotMine();
}

void Settings::UseFacebook(bool cloud) {
  if (cloud) return PlayFabData::instance->UseFBAccount();
  ListenFBEvents();
  PlayFabAuthService::Instance().LinkFacebook();
}

// Clears the pair before adding it, so a repeated request leaves one listener on each event.
// Either answer removes both, or the one that did not fire would still react to a later link.
void Settings::ListenFBEvents() {
  RemoveFBEvents();
  PlayFabAuthService::OnLinkFBSucceed.Add(this, &Settings::OnLinkFBSuccess);
  PlayFabAuthService::OnLinkFBFailed.Add(this, &Settings::OnLinkFBFailed);
}

void Settings::RemoveFBEvents() {
  PlayFabAuthService::OnLinkFBSucceed.Remove(this);
  PlayFabAuthService::OnLinkFBFailed.Remove(this);
}

void Settings::OnLinkFBSuccess() {
  RemoveFBEvents();
  PlayFabData_OnCheckFBLinkage(true, true);
}

void Settings::OnLinkFBFailed() {
  RemoveFBEvents();
  FBLinkFailed();
}

void Settings::PlayFabData_OnCheckFBLinkage(bool linked, bool isMine) {
  Log::Info("Check fb linkage, linked: {}, isMine: {}", linked, isMine);
  ShowLinked(isMine);
}

// Only isMine decides: an account that is linked to another player still shows the link control.
// With fewer than two objects in the list nothing is touched.
void Settings::ShowLinked(bool isMine) {
  if (Count(FBButton) < 2) return;
  SetAllActive({FBButton[0]}, !isMine);
  SetAllActive({FBButton[1]}, isMine);
}

}  // namespace potluck
