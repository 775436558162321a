/*
 * Tracks a slot's progress towards its mission and the wait that follows. Stars are measured
 * against the target of the slot's own mission copy; MissionCompleted pays the reward, empties the
 * slot and starts the cooldown. It does not check the stars itself, so IsMissionComplete has to be
 * asked first.
 */
#include "economy/missions/mission_data.h"

#include "economy/missions/missions_db.h"
#include "foundation/data/data_base.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck {

void MissionData::LoadInMissions() {
  const MissionsDB& catalogue = *DataBase::instance->missionsDB;
  missions.clear();
  for (int tier : catalogue.tiersToLoad) {
    const auto choices = catalogue.GetTierMissions(tier);
    // A tier without missions is skipped, so a position in `missions` need not match its tier.
    if (!choices.empty()) missions.push_back(Random::Pick(choices));
  }
}

bool MissionData::IsMissionComplete() {
  if (!mission || starsCollected < mission->starTarget()) return false;
  mission->data.collectable = true;
  return true;
}

float MissionData::StarsCollectionPercent() const {
  // A share, not a percentage: 3 of 12 stars gives 0.25.
  return mission && mission->starTarget() > 0 ? static_cast<float>(starsCollected) / mission->starTarget() : 0;
}

std::string MissionData::StarsCollectionText() const {
  return Format("{} / {}", starsCollected, mission ? mission->starTarget() : 0);
}

void MissionData::FinishMission() {
  if (mission) starsCollected = mission->starTarget();
}

void MissionData::MissionCompleted() {
  if (!mission) return;
  const PlayFabData::Payment payment;  // another phone on the account may collect this mission as well
  mission->CollectMission();
  active = false;
  starsCollected = 0;
  // Must come before the mission is reset, as the hours depend on its tier.
  ResetMissionCooldown();
  cooldownStartUnix = PlayFabData::serverTime->unixSeconds();
  mission.reset();
  LocalSaveLoad::TrySave();
}

DateTime MissionData::cooldownEnd() const {
  return DateTime::FromUnixSeconds(cooldownStartUnix).AddHours(cooldownHours);
}

bool MissionData::IsMissionCooldownOver() const { return cooldownEnd() <= *PlayFabData::serverTime; }

void MissionData::ResetMissionCooldown() {
  if (!mission) return;
  // The enum starts at 0 and the cooldown table at 1: TIER_3 has the value 2 and reads entry 3.
  const int tier = static_cast<int>(mission->missionTier()) + 1;
  cooldownHours = ElementOrDefault(DataBase::instance->missionsDB->tierCooldownHours, tier);
}

}  // namespace potluck
