// The player's way through the cuisines, as it is saved. While the game runs, it lives in the design data itself.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "economy/missions/mission.h"
#include "engine/data/record.h"

namespace potluck {

struct MissionSaveData {
  float starsCollected = 0;
  int64_t unixStartTime = 0;  // of the cooldown
  int cooldown = 0;           // hours
  bool active = false;
  bool collectable = false;  // only for a level
  MissionSavable mission;
  FIELDS(starsCollected, unixStartTime, cooldown, active, collectable, mission)
};

struct LevelSaveData {
  std::string uniqueID;
  int id = 0;
  bool locked = true;
  bool completed = false;
  std::array<int, 6> highScores{};     // stars, by number of players
  std::array<int, 6> highScoresNum{};  // points
  MissionSaveData missionData;
  FIELDS(uniqueID, id, locked, completed, highScores, highScoresNum, missionData)
};

struct ThemeSaveData {
  std::string uniqueID;
  int id = 0;
  bool locked = true;
  bool justDiscovered = false;
  bool allCoursesCompleted = false;
  int starProgression = 0;
  std::vector<LevelSaveData> levelDatas;
  FIELDS(uniqueID, id, locked, justDiscovered, allCoursesCompleted, starProgression, levelDatas)
};

struct CuisineSaveData {
  std::string uniqueID;
  int missionIndex = 0;
  MissionSaveData missionData;
  FIELDS(uniqueID, missionIndex, missionData)
};

}  // namespace potluck
