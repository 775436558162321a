#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/data/record.h"
#include "match/recipe_state.h"
#include "online/rooms/view.h"

namespace potluck {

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

  bool CheckPlayerHadLeft(std::string_view PlayFabID) const { return FindLeftData(PlayFabID) != nullptr; }

  // For trying the restore without a second phone.
  void DebugSerializeGame();
  static void CleanAllTables();
  void SpawnEverythingBack() { DeserializeGameState(); }

 private:
  void Awake() override;
  void Reset();

  // Noting a leaver, on every client.
  void OnPlayerUnFocus(PhotonCustomPlayer& player);
  void OnPlayerDeleted(PhotonCustomPlayer& player);
  void OnPlayerLeft(PhotonCustomPlayer& player, int seat, int kind);
  void RecordDropOut(const PhotonCustomPlayer& player, int firstMarkedSeat);
  void StorePlayerInformation(const PhotonCustomPlayer& player);
  static LeftData CreateLeftData(const PhotonCustomPlayer& player);
  const LeftData* FindLeftData(std::string_view PlayFabID) const;

  // The handshake. A returner has no seat yet, so its participant number stands for it.
  void AskToRejoin();
  void RpcCheckPlayerHadLeft(const std::string& PlayFabID, int returner);
  Routine AnswerOnceSetUp(int returner, LeftData record);
  void RejoinPlayer(int returner, const LeftData& record);
  void RemovePlayer(int returner);
  void RpcRejoinPlayer(int returner, const std::string& jsonLeftData, const std::string& jsonGameState);
  void RpcRemovePlayer(int returner);
  bool TakeAnswerFor(int returner);
  void Rejoined(const LeftData& record, const std::string& jsonGameState);
  static void Refused();

  // migration_controller_snapshot.cpp
  static void SerializeGameState();
  void DeserializeGameState();
  static bool SelectLevelOf(const GameSnapShot& snapshot);
  static void LoadTable(PlayerTable& table, const TableSerialized& record);
  Routine DelayStartLoop();

  std::vector<LeftData> leftPlayers;  // of this match
  bool awaitingAnswer_ = false;
  bool dataCached = false;  // a snapshot waits for the match scene
};

}  // namespace potluck
