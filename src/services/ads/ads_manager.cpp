/*
 * Passes ad requests from the game to the phone's ad network and turns the network's events into
 * answers. The first component to wake claims the shared instance and starts the network, and its
 * Start subscribes to the events. A rewarded request passes an internet check and leaves its
 * callback in a member, which the reward or failure event later takes and calls. An interstitial
 * request only starts a load; the ready event shows it and resets the match count that gates
 * unforced requests.
 */
#include "services/ads/ads_manager.h"

#include "engine/core/preferences.h"
#include "foundation/common/utils.h"
#include "online/phone/ads.h"
#include "screens/notices/connection_notices.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

constexpr char kConsentKey[] = "PersonalizedAds";

phone::Ads& Network() { return phone::Ads::Get(); }

void Note(std::string_view message) { Utils::Log(message, "AdsManager", {1, 0, 1}); }

}  // namespace

bool AdsManager::PersonalizedAdsEnabled() { return Preferences::GetInt(kConsentKey) == 1; }

void AdsManager::SetPersonalizedAdsEnabled(bool enabled) {
  // Stored even when no manager is alive; Awake reads the stored answer and hands it to the
  // network then.
  Preferences::SetInt(kConsentKey, enabled);
  if (instance) Network().SetConsent(enabled);
}

void AdsManager::Awake() {
  if (instance) return object().Destroy();
  instance = this;
  object().SurviveSceneLoads();
  Network().SetConsent(PersonalizedAdsEnabled());
  Network().Initialize(_appKey);
}

void AdsManager::Start() {
  // A duplicate that Awake has told to be destroyed must not subscribe if it still gets here, or
  // each ad event would be handled twice.
  if (instance != this) return;
  phone::Ads& network = Network();
  network.SetDiagnostics(true);
  network.ValidateIntegration();

  network.OnRewarded.Add(this, &AdsManager::RewardedVideoAdRewardedEvent);
  network.OnShowFailed.Add(this, &AdsManager::RewardedVideoAdShowFailedEvent);
  network.OnOpened.Add(this, [] { Note("RewardedVideoAdOpenedEvent"); });
  network.OnClosed.Add(this, [] { Note("RewardedVideoAdClosedEvent"); });
  network.OnStarted.Add(this, [] { Note("RewardedVideoAdStartedEvent"); });
  network.OnEnded.Add(this, [] { Note("RewardedVideoAdEndedEvent"); });
  network.OnAvailabilityChanged.Add(this, [](bool available) {
    Note(Format("RewardedVideoAvailabilityChangedEvent: {}", available ? "True" : "False"));
  });
  network.OnInterstitialReady.Add(this, &AdsManager::DisplayInterstitialAds);
}

void AdsManager::OnApplicationPause(bool paused) { Network().SetPaused(paused); }

void AdsManager::ShowRewardedAd(Callback<bool> callback) {
  const auto onChecked = [this, callback](bool online) {
    if (!online) return callback(false);
    Note("ShowRewardedAd");
    _rewardedVideoCallback = callback;
    // After a double tap the video is already running, and pays the newer caller.
    if (!Network().isShowingVideo()) Network().ShowRewardedVideo();
  };
  InternetNotAccessible::CheckInternetAvailability(true, {this, onChecked});
}

void AdsManager::RewardedVideoAdRewardedEvent(const std::string& placement) {
  Note("RewardedVideoAdRewardedEvent: " + placement);
  ++LocalSaveLoad::data->player.tracker.timesWatchedAds;
  // The member is emptied before the call, so a callback that asks for another video keeps its new
  // callback instead of having it wiped.
  std::exchange(_rewardedVideoCallback, nullptr)(true);
}

void AdsManager::RewardedVideoAdShowFailedEvent(const std::string& error) {
  Note("RewardedVideoAdShowFailedEvent: " + error);
  std::exchange(_rewardedVideoCallback, nullptr)(false);
}

void AdsManager::ShowInterstitialAds(bool force) {
  if (force || CanShowInterstitialAds()) LoadInterstitialAd();
}

void AdsManager::LoadInterstitialAd() {
  Network().LoadInterstitial();
  Note("Loading Interstitial Ads");
}

void AdsManager::DisplayInterstitialAds() {
  Note("Interstitial Ads shown");
  if (!Network().IsInterstitialReady()) return;
  Network().ShowInterstitial();
  // Reset only once an ad is shown, so a load that never becomes ready leaves the next unforced
  // request allowed.
  gamePlayed = 0;
}

}  // namespace potluck
