/*
 * Keeps a copy of the last counted rewards and lays it out line by line according to source. Awake
 * has to subscribe before RewardScreen raises its event, because LoadRewardsOnUI does nothing
 * until a copy is held. Closing the page leads on to the bonus offer.
 */
#include "screens/results/lobby_rewards_screen.h"

#include "economy/items/consumable_booster.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/localization/localization.h"
#include "foundation/pages/ui_page_base.h"
#include "screens/results/bonus_rewards_screen.h"
#include "screens/results/reward_screen.h"

namespace potluck {
namespace {

constexpr int kBoostersInFullRoom = 3;

// An amount of zero or less gets the locked look, with the last argument as the sum that was
// missed.
void ShowLine(const RewardObj& line, int amount, std::string condition, int otherwise) {
  amount > 0 ? line.SetReward(amount, std::move(condition)) : line.SetNoReward(otherwise);
}

// An empty booster line shows what three default boosters would have added. With 40 from stars and
// a booster of 10 percent, that is 10 percent of 120, so 12. Without a default booster it shows 0.
void ShowCurrency(const RewardObj& starLine, int fromStars, const RewardObj& boosterLine, int fromBoosters,
                  const ConsumableBooster* booster) {
  const int missed = booster ? PercentOf(booster->data.percentage, fromStars * kBoostersInFullRoom) : 0;
  ShowLine(starLine, fromStars, Localization::Term("Game/Reward_Type_Star_Score", "Star Score"), 0);
  ShowLine(boosterLine, fromBoosters, Localization::Term("Game/Reward_Type_Boosters", "Boosters"), missed);
}

}  // namespace

void RewardObj::SetReward(int rewardAmount, std::string condition, const Sprite& icon) const {
  rewardAmountText->text = std::to_string(rewardAmount);
  rewardConditionText->text = std::move(condition);
  // The currency lines pass no icon and so keep the image they already have.
  if (icon) itemImage->sprite = icon;
  SetAllActive({lockedIcon, lockedLabel}, false);
}

void RewardObj::SetNoReward(int possibleRewardAmount) const {
  // Any negative amount, kUnknown among them, reads as a question mark.
  rewardAmountText->text = possibleRewardAmount < 0 ? "?" : std::to_string(possibleRewardAmount);
  rewardConditionText->text = Localization::Term("Game/No_Reward", "No Reward");
  SetAllActive({lockedIcon, lockedLabel}, true);
}

void LobbyRewardsScreen::Awake() {
  RewardScreen::OnRewardsCounted.Add(this, [this](const RewardsData& data) { _rewardsData = data; });
}

void LobbyRewardsScreen::LoadRewardsOnUI() {
  if (!_rewardsData) return;
  const RewardsData& data = *_rewardsData;
  // With a starCount of 2, objects 0 and 1 are shown and the rest hidden, so a repeated load also
  // clears old stars.
  for (int star = 0; star < Count(stars); ++star) stars[star]->SetActive(star < data.starCount);

  ShowCurrency(tokenStarScore, data.tokenStarCount, tokenBoosters, data.tokenBoosters, defaultTokenBooster);
  ShowCurrency(experienceStarScore, data.experienceStarCount, experienceBoosters, data.experienceBoosters,
               defaultExpBooster);
  ShowLine(gemsReward, data.gemsAmount, Localization::Term("Game/Reward_Type_Bonus", "Bonus"), RewardObj::kUnknown);
  if (data.item && data.itemAmount > 0) {
    itemsReward.SetReward(data.itemAmount, data.item->locName(), data.item->GetImage());
  } else {
    itemsReward.SetNoReward(RewardObj::kUnknown);
  }
  OnShowRewardsScreen();
}

void LobbyRewardsScreen::OkButtonPressed() {
  UI_PageBase* page = GetComponent<UI_PageBase>();
  if (!page->isOpened) return;  // a second tap while it fades would claim the bonus twice
  page->ClosePage();
  bonusRewardsScreen->OpenBonusRewards();
}

void LobbyRewardsScreen::BoosterInfoPressed() { boostersInfo->OpenPage(); }
void LobbyRewardsScreen::GemsInfoPressed() { gemsInfo->OpenPage(); }
void LobbyRewardsScreen::ItemsInfoPressed() { itemsInfo->OpenPage(); }

}  // namespace potluck
