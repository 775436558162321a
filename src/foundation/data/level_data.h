#pragma once

#include <array>
#include <string>
#include <vector>

#include "economy/missions/mission_data.h"
#include "engine/core/event.h"
#include "engine/core/sprite.h"
#include "engine/core/template.h"
#include "engine/data/record.h"
#include "foundation/data/level_reward_data.h"
#include "foundation/data/unlock_condition.h"

namespace potluck {

class IngredientData;
class RecipeData;
class ThemeData;
class ToolData;

struct SpecialLevelEvent {
  bool isInEvent = false;
  Sprite icon;
  FIELDS(isInEvent, icon)
};

// One kitchen of a theme: its orders and supplies, what opens it, and the player's best results in it.
// It lives inside its theme and is compared by address.
class LevelData : public Addressable {
 public:
  static constexpr int kPlayerCounts = 6;
  static constexpr int kStarCount = 9;  // three gold, three amber, three purple

  // The level for one number of players. Orders, plates and tools are totals for the whole kitchen.
  struct PlayerSets {
    int numPlayers = 0;
    int numSlots = 6;  // on each table
    int numOrder = 0;
    int numPlate = 0;
    std::vector<ToolData*> tools;  // one entry for each that is placed
    std::array<int, kStarCount> scoreForStars{};
    FIELDS(numPlayers, numSlots, numOrder, numPlate, tools, scoreForStars)

    // From the economy tables.
    GameModeRewardData rewardData;
    std::vector<GameModeRewardData> bonusRewardAccordingToStar;  // by number of stars, from 0

    int numTools() const { return static_cast<int>(tools.size()); }
    std::string Label() const { return std::to_string(numPlayers) + " Players"; }
  };

  using WithLevel = StaticEvent<LevelData&>;
  using WithMenu = StaticEvent<ThemeData&>;
  static inline WithLevel OnLevelUnlocked;
  static inline WithLevel OnLevelUnlockInvalid;
  static inline WithLevel OnLevelLockedAgain;  // its purchase was refused by the backend
  static inline WithMenu OnAllMenusInThemeCompleted;

  LevelData() { NewPlayerSets(kPlayerCounts); }

  SpecialLevelEvent events;
  int idInTheme = -1;  // counts from 1 through its cuisine
  int id = 0;          // its position in its theme
  std::string uniqueID;
  std::string descriptiveName;
  std::string name;  // in the design sheet
  bool allowSpecial = false;
  bool excludePlateFromRecipe = false;  // plates inside orders do not count as plates in play
  UnlockCondition unlockCondition;
  std::string difficulty;
  Sprite levelIcon;
  MissionData missionData;
  std::vector<RecipeData*> recipeList;
  std::vector<IngredientData*> ingredientList;  // what the crates offer, in turn
  std::vector<IngredientData*> plateList;
  std::vector<PlayerSets> playerSets;    // by number of players minus one
  int duration = 0;                      // seconds
  std::vector<int> multiplayerDuration;  // seconds, by number of players minus one
  std::vector<Template> TipsSolo;
  std::vector<Template> TipsParty;
  std::vector<Template> TipsOnline;
  FIELDS(events, idInTheme, id, uniqueID, descriptiveName, name, allowSpecial, excludePlateFromRecipe, unlockCondition,
         difficulty, levelIcon, missionData, recipeList, ingredientList, plateList, playerSets, duration,
         multiplayerDuration, TipsSolo, TipsParty, TipsOnline)

  ThemeData* themeData = nullptr;

  // The player's progress. The best results are by number of players minus one.
  bool locked = false;
  bool completed = false;
  bool lockFirstLevel = false;                     // held shut by the onboarding
  std::array<int, kPlayerCounts> highScores{};     // stars
  std::array<int, kPlayerCounts> highScoresNum{};  // points

  // Contents.
  std::string locName() const;
  int GetLevelDifficulty() const { return idInTheme > 1 ? (idInTheme - 1) / 3 : 0; }
  void NewPlayerSets(int count);
  std::vector<ToolData*> ToolsInLevel() const;                // distinct, over all player sets
  std::vector<IngredientData*> ProcessedIngredients() const;  // those of its recipes and their sources; may repeat

  // Unlocking.
  bool CanForceUnlock() const;
  bool CanUnlockLevel() const;
  bool UnlockRequirementsMet() const;  // all conditions but the price
  void UnlockLevel(bool showUIWhenCantUnlock);
  void UnlockLevelFree();
  void UnlockLockFirstLevel() { OnLevelUnlocked(*this); }

  // Results.
  void CompleteLevel();
  void UpdateHighScore();  // the best with any number of players stands for all

 private:
  bool CanPayPrice() const;
  void PayPrice() const;
};

}  // namespace potluck
