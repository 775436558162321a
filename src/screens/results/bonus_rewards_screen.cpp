/*
 * Offers a finished match's rewards a second time and limits how often. CopyRewards stores the
 * bonus when the rewards are counted, CanOpen tests it against the cooldown, and OpenBonusRewards
 * shows the page and claims at once through OnAdShowed. The claim is announced by OnBonusRewards,
 * counted in the save and then shown as unlocked. Opening relies on Start having found the page.
 */
#include "screens/results/bonus_rewards_screen.h"

#include "economy/items/purchasable.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/common/objects.h"
#include "foundation/pages/ui_page_base.h"
#include "match/controllers/game_controller_base.h"
#include "match/gm.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "screens/results/reward_screen.h"
#include "services/ads/ads_manager.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

using NM = PhotonNetworkManager;

// A reference into the save, so changes made through it are what Save writes.
LocalSaveLoad::BonusRewardInfo& Claims() { return LocalSaveLoad::data->player.bonusReward; }

}  // namespace

void BonusRewardObj::SetReward(bool locked, int rewardAmount, const Sprite& icon) const {
  line->SetActive(rewardAmount > 0);
  rewardAmountText->text = Format("+{}", rewardAmount);
  // Without an icon the line keeps the picture it has.
  if (icon && itemImage) itemImage->sprite = icon;
  SetAllActive({lockedIcon, labelLocked, stateLocked}, locked);
  SetAllActive({labelUnlocked, stateUnlocked}, !locked);
}

void BonusRewardsScreen::Awake() { RewardScreen::OnRewardsCounted.Add(this, &BonusRewardsScreen::CopyRewards); }

void BonusRewardsScreen::Start() {
  _page = GetComponent<UI_PageBase>();
  closeButton->onClick.Add(this, &BonusRewardsScreen::GoBack);
  okButton->onClick.Add(this, &BonusRewardsScreen::GoBack);
  adButton->onClick.Add(this, &BonusRewardsScreen::WatchAd);
}

// The boosters' shares come again, but gems and stars do not.
void BonusRewardsScreen::CopyRewards(const RewardsData& data) {
  // Starts from a fresh record: an earlier match's bonus is dropped, and what is not copied below
  // keeps its default.
  RewardsData& bonus = _bonusRewardsData.emplace();
  bonus.starCount = data.starCount;
  bonus.tokenStarCount = data.GetTokens();
  bonus.experienceStarCount = data.GetExperience();
  bonus.item = data.item;
  bonus.itemAmount = data.itemAmount;
}

bool BonusRewardsScreen::CanOpen() const {
  if (!LocalSaveLoad::IsFTUECompleted() || !_bonusRewardsData) return false;
  const RewardsData& bonus = *_bonusRewardsData;
  // Stars alone do not make a bonus.
  const bool givesAnything = bonus.tokenStarCount > 0 || bonus.experienceStarCount > 0 || bonus.itemAmount > 0;
  // Measured by the server's time, so changing the phone's clock does not end the cooldown.
  return givesAnything && NM::UnixTimeStampToDateTime(Claims().cooldownEnd) <= *PlayFabData::serverTime;
}

void BonusRewardsScreen::OpenBonusRewards() {
  if (!CanOpen()) return GoBack();
  Report(EngagementState::Impressions);
  UpdateUI(true);
  _page->OpenPage();

  const Object* chosen = Random::Pick(characterHolder->children());
  for (Object* pose : characterHolder->children()) pose->SetActive(pose == chosen);

  AdsManager::gamePlayed = 0;
  // Claims without an advertisement, by the same path that a watched one takes.
  OnAdShowed(true);
}

// Needs a stored bonus, which CanOpen has checked. Locked shows the offer's buttons, unlocked the
// button that confirms.
void BonusRewardsScreen::UpdateUI(bool locked) {
  const RewardsData& bonus = *_bonusRewardsData;
  // Shows the claims left: with a limit of 6 and 2 used, it reads "4 / 6".
  videoAdsAmountText->text =
      Format("{} / {}", LocalSaveLoad::BonusRewardInfo::kMostVideoAds - Claims().videoAdsShownCount,
             LocalSaveLoad::BonusRewardInfo::kMostVideoAds);
  bonusTokenReward.SetReward(locked, bonus.tokenStarCount);
  bonusRepReward.SetReward(locked, bonus.experienceStarCount);
  bonusItemReward.SetReward(locked, bonus.itemAmount, bonus.item ? bonus.item->GetImage() : Sprite());
  SetAllActive({overlayOpened, okButton->object()}, !locked);
  SetAllActive({closeButton->object(), adButton->object()}, locked);
}

void BonusRewardsScreen::WatchAd() {
  Report(EngagementState::Clicks);
  AdsManager::instance->ShowRewardedAd({this, &BonusRewardsScreen::OnAdShowed});
  AdsManager::gamePlayed = 0;
}

void BonusRewardsScreen::OnAdShowed(bool success) {
  // A failed showing changes nothing, so the offer stays as it was.
  if (!success) return;
  Report(EngagementState::Payout);
  OnBonusRewards(*_bonusRewardsData);
  // The claim that reaches the limit replaces the whole record with one holding just the
  // cooldown's end, so the count starts afresh after the rest.
  if (++Claims().videoAdsShownCount >= LocalSaveLoad::BonusRewardInfo::kMostVideoAds) {
    Claims() = {.cooldownEnd =
                    NM::ToUnixTime(PlayFabData::serverTime->AddHours(LocalSaveLoad::BonusRewardInfo::kCooldownHours))};
  }
  // Saved after the count and the cooldown are both settled, so one write holds the two.
  LocalSaveLoad::Save();
  UpdateUI(false);
}

void BonusRewardsScreen::GoBack() {
  // Solo and party matches leave through their game controller, the others through GM.
  if (NM::isSolo() || NM::isParty()) return GameControllerBase::instance->GoBackToLobby();
  GM::instance->GoBackToLobby();
}

}  // namespace potluck
