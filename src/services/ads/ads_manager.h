#pragma once

#include <string>

#include "engine/core/core.h"

namespace potluck {

// Shows rewarded videos, and an interstitial between matches. Others decide when. Survives scene loads.
class AdsManager : public Component {
 public:
  static inline Instance<AdsManager> instance;
  static inline PerDevice<int> gamePlayed;  // matches started since the last interstitial

  std::string _appKey = "potluck1";  // at the ad network

  // The player's consent.
  static bool PersonalizedAdsEnabled();
  static void SetPersonalizedAdsEnabled(bool enabled);

  // True when the video has paid out, false when it could not be shown. A skipped video answers nobody, and a second
  // call takes the place of the first.
  void ShowRewardedAd(Callback<bool> callback);

  void ShowInterstitialAds(bool force = false);
  static bool CanShowInterstitialAds() { return gamePlayed > 0; }
  static void LoadInterstitialAd();

 private:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  void RewardedVideoAdRewardedEvent(const std::string& placement);
  void RewardedVideoAdShowFailedEvent(const std::string& error);
  void DisplayInterstitialAds();

  Callback<bool> _rewardedVideoCallback;
};

// Takes the player's answer to the question of personalised ads.
class PersonalizedAdsPopup : public Component {
 public:
  void YesClicked() { AdsManager::SetPersonalizedAdsEnabled(true); }
  void NoClicked() { AdsManager::SetPersonalizedAdsEnabled(false); }
};

}  // namespace potluck
