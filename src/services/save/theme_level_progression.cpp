/*
 * Copies the player's progress between the live design data and two lists in LocalSaveLoad::data,
 * cuisineProgression and themeProgression. Saving empties both lists and rebuilds them from the
 * live objects. Loading matches cuisines by their own id, themes by the id of their first level
 * and levels by position, then writes into the live objects. The remaining methods change the live
 * objects directly; of these, only Reset can ask for a save.
 */
#include "services/save/theme_level_progression.h"

#include <algorithm>

#include "foundation/common/utils.h"
#include "foundation/data/cuisine_data.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/theme_data.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

constexpr std::string_view kForceUnlockedThemes[] = {"SU", "SO", "BU", "PI", "FS"};
constexpr float kMostStars = 1e9f;  // keeps a damaged count within an int

// The list comes in by value, so dropping null entries leaves the design data's own list, where
// position matters, as it is.
template <class T>
std::vector<T*> Present(std::vector<T*> list) {
  std::erase(list, nullptr);
  return list;
}
std::vector<ThemeData*> Themes() { return Present(DataBase::instance->levelDesignData->themesList); }
std::vector<CuisineData*> Cuisines() { return Present(DataBase::instance->levelDesignData->cuisinesList); }

// ---- Into the records ----

MissionSaveData RecordOf(const MissionData& slot) {
  return {static_cast<float>(slot.starsCollected),
          slot.cooldownStartUnix,
          slot.cooldownHours,
          slot.active,
          false,
          slot.mission ? slot.mission->data : MissionSavable()};
}

LevelSaveData RecordOf(LevelData& level) {
  // Brings the scores up to date before they are copied below, so the level cannot be const here.
  level.UpdateHighScore();
  MissionSaveData mission = RecordOf(level.missionData);
  mission.collectable = mission.mission.collectable;
  return {level.uniqueID, level.id, level.locked, level.completed, level.highScores, level.highScoresNum, mission};
}

ThemeSaveData RecordOf(ThemeData& theme) {
  ThemeSaveData record{theme.uniqueID,        theme.id, theme.locked, theme.justDiscovered, theme.allCoursesCompleted,
                       theme.starProgression, {}};
  for (LevelData& level : theme.levelDatas) record.levelDatas.push_back(RecordOf(level));
  return record;
}

// ---- Out of the records ----

void RestoreCooldown(MissionData& slot, const MissionSaveData& saved) {
  slot.active = saved.active;
  slot.cooldownHours = saved.cooldown;
  slot.cooldownStartUnix = saved.unixStartTime;
  // Converting a float beyond the range of int is undefined, so the clamp comes first: a saved 3e9
  // becomes 1000000000. Negative counts pass; the cuisine overload raises them to 0 afterwards.
  slot.starsCollected = static_cast<int>(std::clamp(saved.starsCollected, -kMostStars, kMostStars));
}

// A cuisine's mission is known by its position alone.
void Restore(CuisineData& cuisine, const CuisineSaveData& saved) {
  MissionData& slot = cuisine.missionData;
  RestoreCooldown(slot, saved.missionData);
  slot.starsCollected = std::max(slot.starsCollected, 0);
  // An index outside the list falls back to 0: of three missions, a saved 2 stays 2 and a saved 7
  // becomes 0. With an empty list the slot keeps its mission or gets a default one, so it ends up
  // holding a mission either way.
  slot.missionIndex = InRange(slot.missions, saved.missionIndex) ? saved.missionIndex : 0;
  const Mission* mission = ElementOrDefault(slot.missions, slot.missionIndex);
  slot.mission = mission ? *mission : slot.mission.value_or(Mission());
}

// A saved mission is accepted only if its rank lies within GOLD to PURPLE and its tier weighs at
// least 1 in this level. The game modes table overwrites those weights, so the answer depends on
// whether it was applied before loading.
bool CanOffer(const MissionData& slot, const MissionSavable& mission) {
  const bool isRank = mission.starRank >= StarRank::GOLD && mission.starRank <= StarRank::PURPLE;
  return isRank && ElementOrDefault(slot.tierMissionWeight, static_cast<int>(mission.missionTier)) >= 1;
}

void RestoreMission(LevelData& level, const MissionSaveData& saved) {
  MissionData& slot = level.missionData;
  RestoreCooldown(slot, saved);
  // A target of 0 or less counts as no saved mission: the slot keeps the mission it has, with the
  // cooldown and stars already restored.
  if (saved.mission.starTarget <= 0) return;
  if (CanOffer(slot, saved.mission)) {
    slot.mission.emplace().data = saved.mission;
    return;
  }
  Log::Info("mission invalid " + level.uniqueID);
  // Must follow RestoreCooldown, which has just set this flag from the record; otherwise the slot
  // could be active with no mission.
  slot.active = false;
  slot.mission.reset();
}

void Restore(LevelData& level, const LevelSaveData& saved) {
  level.completed = saved.completed;
  level.locked = saved.locked;
  // One best value fills the whole array: saved scores of 120 and 80 against a live 100 give 120
  // everywhere, so loading never lowers a score.
  level.highScores.fill(std::max(std::ranges::max(saved.highScores), std::ranges::max(level.highScores)));
  level.highScoresNum.fill(std::max(std::ranges::max(saved.highScoresNum), std::ranges::max(level.highScoresNum)));
  RestoreMission(level, saved.missionData);
}

// The themes of a cuisine share their id, so a theme is known by its first level.
bool Belongs(const ThemeSaveData& saved, const ThemeData& theme) {
  // The emptiness checks guard both [0] accesses, and mean that a theme without levels is never
  // restored. ApplyLevel takes the level's id from the game modes table.
  return !saved.levelDatas.empty() && !theme.levelDatas.empty() &&
         saved.levelDatas[0].uniqueID == theme.levelDatas[0].uniqueID;
}

void Restore(ThemeData& theme, const ThemeSaveData& saved) {
  theme.locked = saved.locked;
  theme.allCoursesCompleted = saved.allCoursesCompleted;
  theme.starProgression = saved.starProgression;
  // Stops at the shorter list: three saved levels for a theme of five leave the last two as they
  // are.
  for (int i = 0; InRange(theme.levelDatas, i) && InRange(saved.levelDatas, i); ++i) {
    Restore(theme.levelDatas[i], saved.levelDatas[i]);
  }
}

void LoadCuisineData() {
  for (const CuisineSaveData& saved : LocalSaveLoad::data->cuisineProgression) {
    for (CuisineData* cuisine : Cuisines()) {
      if (cuisine->uniqueID == saved.uniqueID) Restore(*cuisine, saved);
    }
  }
}

// ---- Back to the beginning ----

void Clear(MissionData& slot) {
  slot.mission.reset();
  slot.missionIndex = 0;
  slot.starsCollected = 0;
  slot.active = false;
  slot.cooldownHours = 0;
}

void Clear(ThemeData& theme, bool onlyMission) {
  theme.starProgression = 0;
  theme.locked = !theme.unlockAtStart;
  theme.allCoursesCompleted = false;
  for (LevelData& level : theme.levelDatas) {
    Clear(level.missionData);
    // The theme's own stars, lock and course flag are reset in either mode; onlyMission spares the
    // levels' locks, completion and scores.
    if (onlyMission) continue;
    level.locked = true;
    level.completed = false;
    level.highScores = level.highScoresNum = {};
  }
  // Has to come after the loop, which would lock the first level again.
  if (theme.unlockAtStart && !theme.levelDatas.empty()) theme.levelDatas[0].locked = false;
}

void Complete(MissionData& slot) {
  if (slot.mission) slot.starsCollected = slot.mission->starTarget();
}

}  // namespace

void ThemeLevelProgression::SaveThemeProgression() const {
  LocalSaveLoad::LocalSaveData& save = *LocalSaveLoad::data;
  save.cuisineProgression.clear();
  for (const CuisineData* cuisine : Cuisines()) {
    save.cuisineProgression.push_back(
        {cuisine->uniqueID, cuisine->missionData.missionIndex, RecordOf(cuisine->missionData)});
  }
  save.themeProgression.clear();
  for (ThemeData* theme : Themes()) save.themeProgression.push_back(RecordOf(*theme));
}

void ThemeLevelProgression::LoadThemeProgression() const {
  Utils::Log("Theme level load");
  LoadCuisineData();
  for (ThemeData* theme : Themes()) {
    for (const ThemeSaveData& saved : LocalSaveLoad::data->themeProgression) {
      if (Belongs(saved, *theme)) Restore(*theme, saved);
    }
    // Stands outside the record loop, so it runs once per level, however many records matched.
    for (LevelData& level : theme->levelDatas) level.missionData.LoadInMissions();
  }
}

void ThemeLevelProgression::Reset(bool onlyMission, bool doSave) const {
  for (CuisineData* cuisine : Cuisines()) Clear(cuisine->missionData);
  for (ThemeData* theme : Themes()) Clear(*theme, onlyMission);
  if (doSave) LocalSaveLoad::TrySave();
}

void ThemeLevelProgression::ForceUnlockThemes() const {
  for (ThemeData* theme : Themes()) {
    if (!Contains(kForceUnlockedThemes, theme->uniqueID)) continue;
    theme->forceUnlocked = true;
    // A theme is marked discovered only when this call opens it; a second call finds it unlocked
    // and leaves the flag alone.
    if (std::exchange(theme->locked, false)) theme->justDiscovered = true;
  }
}

void ThemeLevelProgression::CompleteAllMission() const {
  for (ThemeData* theme : Themes()) {
    if (theme->locked) continue;
    if (theme->cuisineData) Complete(theme->cuisineData->missionData);
    for (LevelData& level : theme->levelDatas) Complete(level.missionData);
  }
  OnCompleteAllMission();
}

void ThemeLevelProgression::ResetMissionCoolDown() const {
  const DateTime now = PlayFabData::serverTime;
  for (ThemeData* theme : Themes()) {
    if (theme->locked) continue;
    // A cuisine's cooldown is moved to start one day, or 86400 seconds, before now, while a
    // level's starts now and its slot is marked active.
    if (theme->cuisineData) theme->cuisineData->missionData.cooldownStartUnix = now.AddDays(-1).unixSeconds();
    for (LevelData& level : theme->levelDatas) {
      level.missionData.cooldownStartUnix = now.unixSeconds();
      level.missionData.active = true;
    }
  }
}

void ThemeLevelProgression::UnlockAllThemesAndLevels() const {
  for (ThemeData* theme : Themes()) {
    theme->locked = false;
    theme->justDiscovered = true;
    for (LevelData& level : theme->levelDatas) {
      level.locked = false;
      level.completed = true;
    }
  }
}

}  // namespace potluck
