/*
 * Plays the part of an ad network with a timed placeholder. A show request fills the one
 * placeholder slot, Dispatch advances its clock, and Finish empties the slot and raises the
 * closing events of a rewarded video. Interstitials share the slot but need a load first.
 */
#include "online/phone/ads.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace potluck::phone {
namespace {

constexpr size_t kAppKeyLength = 8;
constexpr float kVideoSeconds = 3;
constexpr float kScriptedSkipSeconds = 1;
constexpr float kInterstitialSeconds = 2;

}  // namespace

void Ads::Initialize(std::string_view appKey) {
  initialized_ = appKey.size() == kAppKeyLength;
  Later([this] { OnAvailabilityChanged(initialized_); });
}

void Ads::ValidateIntegration() const {
  if (!initialized_) return Log::Warning("The ad network has no valid key");
  if (diagnostics_) Log::Info("Ads are placeholders; personalised: {}", personalized_);
}

void Ads::ShowRewardedVideo() {
  Outcome outcome = Outcome::Reward;
  if (!script_.empty()) {
    outcome = script_.front();
    script_.pop_front();
  }
  // The scripted outcome is already used up by now, even if the show fails for another reason. A
  // video asked for during another ad fails without disturbing that ad.
  if (!initialized_ || placeholder_ || outcome == Outcome::Fail) {
    return Later([this] { OnShowFailed("No video is available"); });
  }
  placeholder_ = {true, outcome == Outcome::Skip ? kScriptedSkipSeconds : kVideoSeconds, 0, outcome};
  Later([this] {
    OnOpened();
    OnStarted();
  });
}

void Ads::LoadInterstitial() {
  if (!initialized_) return;
  Later([this] {
    // Set inside the deferred step, so a ShowInterstitial call made before it runs does nothing.
    interstitialReady_ = true;
    OnInterstitialReady();
  });
}

void Ads::ShowInterstitial() {
  if (!interstitialReady_ || placeholder_) return;
  interstitialReady_ = false;
  placeholder_ = {false, kInterstitialSeconds, 0, Outcome::Skip};
}

void Ads::Skip() {
  if (!placeholder_) return;
  placeholder_->outcome = Outcome::Skip;
  // Finish is left to the next Dispatch that is not paused.
  placeholder_->elapsed = placeholder_->seconds;
}

void Ads::Dispatch() {
  StandIn::Dispatch();
  if (!placeholder_ || paused_) return;
  placeholder_->elapsed += Time::UnscaledDelta();
  if (placeholder_->elapsed >= placeholder_->seconds) Finish();
}

void Ads::Finish() {
  // Empties the slot before any event, so that a handler can ask for the next video at once.
  const Placeholder ended = *std::exchange(placeholder_, std::nullopt);
  if (!ended.rewarded) return;
  if (ended.outcome == Outcome::Reward) {
    OnEnded();
    OnRewarded("DefaultRewardedVideo");
  }
  OnClosed();
}

}  // namespace potluck::phone
