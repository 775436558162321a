#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "economy/missions/mission.h"

namespace potluck {

// The goals, rewards and cooldown of one tier, from the missions table.
struct MissionConfiguration {
  std::string missionTier;  // "Tier 1" to "Tier 9"
  int goldStars = 0, amberStars = 0, purpleStars = 0;
  int allStars = 0;   // above 0, the goal whatever the colour
  int delayTime = 0;  // hours
  std::vector<PotentialMissionReward> potentialRewards;

  int missionTierId() const;  // 1 to 9; 0 for an unknown name
  int StarTarget(StarRank rank) const;
};

// The catalogue of missions. Tiers are numbered from 1.
class MissionsDB : public Asset {
 public:
  std::vector<int> tiersToLoad{1, 2, 3, 4, 5, 6, 7, 8, 9};
  FIELDS(tiersToLoad)

  std::vector<MissionConfiguration> configurations;
  std::array<int, kMissionTiers + 1> tierCooldownHours{};

  void LoadAllMissions();  // from the folders "Missions/Tier N"
  void ResetLists() { _missionList = {}; }
  void LoadMissionConfiguration();
  std::span<Mission* const> GetTierMissions(int tier) const;

 private:
  std::array<std::vector<Mission*>, kMissionTiers + 1> _missionList;
};

}  // namespace potluck
