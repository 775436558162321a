#pragma once

#include <vector>

#include "foundation/data/level_data.h"
#include "foundation/data/obj_data.h"

namespace potluck {

class CuisineData;
class SfxData;

// A menu of three levels.
class ThemeData : public ObjData {
 public:
  static constexpr int kLevelSlots = 3;

  Sprite themeImage;
  Sprite purchaseThemeImage;            // shown when it is offered for unlocking
  Sprite backdrop = "Backdrops/sushi";  // the kitchen wall in its matches
  bool unlockAtStart = false;
  std::string uniqueID;  // the first two characters of its levels' ids
  SfxData* themeLoopSfx = nullptr;
  SfxData* themeStingerSfx = nullptr;
  int themeInt = 0;  // counts from 1 within its cuisine
  std::string description;
  bool active = true;                 // on offer
  std::vector<LevelData> levelDatas;  // the game never resizes it, so a `LevelData*` stays good
  FIELDS_AFTER(ObjData, themeImage, purchaseThemeImage, backdrop, unlockAtStart, uniqueID, themeLoopSfx,
               themeStingerSfx, themeInt, description, active, levelDatas)

  CuisineData* cuisineData = nullptr;
  std::string difficulty;  // that of its first level

  // The player's progress.
  bool locked = false;
  bool justDiscovered = false;  // became available and has not been shown yet
  bool forceUnlocked = false;   // its levels open without conditions
  bool allCoursesCompleted = false;
  int starProgression = 0;  // earned in its whole building

  std::string finalLocKey() const override { return "Themes/" + locKey + "_Name"; }
  std::string locDesc() const;
  bool AreAllLevelsCompleted() const;

  // Also recounts the stars of every building, from the best results with that number of players.
  void UpdateThemeStarProgression(int playerCount);

  void OnValidate() override;
};

}  // namespace potluck
