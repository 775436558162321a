/*
 * Pays a reward for each video watched to the end of a cycle, then puts the cat to sleep. PressCat
 * shows the ad, and CollectReward pays the drawn reward, draws the next and calls Refresh, which
 * also runs every second and starts the cooldown. The count, the draw and the cooldown's end live
 * in the save.
 */
#include "economy/rewards/ad_cat_slot.h"

#include "economy/rewards/cat_rewards.h"
#include "engine/ui/text.h"
#include "foundation/data/data_base.h"
#include "services/ads/ads_manager.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

auto& Saved() { return LocalSaveLoad::data->player.adCat; }
const AdCatDB& Table() { return *DataBase::instance->adCat; }

void Report(EngagementState state) {
  AdCatSlot::OnEngagementTriggered(AdCatSlot::engagementTitle, state, EngagementType::ADS, "");
}

}  // namespace

void AdCatSlot::Impression() {
  if (instance && !instance->IsInCooldown()) Report(EngagementState::Impressions);
}

void AdCatSlot::Refresh() {
  const int perCycle = Table().maxVideoAdsCount;
  if (Saved().videoAdsShownCount >= perCycle) {
    // With 6 videos a cycle, the sixth brings the count to 6; it returns to 0 here, so the label
    // already reads "6 / 6" during the cooldown.
    Saved().videoAdsShownCount = 0;
    Saved().cooldownEnd = PlayFabData::serverTime->AddHours(Table().defaultCooldownHours).unixSeconds();
  }
  if (Saved().index < 0) ResetData();
  videoAdsLeftText->text = Format("{0} / {1}", perCycle - Saved().videoAdsShownCount, perCycle);
  ShowAwake(!IsInCooldown());
}

bool AdCatSlot::IsInCooldown() {
  difference = DateTime::FromUnixSeconds(Saved().cooldownEnd) - *PlayFabData::serverTime;
  return difference > TimeSpan();
}

void AdCatSlot::PressCat() {
  if (IsInCooldown()) return OnUnavailable();
  AdsManager::instance->ShowRewardedAd({this, &AdCatSlot::CollectReward});
  Report(EngagementState::Clicks);
}

void AdCatSlot::CollectReward(bool watched) {
  if (!watched) return;
  Report(EngagementState::Payout);
  const std::vector<AdCatData>& rewards = Table().allData;
  // The clamp covers a saved position beyond the end of a shorter table. This must precede
  // ResetData, which replaces the position.
  if (!rewards.empty()) rewards[std::clamp(Saved().index, 0, Count(rewards) - 1)].Collect();

  ++Saved().videoAdsShownCount;
  ResetData();
  Refresh();
  ++LocalSaveLoad::data->player.analytic.claimsAdCat;
  LocalSaveLoad::TrySave();
}

void AdCatSlot::ResetData() { Saved().index = Table().GetRandom(); }

// An end equal to now leaves no time over, so the cat is awake at once.
void AdCatSlot::ResetCooldown() { Saved().cooldownEnd = PlayFabData::serverTime->unixSeconds(); }

}  // namespace potluck
