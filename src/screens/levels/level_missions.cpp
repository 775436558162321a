/*
 * Runs the mission cycle of a level button and of the lobby's current cuisine. Both work on a
 * MissionData slot that belongs to the level or cuisine, so the state outlives what is on screen.
 * An inactive slot counts down against the server time; when the cooldown is over it becomes
 * active, gets a mission if it has none, and its progress is drawn on the bars. Pressing a
 * collectable mission counts it in the save's analytics and completes it on the slot. A level
 * draws its mission by weight and lights one bar, while a cuisine draws evenly and uses all its
 * bars.
 */
#include "screens/levels/level_missions.h"

#include <cstdlib>

#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/common/objects.h"
#include "foundation/data/cuisine_data.h"
#include "foundation/data/level_data.h"
#include "foundation/data/theme_data.h"
#include "foundation/localization/localization.h"
#include "kitchen/tips/mission_tips_manager.h"
#include "multiplayer/lobby/room_lobby_page.h"
#include "screens/results/reward_screen.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"
#include "services/save/theme_level_progression.h"

namespace potluck {
namespace {

constexpr std::string_view kNoMissionsTerm = "Game/No_Missions_Available";
constexpr std::string_view kNoMissionsText = "No Missions \n Available";
constexpr std::string_view kBadMission = "Mission was unable to updated! Please check configuration for: ";

void ShowBar(const RankFill& fill, bool shown) { SetActiveIfPresent(fill.rankFillObj, shown); }

void DrawProgress(const RankFill& fill, const MissionData& slot) {
  if (fill.image) fill.image->fillAmount = slot.StarsCollectionPercent();
  if (fill.text) fill.text->text = slot.StarsCollectionText();
}

void ShowCompletion(const RankFill& fill, bool complete) {
  SetActiveIfPresent(fill.incomplete, !complete);
  SetActiveIfPresent(fill.collect, complete);
}

// Measured against the server time, not the device's clock. Negative once the end has passed.
TimeSpan Remaining(const MissionData& slot) { return slot.cooldownEnd() - *PlayFabData::serverTime; }

}  // namespace

// With weights 50, 30 and 20 the sums are 50, 80 and 100, so a draw of 49 gives tier 0, 50 gives
// tier 1 and 80 gives tier 2. A tier without weight cannot be picked. Weights and missions share
// their index: if the winning tier has no entry in the list, the result is null and no other tier
// is tried.
Mission* PickWeightedMission(const MissionData& slot, int draw) {
  int runningSum = 0;
  for (int i = 0; i < kMissionTiers; ++i) {
    const int weight = slot.tierMissionWeight[i];
    runningSum += weight;
    if (weight > 0 && draw < runningSum) return i < Count(slot.missions) ? slot.missions[i] : nullptr;
  }
  return nullptr;
}

std::string LevelCooldownText(TimeSpan remaining) {
  // 2 days and 3 hours give 51. The parts are made positive one by one, so 5 seconds past the end
  // reads 00:00:05, not a text with minus signs.
  const int hours = std::abs(remaining.days() * 24 + remaining.hours());
  return Format("{:02}:{:02}:{:02}", hours, std::abs(remaining.minutes()), std::abs(remaining.seconds()));
}

std::string CuisineCooldownText(TimeSpan remaining) {
  // An end already passed shows as 00:00:00. For 1 day and 2 hours the days are left out and the
  // hours read 02.
  if (remaining.milliseconds < 0) remaining = {};
  return Format("{:02}:{:02}:{:02}", remaining.hours(), remaining.minutes(), remaining.seconds());
}

// ---- A level's mission ----

void LevelSlotMission::UpdateInfo(LevelData* level) {
  if (missionCooldownText) missionCooldownText->SetTerm(std::string());
  if (!level || level->locked || level->lockFirstLevel) {
    TurnOffAllMissionFills();
    SetEnabled(false);
    return;
  }
  _level = level;
  SetEnabled(true);
  // With missions the slot decides what shows. Without them the cooldown's text and object carry
  // the notice instead.
  if (!level->missionData.missions.empty()) return UpdateThisLevelMission();
  TurnOffAllMissionFills();
  if (missionCooldownText) {
    if (Localization::KeyExists(kNoMissionsTerm)) {
      missionCooldownText->SetTerm(std::string(kNoMissionsTerm));
    } else {
      missionCooldownText->text = kNoMissionsText;  // a text as it stands, where the tables have no term
    }
  }
  SetActiveIfPresent(missionCooldownObj, true);
}

// Brings the slot up to date and draws it. It may be called at any point of the cycle: during the
// cooldown it only hides the bars and shows the countdown, and an active slot without a usable
// mission goes to AssignThisLevelNewMission, which calls back here once it has one.
void LevelSlotMission::UpdateThisLevelMission() {
  if (!_level) return;
  MissionData& slot = _level->missionData;
  if (!slot.active) {
    if (slot.IsMissionCooldownOver()) {
      slot.active = true;
    } else {
      TurnOffAllMissionFills();
      SetActiveIfPresent(missionCooldownObj, true);
    }
  }
  if (!slot.active) return;
  // A mission that asks for no stars counts as missing and is replaced.
  if (!slot.mission || slot.mission->starTarget() <= 0) return AssignThisLevelNewMission();
  UpdateMissionFills();
  // Must follow UpdateMissionFills, which sets currentMissionFill to the bar for this mission's
  // rank.
  ShowCompletion(currentMissionFill, slot.IsMissionComplete());
  SetActiveIfPresent(missionCooldownObj, false);
}

void LevelSlotMission::AssignThisLevelNewMission() {
  if (!_level) return;
  MissionData& slot = _level->missionData;
  int total = 0;
  for (int weight : slot.tierMissionWeight) total += weight;
  // If the weights add up to 0 the draw is 0, and PickWeightedMission then finds no tier and gives
  // null.
  const Mission* pick = PickWeightedMission(slot, total > 0 ? Random::Range(0, total) : 0);
  // Cleared first, so that a failed pick does not leave the previous mission in place.
  slot.mission.reset();
  // The slot takes a copy, so setting it up leaves the entry in the level's list alone.
  if (pick) slot.mission = *pick;
  // The target is checked before calling back, since UpdateThisLevelMission would send a mission
  // without one straight here again, without end.
  if (slot.mission && slot.mission->starTarget() > 0) {
    slot.mission->InitialiseMission();
    return UpdateThisLevelMission();
  }
  Log::Error(std::string(kBadMission) + _level->uniqueID);
  if (pick) Log::Error("Mission: " + std::string(pick->assetName()));
}

void LevelSlotMission::UpdateMissionFills() {
  if (!_level || !_level->missionData.mission) return;
  const int rank = static_cast<int>(_level->missionData.mission->starRank());
  // The rank is the index of the bar. With three bars, ranks 0 to 2 choose one; a rank outside
  // them keeps the bar chosen before.
  if (rank >= 0 && rank < Count(missionFills)) TurnOnMissionProgressionFill(missionFills[rank]);
  UpdateMissionFill();
}

void LevelSlotMission::TurnOnMissionProgressionFill(const RankFill& fill) {
  const bool inEvent = _level && _level->events.isInEvent;
  for (const RankFill& each : missionFills) {
    // Bars are matched by their object, so exactly that object's bar stays on and the rest are
    // hidden in the same pass.
    const bool chosen = each.rankFillObj == fill.rankFillObj;
    ShowBar(each, chosen);
    if (!chosen) continue;
    currentMissionFill = each;
    if (!each.eventItemIcon) continue;
    each.eventItemIcon->SetActive(inEvent);
    if (inEvent && each.eventIconImage) each.eventIconImage->sprite = _level->events.icon;
  }
}

void LevelSlotMission::UpdateMissionFill() {
  if (!_level) return;
  ShowBar(currentMissionFill, false);
  DrawProgress(currentMissionFill, _level->missionData);
  ShowBar(currentMissionFill, true);  // again, so that its motion plays
}

void LevelSlotMission::TurnOffAllMissionFills() {
  for (const RankFill& fill : missionFills) ShowBar(fill, false);
}

void LevelSlotMission::Update() {
  if (!_level) return;
  MissionData& slot = _level->missionData;
  // A level without missions stops here, which keeps the notice from UpdateInfo from being
  // overwritten by a countdown.
  if (slot.active || slot.missions.empty()) return;
  const TimeSpan remaining = Remaining(slot);
  if (slot.cooldownHours > 0 && missionCooldownText) missionCooldownText->text = LevelCooldownText(remaining);
  if (missionCooldownObj && !missionCooldownObj->activeSelf()) missionCooldownObj->SetActive(true);
  // The slot is asked about its cooldown once more there before it becomes active.
  if (remaining.milliseconds <= 0) UpdateThisLevelMission();
}

void LevelSlotMission::ThisLevelMissionPressed() {
  if (!_level || !_level->missionData.active || !_level->missionData.mission) return;
  // A finished mission is collected; an unfinished one shows its tip instead.
  if (_level->missionData.mission->collectable()) return MissionCompleted();
  if (MissionTipsManager::instance)
    MissionTipsManager::instance->ShowMissionTip(&_level->missionData, _level->uniqueID);
}

void LevelSlotMission::MissionCompleted() {
  if (!_level) return;
  ++LocalSaveLoad::data->player.analytic.levelMissionCollected;
  _level->missionData.MissionCompleted();
  TurnOffAllMissionFills();
}

// ---- The cuisine's mission ----

void LobbyCuisineMission::Awake() {
  RewardScreen::OnScoresAssigned.Add(this, &LobbyCuisineMission::UpdateCuisineMission);
  ThemeLevelProgression::OnCompleteAllMission.Add(this, &LobbyCuisineMission::UpdateCuisineMission);
}

void LobbyCuisineMission::ShowCooldowns(bool shown) const {
  for (const RankFill& fill : missionFills) SetActiveIfPresent(fill.cooldownObj, shown);
}

// Polls the lobby, so moving to another cuisine needs no event. The events in Awake cover changes
// to the mission while the cuisine stays the same.
void LobbyCuisineMission::Update() {
  CuisineData* shown = lobby ? lobby->GetCurrentCuisine() : nullptr;
  if (!shown) return;
  if (shown != cuisine) {
    cuisine = shown;
    UpdateCuisineMission();
    // UpdateCuisineMission may just have shown the bars. Clearing the flag lets the check below
    // hide them again when the new cuisine is locked, even if the one before was locked too.
    setHide = false;
  }
  // The first theme's lock stands for the whole cuisine, and a cuisine without themes is treated
  // as locked.
  if (cuisine->themeDatas.empty() || cuisine->themeDatas[0]->locked) {
    if (!setHide) {
      setHide = true;
      TurnOffAllMissionFills();
      ShowCooldowns(false);
    }
    return;
  }
  setHide = false;
  const MissionData& slot = cuisine->missionData;
  if (slot.active || slot.missions.empty()) return;
  const TimeSpan remaining = Remaining(slot);
  if (missionCooldownText) missionCooldownText->text = CuisineCooldownText(remaining);
  for (const RankFill& fill : missionFills) {
    if (fill.cooldownObj && !fill.cooldownObj->activeSelf()) fill.cooldownObj->SetActive(true);
  }
  if (remaining.milliseconds <= 0) UpdateCuisineMission();
}

void LobbyCuisineMission::UpdateCuisineMission() {
  if (!cuisine) return;  // nothing under the building row yet
  if (!cuisine->missionData.missions.empty()) return UpdateThisCuisineMission();
  TurnOffAllMissionFills();
  if (missionCooldownText) missionCooldownText->text = kNoMissionsText;
  ShowCooldowns(true);
}

void LobbyCuisineMission::UpdateThisCuisineMission() {
  if (!cuisine) return;
  MissionData& slot = cuisine->missionData;
  if (!slot.active) {
    const bool over = slot.IsMissionCooldownOver();
    if (over) {
      slot.active = true;
    } else {
      TurnOffAllMissionFills();
    }
    ShowCooldowns(!over);
  }
  if (!slot.active) return;
  // Only a missing mission is replaced here; unlike a level's, its star target is not looked at.
  if (!slot.mission) return AssignThisCuisineNewMission();
  TurnOnMissionProgressionFill();
  UpdateMissionFill();
  const bool complete = slot.IsMissionComplete();
  for (const RankFill& fill : missionFills) ShowCompletion(fill, complete);
  ShowCooldowns(false);
}

void LobbyCuisineMission::AssignThisCuisineNewMission() {
  if (!cuisine) return;
  MissionData& slot = cuisine->missionData;
  // Every mission has the same chance, and the index of the draw is kept on the slot.
  slot.missionIndex = Random::Range(0, Count(slot.missions));
  slot.mission.reset();
  if (const Mission* pick = ElementOrDefault(slot.missions, slot.missionIndex)) slot.mission = *pick;
  // Stops instead of calling back, as UpdateThisCuisineMission would ask for a new mission again
  // at once.
  if (!slot.mission) return Log::Error(std::string(kBadMission) + cuisine->uniqueID);
  slot.mission->InitialiseMission();
  UpdateThisCuisineMission();
}

void LobbyCuisineMission::TurnOnMissionProgressionFill() {
  for (const RankFill& fill : missionFills) ShowBar(fill, true);
}

void LobbyCuisineMission::UpdateMissionFill() {
  if (!cuisine) return;
  for (const RankFill& fill : missionFills) {
    DrawProgress(fill, cuisine->missionData);
    ShowBar(fill, true);
  }
}

void LobbyCuisineMission::TurnOffAllMissionFills() {
  for (const RankFill& fill : missionFills) ShowBar(fill, false);
}

void LobbyCuisineMission::ThisCuisineMissionPressed() { MissionCompleted(); }

void LobbyCuisineMission::MissionCompleted() {
  if (!cuisine) return;
  MissionData& slot = cuisine->missionData;
  // The press arrives here unchecked, so this guard alone keeps an unfinished mission from being
  // collected and counted.
  if (!slot.active || !slot.mission || !slot.mission->collectable()) return;
  ++LocalSaveLoad::data->player.analytic.themeMissionCollected;
  slot.MissionCompleted();
  TurnOffAllMissionFills();
}

}  // namespace potluck
