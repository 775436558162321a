/*
 * Loads the mission patterns by tier and writes the table's goals, rewards and cooldowns into
 * them. LoadAllMissions has to run before LoadMissionConfiguration, which can only fill missions
 * already in the lists.
 */
#include "economy/missions/missions_db.h"

#include "engine/core/lists.h"
#include "engine/core/strings.h"

namespace potluck {

REGISTER_ASSET(MissionsDB);

int MissionConfiguration::missionTierId() const {
  for (int tier = 1; tier <= kMissionTiers; ++tier) {
    // The name must match exactly: "Tier 3" gives 3, while "tier 3" gives 0 and
    // LoadMissionConfiguration skips the row.
    if (missionTier == Format("Tier {}", tier)) return tier;
  }
  return 0;
}

int MissionConfiguration::StarTarget(StarRank rank) const {
  if (allStars > 0) return allStars;
  // The array must keep the order of StarRank, whose value is the index.
  return ElementOrDefault(std::array{goldStars, amberStars, purpleStars}, static_cast<int>(rank));
}

void MissionsDB::LoadAllMissions() {
  ResetLists();
  for (int tier : tiersToLoad) {
    if (tier > 0 && tier <= kMissionTiers)
      _missionList[tier] = LoadAllAssets<Mission>(Format("Missions/Tier {}", tier));
  }
}

void MissionsDB::LoadMissionConfiguration() {
  for (const MissionConfiguration& configuration : configurations) {
    const int tier = configuration.missionTierId();
    if (tier == 0) continue;
    tierCooldownHours[tier] = configuration.delayTime;
    for (Mission* mission : _missionList[tier]) {
      mission->data.starTarget = configuration.StarTarget(mission->starRank());
      mission->data.potentialRewards = configuration.potentialRewards;
    }
  }
}

std::span<Mission* const> MissionsDB::GetTierMissions(int tier) const {
  if (!InRange(_missionList, tier)) return {};
  return _missionList[tier];
}

}  // namespace potluck
