#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/data/record.h"
#include "match/recipe_state.h"
#include "online/rooms/view.h"

namespace potluck {

class LevelDesignData;
class PhotonCustomPlayer;
class PlayerTable;

// Brings a player who dropped out of a party match back into it. Every client notes the leaver and takes a snapshot of
// the match; the returner asks the master for both, loads the match scene and restores it.
class MigrationController : public rooms::View {
 public:
  static constexpr int kSeats = 6;
  static constexpr int kSlots = 4;  // of a table

  struct SlotSerialized {
    int ingredientID = -1;
    int recipeID = -1;
    RecipeState recipeState{};
    int toolID = -1;
    FIELDS(ingredientID, recipeID, recipeState, toolID)
  };
  struct TableSerialized {
    std::vector<SlotSerialized> slots;
    FIELDS(slots)
  };
  struct GameSnapShot {
    int playStateDuration = 0;
    int currentTime = 0;
    bool gameStarted = false;
    bool halfTime = false;
    bool left30 = false;
    bool left10 = false;
    int currentNumPlates = 0;
    int currentNumRecipe = 0;
    int themeID = 0;
    int levelID = 0;
    int currentScore = 0;
    std::vector<int> doneRecipeList;
    std::vector<bool> playerPauseState;  // by seat: paused or gone
    std::vector<TableSerialized> tables;
    FIELDS(playStateDuration, currentTime, gameStarted, halfTime, left30, left10, currentNumPlates, currentNumRecipe,
           themeID, levelID, currentScore, doneRecipeList, playerPauseState, tables)
  };
  struct LeftData {
    std::string PlayFabID;
    int playerID = -1;
    FIELDS(PlayFabID, playerID)
  };

  static inline PerDevice<std::optional<GameSnapShot>> gameStateSnapShot;  // the last one of this match

  static inline StaticEvent<PhotonCustomPlayer*> OnPlayerRejoined;        // null when it is somebody else
  static inline StaticEvent<PhotonCustomPlayer&> OnRejoinedPlayerLoaded;  // on the returner, once the match is restored
  static inline StaticEvent<> OnRejoinRefused;                            // on the returner, after it has left the room

  bool debugMode = false;
};

}  // namespace potluck
