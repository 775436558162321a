// The small panels beside the settings page.
#pragma once

#include "engine/core/core.h"

namespace potluck {

class Text;
class Toggle;

// A page for the region alone, on its object. The choice takes effect when it closes.
class SetRegionUI : public Component {
 public:
  Ref<Text> regionText;

  void SelectRegion(bool right);
  void UpdateText();
  void ChangeRegion();

 private:
  void Awake() override;
  void OnOpened();
  void OnClosed();
};

// The three switches of the settings, in a match.
class IngameOptions : public Component {
 public:
  Ref<Toggle> SfxToggle, BgmToggle, VibrationToggle;  // on means silent, or still

  void ToggleSFX(bool mute);
  void ToggleBGM(bool mute);
  void ToggleVibration(bool mute);

 private:
  void Start() override;
};

// Erases all progress, but only when the backend's copy can go too.
class ResetProgressUI : public Component {
 public:
  Hook OnConnected, OnNotConnected;

  void CheckInternetConnectivity();

 private:
  void OnAnswer(bool connected);
};

}  // namespace potluck
