#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/data/asset.h"

namespace potluck {

enum class Tier { TIER_1, TIER_2, TIER_3, TIER_4, TIER_5, TIER_6, TIER_7, TIER_8, TIER_9 };
enum class StarRank { GOLD, AMBER, PURPLE };

inline constexpr int kMissionTiers = 9;

struct PotentialMissionReward {
  std::string itemID;
  int itemAmount = 0;
  int softCurrency = 0;
  int hardCurrency = 0;
  FIELDS(itemID, itemAmount, softCurrency, hardCurrency)
};

// All that there is to a mission; a level's slot saves it whole.
struct MissionSavable {
  Tier missionTier = Tier::TIER_1;
  StarRank starRank = StarRank::GOLD;
  int starTarget = 0;
  bool collectable = false;
  int missionReward = 0;  // a position in `potentialRewards`
  std::vector<PotentialMissionReward> potentialRewards;
  FIELDS(missionTier, starRank, starTarget, collectable, missionReward, potentialRewards)
};

// A reward about to be granted: coins, else gems, else the item.
struct MissionReward {
  // Each carries the amount.
  static inline StaticEvent<int> onMissionCompletedSoft;
  static inline StaticEvent<int> onMissionCompletedHard;
  static inline StaticEvent<int> onMissionCompletedItem;

  bool grantSoftCurrency = false, grantHardCurrency = false;
  std::string itemID;
  int itemAmount = 0;

  void GrantMissionReward() const;
};

// Collect so many stars of one colour. The assets are patterns: a slot plays a copy.
class Mission : public Asset {
 public:
  MissionSavable data;
  FIELDS(data)

  Tier missionTier() const { return data.missionTier; }
  StarRank starRank() const { return data.starRank; }
  int starTarget() const { return data.starTarget; }
  bool collectable() const { return data.collectable; }
  const std::vector<PotentialMissionReward>& potentialRewards() const { return data.potentialRewards; }

  void InitialiseMission();  // draws the reward
  bool IsRewardValid() const;
  std::optional<MissionReward> GenerateMissionReward() const { return GenerateMissionReward(data.missionReward); }
  std::optional<MissionReward> GenerateMissionReward(int index) const;
  void CollectMission() const;
};

}  // namespace potluck
