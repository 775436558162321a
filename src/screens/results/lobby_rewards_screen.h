#pragma once

#include <optional>

#include "engine/core/core.h"
#include "foundation/common/objects.h"
#include "screens/results/rewards_data.h"

namespace potluck {

class BonusRewardsScreen;
class ConsumableBooster;
class Image;
class Text;
class UI_PageBase;

// One line of the breakdown.
struct RewardObj {
  static constexpr int kUnknown = -1;

  void SetReward(int rewardAmount, std::string condition, const Sprite& icon = {}) const;
  void SetNoReward(int possibleRewardAmount) const;  // what it could have been, or kUnknown

  Ref<Image> itemImage;
  Ref<Text> rewardAmountText, rewardConditionText;
  Ref<Object> lockedLabel, lockedIcon;  // either may be left out
};

// Breaks a match's rewards down by where they came from. It sits on its page, and leads on to the bonus offer.
class LobbyRewardsScreen : public Component {
 public:
  // Set by the scene.
  Hook OnShowRewardsScreen;
  Ref<BonusRewardsScreen> bonusRewardsScreen;
  ObjectList stars;
  RewardObj tokenStarScore, tokenBoosters;
  RewardObj experienceStarScore, experienceBoosters;
  RewardObj gemsReward, itemsReward;
  ConsumableBooster* defaultTokenBooster = nullptr;  // for what a booster would have added
  ConsumableBooster* defaultExpBooster = nullptr;
  Ref<UI_PageBase> boostersInfo, gemsInfo, itemsInfo;

  void LoadRewardsOnUI();
  void OkButtonPressed();
  void BoosterInfoPressed();
  void GemsInfoPressed();
  void ItemsInfoPressed();

 private:
  void Awake() override;

  std::optional<RewardsData> _rewardsData;
};

}  // namespace potluck
