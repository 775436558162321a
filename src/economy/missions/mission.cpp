/*
 * Draws a mission's reward and pays it out. InitialiseMission stores a position in the potential
 * rewards, GenerateMissionReward turns that row into a MissionReward, and GrantMissionReward
 * credits it and raises the matching event. CollectMission joins the last two steps and leaves the
 * mission unchanged, so the caller must keep it from being collected twice.
 */
#include "economy/missions/mission.h"

#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "economy/items/consumables_db.h"
#include "economy/items/item_ids.h"
#include "economy/items/purchasable.h"
#include "foundation/data/data_base.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "services/save/local_save_load.h"

namespace potluck {

REGISTER_ASSET(Mission);

void MissionReward::GrantMissionReward() const {
  if (grantSoftCurrency) {
    DataBase::instance->coins->Recieve(itemAmount);
    return onMissionCompletedSoft(itemAmount);
  }
  if (grantHardCurrency) {
    DataBase::instance->gems->Recieve(itemAmount);
    return onMissionCompletedHard(itemAmount);
  }

  // An empty or unknown id pays nothing and raises no event.
  const Purchasable* item = itemID.empty() ? nullptr : DataBase::instance->consumablesDB->returnPurchasable(itemID);
  if (!item) return;
  if (itemID.starts_with(item_ids::kComponent)) LocalSaveLoad::data->player.analytic.compEarnedMission += itemAmount;
  item->GrantAndShow(itemAmount);
  onMissionCompletedItem(itemAmount);
}

void Mission::InitialiseMission() {
  data.collectable = false;
  // With no potential rewards, no position passes IsRewardValid, so nothing is paid later.
  data.missionReward = Random::Range(0, Count(data.potentialRewards));
}

bool Mission::IsRewardValid() const { return InRange(data.potentialRewards, data.missionReward); }

std::optional<MissionReward> Mission::GenerateMissionReward(int index) const {
  // No reward exists while isTutor() holds, so CollectMission then pays nothing.
  if (PhotonNetworkManager::isTutor()) return std::nullopt;
  if (data.potentialRewards.empty()) Log::Error("Please sync potential, reward count for mission is 0");
  if (!InRange(data.potentialRewards, index)) return std::nullopt;

  const PotentialMissionReward& row = data.potentialRewards[index];
  MissionReward reward;
  reward.grantHardCurrency = row.hardCurrency > 0;
  reward.grantSoftCurrency = row.softCurrency > 0;
  reward.itemID = row.itemID;
  if (reward.grantHardCurrency) reward.itemAmount = row.hardCurrency;
  // Coins overwrite gems, in step with GrantMissionReward testing coins first: a row of 5 gems and
  // 100 coins without an item pays 100 coins.
  if (reward.grantSoftCurrency) reward.itemAmount = row.softCurrency;
  if (!row.itemID.empty()) reward.itemAmount = row.itemAmount;
  return reward;
}

void Mission::CollectMission() const {
  if (!IsRewardValid()) return;
  if (const auto reward = GenerateMissionReward()) reward->GrantMissionReward();
}

}  // namespace potluck
