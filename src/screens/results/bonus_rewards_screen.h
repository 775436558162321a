#pragma once

#include <optional>

#include "engine/core/core.h"
#include "screens/results/rewards_data.h"
#include "services/analytics/engagement.h"

namespace potluck {

class Button;
class Image;
class Text;
class UI_PageBase;

// One line of the bonus. Its marks may be left out.
struct BonusRewardObj {
  void SetReward(bool locked, int rewardAmount, const Sprite& icon = {}) const;  // hides a line with nothing to give

  Ref<Object> line;
  Ref<Image> itemImage;
  Ref<Text> rewardAmountText;
  Ref<Object> stateLocked, labelLocked, lockedIcon;
  Ref<Object> stateUnlocked, labelUnlocked;
};

// Gives a match's coins, experience and item once more, six times before it rests for a day. It is the last of the
// results pages, and sits on its page. The room's lobby grants the bonus, with the match's rewards.
class BonusRewardsScreen : public Component {
 public:
  using WithRewardsData = StaticEvent<const RewardsData&>;

  static constexpr std::string_view engagementTitle = "Bonus Offer";
  static inline WithRewardsData OnBonusRewards;
  static inline EngagementEvent OnEngagementTriggered;

  // Set by the scene.
  Ref<Text> videoAdsAmountText;
  Ref<Object> characterHolder;  // of poses, one of which is shown
  BonusRewardObj bonusTokenReward, bonusRepReward, bonusItemReward;
  Ref<Button> closeButton, adButton;  // while it is on offer
  Ref<Button> okButton;               // once it is claimed
  Ref<Object> overlayOpened;

  bool CanOpen() const;
  void OpenBonusRewards();  // claims at once; goes straight back to the lobby when there is no bonus

 private:
  void Awake() override;
  void Start() override;
  void CopyRewards(const RewardsData& data);
  void UpdateUI(bool locked);
  void WatchAd();
  void OnAdShowed(bool success);
  void GoBack();
  static void Report(EngagementState state) { OnEngagementTriggered(engagementTitle, state, EngagementType::ADS, ""); }

  std::optional<RewardsData> _bonusRewardsData;
  Ref<UI_PageBase> _page;
};

}  // namespace potluck
