#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/core/date_time.h"
#include "screens/results/rank_fill.h"

namespace potluck {

class CuisineData;
class LevelData;
class Mission;
class RoomLobbyPage;
class Text;
struct MissionData;

// The mission of one level button: a bar in the colour of the stars it asks for, the collect look once it is done,
// and the countdown to the next one after collecting.
class LevelSlotMission : public Component {
 public:
  // Set by the scene.
  Ref<Text> missionCooldownText;
  Ref<Object> missionCooldownObj;      // during the cooldown, and for the lack of missions
  std::vector<RankFill> missionFills;  // by star rank: gold, amber, purple

  RankFill currentMissionFill;

  void UpdateInfo(LevelData* level);
  void ThisLevelMissionPressed();

  void UpdateThisLevelMission();
  void AssignThisLevelNewMission();
  void UpdateMissionFills();
  void TurnOnMissionProgressionFill(const RankFill& fill);
  void UpdateMissionFill();
  void TurnOffAllMissionFills();
  void MissionCompleted();

 private:
  void Update() override;

  LevelData* _level = nullptr;
};

// The mission of the cuisine under the lobby's building row, on every one of its bars.
class LobbyCuisineMission : public Component {
 public:
  // Set by the scene.
  Ref<RoomLobbyPage> lobby;
  Ref<Text> missionCooldownText;
  std::vector<RankFill> missionFills;

  CuisineData* cuisine = nullptr;
  bool setHide = false;  // hidden for a locked cuisine

  void UpdateCuisineMission();
  void ThisCuisineMissionPressed();

  void UpdateThisCuisineMission();
  void AssignThisCuisineNewMission();
  void UpdateMissionFill();
  void TurnOnMissionProgressionFill();
  void TurnOffAllMissionFills();
  void MissionCompleted();

 private:
  void Awake() override;
  void Update() override;
  void ShowCooldowns(bool shown) const;
};

// Picks by the nine tier weights; the first tier whose running sum passes `draw`. Null without one.
Mission* PickWeightedMission(const MissionData& slot, int draw);
// A level's countdown: total hours, which may pass 24. A cuisine's: a clock time, which wraps at 24 hours.
std::string LevelCooldownText(TimeSpan remaining);
std::string CuisineCooldownText(TimeSpan remaining);

}  // namespace potluck
