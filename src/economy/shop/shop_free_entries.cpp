/*
 * Keeps the charges of the shop's two free entries, a booster and gems, in the saved shop info. A
 * refill and a watched video both go through the same charge methods, the video with a count of
 * -1. These change the count, then set up the tile again, then update the mark for free goods, so
 * tile and mark follow the new count.
 */
#include "economy/shop/medal_offer.h"
#include "economy/shop/shop.h"
#include "economy/shop/shop_db.h"
#include "economy/shop/singular_booster.h"
#include "foundation/data/data_base.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

// Lower on the screen than this, the free entries count as out of sight.
constexpr float kFreeMarkLine = 220;

auto& Saved() { return LocalSaveLoad::data->shopInfo; }

// `chargeStart` tells since when the charges have been short of their maximum, and is 0 while they are full.
void Charge(int& charges, int64_t& chargeStart, int count, int maximum) {
  // With a maximum of 2, a refill of 9999 gives 2 and clears the start. One video then gives 1 and
  // stamps the time; a second gives 0 and keeps that first stamp.
  charges = std::min(charges + count, maximum);
  if (charges == maximum) {
    chargeStart = 0;
  } else if (chargeStart <= 0) {
    chargeStart = PlayFabData::serverTime->unixSeconds();
  }
}

bool IsBoosterDueForRefresh() {
  if (Saved().rewardBoosterLastRefresh <= 0) {
    Log::Info("Reward booster not refreshed yet, refresh it");
    return true;
  }
  const DateTime now = *PlayFabData::serverTime;
  const DateTime last = DateTime::FromUnixSeconds(Saved().rewardBoosterLastRefresh);
  const bool due = now > last && now.day() != last.day();
  Log::Info("Check reward booster daily refresh: {0} last: {1}, now: {2}", due, last.ToString(), now.ToString());
  return due;
}

}  // namespace

void Shop::ChargeRewardBooster(int count) {
  if (!rewardBooster) return;
  Charge(Saved().numRewardBooster, Saved().rewardBoosterChargeStart, count, rewardBooster->maxItemCount);
  // An index of -1 fails the range check in `SpawnRewardBoosters`, which forces a new draw after
  // each change of charges.
  Saved().activeRewardBooster = -1;
  SpawnRewardBoosters();
  UpdateFreeMark();
}

void Shop::ChargeRewardGems(int count) {
  if (!rewardGems) return;
  Charge(Saved().numRewardGems, Saved().rewardGemsChargeStart, count, rewardGems->maxItemCount);
  SpawnRewardMedal();
  UpdateFreeMark();
}

void Shop::RewardBooster_OnRewardAdsCalled(bool succeed) {
  if (!succeed) return;
  ChargeRewardBooster(-1);
  LocalSaveLoad::TrySave();
}

void Shop::RewardGems_OnRewardAdsCalled(bool succeed) {
  if (!succeed) return;
  ChargeRewardGems(-1);
  LocalSaveLoad::TrySave();
}

void Shop::SpawnRewardBoosters() {
  if (!rewardBooster) return;
  if (Saved().numRewardBooster <= 0 || rewardBoosterItems.empty()) return rewardBooster->InvalidateItem();

  // A reference into the save: the draw is kept there, so setting up the tile again on the same
  // day shows the same booster. An index that no longer fits the list is drawn again.
  int& drawn = Saved().activeRewardBooster;
  const bool due = IsBoosterDueForRefresh();
  if (due) Saved().rewardBoosterLastRefresh = PlayFabData::serverTime->unixSeconds();
  if (due || !InRange(rewardBoosterItems, drawn)) drawn = Random::Range(0, Count(rewardBoosterItems));
  rewardBooster->InitialiseSingularBooster(DataBase::instance->shopDB->generateBundle(rewardBoosterItems[drawn]));
}

void Shop::SpawnRewardMedal() {
  if (!rewardGems) return;
  ShopDB& catalogue = *DataBase::instance->shopDB;
  if (Saved().numRewardGems <= 0 || catalogue.medalOffers.empty()) return rewardGems->InvalidateItem();
  // The free tile takes the last medal offer and passes on its index, 4 in a list of five.
  rewardGems->InitialiseMedalOffer(catalogue.generateBundle(catalogue.medalOffers.back()),
                                   Count(catalogue.medalOffers) - 1);
}

bool Shop::HasFreeCharges() { return Saved().numRewardGems > 0 || Saved().numRewardBooster > 0; }

void Shop::UpdateFreeMark() {
  if (!freeMark || !rewardGems) return;
  // The height of the gems tile decides for both entries, while the charges of either one are
  // enough.
  freeMark->SetActive(rewardGems->object().position().y < kFreeMarkLine && HasFreeCharges());
}

}  // namespace potluck
