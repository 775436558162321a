/*
 * Declares an ad service whose callers start shows and follow them through events. One optional
 * placeholder holds the ad now showing, rewarded or interstitial, so two never overlap. Initialize
 * with an accepted key must come before either kind can be shown.
 */
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "online/phone/stand_in.h"

namespace potluck::phone {

// The ad network. The stand-in shows a placeholder that ends by itself.
class Ads : public StandIn {
 public:
  static Ads& Get() { return Of<Ads>(); }

  void SetConsent(bool personalized) { personalized_ = personalized; }
  void Initialize(std::string_view appKey);
  void SetDiagnostics(bool on) { diagnostics_ = on; }
  void ValidateIntegration() const;
  // Stops the placeholder's clock, not the deferred events; a skip made meanwhile takes effect
  // after the pause.
  void SetPaused(bool paused) { paused_ = paused; }

  void ShowRewardedVideo();
  bool isShowingVideo() const { return placeholder_ && placeholder_->rewarded; }
  Event<const std::string&> OnRewarded;    // the placement's name; a skipped video closes without it
  Event<const std::string&> OnShowFailed;  // the error
  Event<> OnOpened;
  Event<> OnClosed;
  Event<> OnStarted;
  Event<> OnEnded;
  // Raised after each Initialize, even if the value is the same as before.
  Event<bool> OnAvailabilityChanged;

  void LoadInterstitial();
  bool IsInterstitialReady() const { return interstitialReady_; }
  void ShowInterstitial();
  Event<> OnInterstitialReady;

  // The stand-in's placeholder.
  enum class Outcome { Reward, Skip, Fail };
  struct Placeholder {
    // False for an interstitial, which ends without raising an event.
    bool rewarded = false;
    float seconds = 0;
    float elapsed = 0;
    Outcome outcome = Outcome::Reward;
  };
  const std::optional<Placeholder>& placeholder() const { return placeholder_; }
  bool personalized() const { return personalized_; }
  void Skip();

  void Script(Outcome outcome) { script_.push_back(outcome); }  // for one rewarded video

 private:
  void Dispatch() override;
  void Finish();

  bool initialized_ = false;
  bool personalized_ = false;
  bool diagnostics_ = false;
  bool paused_ = false;
  bool interstitialReady_ = false;
  std::optional<Placeholder> placeholder_;
  // Taken from the front, one for each ShowRewardedVideo call; when empty, the video ends in a
  // reward.
  std::deque<Outcome> script_;
};

}  // namespace potluck::phone
