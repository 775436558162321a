#pragma once

#include "economy/rewards/cat_slot.h"

namespace potluck {

class Image;

// The cat with a free reward every few hours, or the one that stands for the login reward page.
class DailyCatSlot : public CatSlot {
 public:
  // Set by the scene.
  bool asLoginReward = true;
  Ref<Image> rewardIcon;

  void PressCat();
  void NotifyMe() { Remind("daily_cat", "Daily Cat"); }
  void Refresh();
  void ResetCooldown();  // for the debug panel

 private:
  void RefreshEverySecond() override;
  void RefreshLoginReward();
  void OpenLoginRewardPage();
  void CollectReward();
  void ResetData();
  void ResetWithoutCooldown();
};

}  // namespace potluck
