#pragma once

#include "economy/rewards/cat_slot.h"
#include "services/analytics/engagement.h"

namespace potluck {

// The cat that gives a reward for each video, and sleeps after a few.
class AdCatSlot : public CatSlot {
 public:
  static constexpr const char* engagementTitle = "Ad Cat";

  static inline Instance<AdCatSlot> instance;
  static inline EngagementEvent OnEngagementTriggered;

  // Set by the scene.
  Ref<Text> videoAdsLeftText;

  // Reports that the player has seen it, if it is awake.
  static void Impression();

  void PressCat();
  void NotifyMe() { Remind("ad_cat", "Ad Cat"); }
  void Refresh();
  bool IsInCooldown();
  void ResetCooldown();  // for the debug panel

 private:
  void Awake() override { instance = this; }
  void RefreshEverySecond() override { Refresh(); }
  void CollectReward(bool watched);
  void ResetData();
};

}  // namespace potluck
