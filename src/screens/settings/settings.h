#pragma once

#include <string>
#include <string_view>

#include "engine/core/core.h"
#include "foundation/common/objects.h"
#include "foundation/sound/mixers.h"

namespace potluck {

class Button;
class Text;
class Toggle;
class UI_PageBase;

// The player's settings. It sits on the settings page's object, and the other option panels act through it.
class Settings : public Component {
 public:
  // Of the room service.
  enum class Regions { Asia, Europe, Australia, Japan, Korea, Russia, RussiaEast, SouthAmerica, US, USWest };

  static inline Instance<Settings> instance;
  static inline PerDevice<Regions> selectedRegion{Regions::Asia};  // on show; in use once its page has closed

  // Set by the scene.
  Ref<Text> playfabID, regionText, languageText;
  Ref<Toggle> sfxMuteToggle, bgmMuteToggle, vibrationToggle;  // on means silent, or still
  Ref<Object> personalizedAdsOff, personalizedAdsOn;
  ObjectList powerModeButtons;  // the highlight of each mode
  ObjectList FBButton;          // the link control and the linked marker
  Ref<Object> RestorePurchasesButtonObj;
  Ref<Button> RestorePurchasesButton;
  Ref<Object> resetProgressButton;
  Ref<UI_PageBase> rateDialog;
  Hook FBAlreadyLinked, FBLinkFailed, FBIsNotMine, FBReadyToLink;

  // Sound and the device.
  void MuteSfx(bool mute);
  void MuteBGM(bool mute);
  void SetVibration(bool mute);
  static void ShowSwitches(Toggle& sfx, Toggle& bgm, Toggle& vibration);  // as they are stored
  void SetPowerMode(int mode);
  void SelectLanguage(int steps);

  // The region.
  static std::string_view RegionToCloudCode(Regions region);
  static Regions CloudCodeToRegion(std::string_view code);  // Asia for one that has no entry
  static void SetSelectedRegion(Text* text);
  void SelectRegion(bool right);
  void ConfirmChangeRegion();
  void ChangeRegion();

  // The account.
  void TogglePersonalizedAds();
  void ShowPersonalizedAds();
  void RateUs();
  void LoginWithFacebook();
  void UseFacebook(bool cloud);  // switches to that account's progress, or links the account to this one

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnOpened();

  void ShowLanguage();
  void ShowPowerMode();
  static void SetRegionText();
  Routine ConnectToRegion(std::string code);

  void PlayFabData_OnCheckFBLinkage(bool linked, bool isMine);
  void ShowLinked(bool isMine);
  void OnFacebookReady(bool linked, bool isMine);
  void ListenFBEvents();
  void RemoveFBEvents();
  void OnLinkFBSuccess();
  void OnLinkFBFailed();

  const AudioMixer sfxMixer = kSfxMixer;
  const AudioMixer bgmMixer = kBgmMixer;
  Ref<UI_PageBase> thisPage;
  Regions regionOnOpen = Regions::Asia;
};

}  // namespace potluck
