#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "economy/missions/mission.h"
#include "engine/core/date_time.h"

namespace potluck {

// The mission slot of a level or a cuisine. It offers a mission, cools down once that is collected, and offers another.
struct MissionData {
  std::array<int, kMissionTiers> tierMissionWeight{};
  std::vector<Mission*> missions;  // what the slot chooses from
  FIELDS(tierMissionWeight, missions)

  bool active = false;             // false while it cools down
  std::optional<Mission> mission;  // its own copy: `slot.mission = *slot.missions[i]`
  int missionIndex = 0;
  int starsCollected = 0;
  int cooldownHours = 0;
  int64_t cooldownStartUnix = 0;

  // For a level: draws one mission of every tier to choose from. A cuisine's come with its data.
  void LoadInMissions();

  // Progress.
  bool IsMissionComplete();  // marks the mission as collectable
  float StarsCollectionPercent() const;
  std::string StarsCollectionText() const;
  void FinishMission();  // for the debug panel
  void MissionCompleted();

  // Cooldown, on server time.
  DateTime cooldownEnd() const;
  bool IsMissionCooldownOver() const;
  void ResetMissionCooldown();
};

}  // namespace potluck
