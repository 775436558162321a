// Taking a snapshot of the match, and restoring it.
#include <algorithm>

#include "foundation/data/level_design_data.h"
#include "foundation/data/recipe_data.h"
#include "foundation/data/theme_data.h"
#include "kitchen/orders/recipe.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "match/board/level_controller.h"
#include "match/controllers/game_controller_network.h"
#include "match/gm.h"
#include "match/match_keys.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/players/photon_custom_player.h"
#include "multiplayer/rejoin/migration_controller.h"

namespace potluck {
namespace {

using Manager = PhotonNetworkManager;

// An empty slot still yields a record, with -1 for each id, so that positions in the table stay
// aligned; LoadTable spawns nothing for -1.
MigrationController::SlotSerialized SerializeSlot(const SlotUI* slot) {
  if (!slot) return {};
  const auto idOf = [slot](ObjectType type) {
    const ObjectBaseClass* object = slot->Find(type);
    return object && object->data ? object->data->id : -1;
  };
  return {.ingredientID = idOf(ObjectType::Ingredient),
          .recipeID = idOf(ObjectType::Recipe),
          .recipeState = slot->currentRecipe ? slot->currentRecipe->recipeState : RecipeState::Undefine,
          .toolID = idOf(ObjectType::Tool)};
}

}  // namespace

// Returns without touching the old snapshot unless the kitchen is open and a level is set. While
// the match loads, the snapshot therefore stays unset, which is what RpcCheckPlayerHadLeft tests
// before it decides to wait.
void MigrationController::SerializeGameState() {
  const GameControllerBase* controller = GameControllerBase::instance;
  const LevelController* board = LevelController::instance;
  if (!GM::IsKitchenOpen() || !controller || !board || !board->currentLevel) return;

  // A fresh object replaces the last snapshot, so the lists filled below start empty instead of
  // growing with each drop-out.
  GameSnapShot& snapshot = gameStateSnapShot->emplace();
  snapshot.playStateDuration = controller->gameTimelimit;
  snapshot.currentTime = controller->currentTime;
  snapshot.gameStarted = controller->gameStarted;
  snapshot.halfTime = controller->halfTime;
  snapshot.left30 = controller->left30;
  snapshot.left10 = controller->left10;
  snapshot.currentNumPlates = board->currentNumPlates;
  snapshot.currentNumRecipe = board->currentNumRecipe;
  snapshot.themeID = board->currentLevel->themeData ? board->currentLevel->themeData->id : -1;
  // SelectLevelOf uses this id as an index into the theme's levelDatas, so a level's id must equal
  // its position there.
  snapshot.levelID = board->currentLevel->id;
  snapshot.currentScore = board->currentScore;
  for (const RecipeData* recipe : board->doneRecipeList) snapshot.doneRecipeList.push_back(recipe->id);

  // Every seat gets an entry, false when nobody sits there, so the index is the seat number.
  // RecordDropOut marks the leaver only after this has run, because the rebuild would overwrite an
  // earlier mark.
  for (int seat = 0; seat < kSeats; ++seat) {
    const PhotonCustomPlayer* player = Manager::PlayerAt(seat);
    snapshot.playerPauseState.push_back(player && player->thisPlayerPaused);
  }
  for (int seat = 0; seat < board->numTables(); ++seat) {
    TableSerialized& table = snapshot.tables.emplace_back();
    for (int slot = 0; slot < kSlots; ++slot) table.slots.push_back(SerializeSlot(board->GetPlayerSlot(seat, slot)));
  }
}

// Rejoined calls this before it loads the match scene. The selected level changes only when both
// theme and level are found; on false the returner is refused.
bool MigrationController::SelectLevelOf(const GameSnapShot& snapshot) {
  ThemeData* theme = ElementOrDefault(GM::levelDesignData()->themesList, snapshot.themeID);
  if (!theme || !InRange(theme->levelDatas, snapshot.levelID)) return false;
  GM::instance->selectedLevel = &theme->levelDatas[snapshot.levelID];
  return true;
}

// The clock is not the snapshot's: it comes from the room.
void MigrationController::DeserializeGameState() {
  GameControllerNetwork* controller = GameControllerNetwork::get();
  LevelController* board = LevelController::instance;
  // This runs at each game load, but dataCached is set only by Rejoined or DebugSerializeGame, so
  // an ordinary start leaves the board alone. The flag stays up until Reset, which lets
  // SpawnEverythingBack repeat the restore.
  if (!dataCached || !*gameStateSnapShot || !controller || !board) return;
  if (debugMode) Log::Info("Game Loaded, Load player table onto ui");
  const GameSnapShot& snapshot = **gameStateSnapShot;

  controller->gameTimelimit = Manager::GetPropertyInt(MatchKeys::kTimelimit, 0);
  controller->currentTime = static_cast<int>(controller->GetSyncTime());
  controller->gameStarted = snapshot.gameStarted;
  controller->halfTime = snapshot.halfTime;
  controller->left30 = snapshot.left30;
  controller->left10 = snapshot.left10;

  board->currentNumPlates = snapshot.currentNumPlates;
  board->currentNumRecipe = snapshot.currentNumRecipe;
  // A negative score comes back as zero: -30 becomes 0, while 120 stays 120.
  board->currentScore = std::max(snapshot.currentScore, 0);
  board->doneRecipeList.clear();
  for (const int id : snapshot.doneRecipeList) {
    // An id with no recipe in the design data is skipped, so the list may end up shorter than the
    // saved one.
    if (RecipeData* recipe = ElementOrDefault(GM::levelDesignData()->recipesList, id)) {
      board->doneRecipeList.push_back(recipe);
    }
  }
  // The smaller count wins: with 4 tables here and 6 in the snapshot, seats 0 to 3 are filled and
  // the rest ignored.
  for (int seat = 0; seat < std::min(board->numTables(), Count(snapshot.tables)); ++seat) {
    if (PlayerTable* table = board->GetTable(seat)) LoadTable(*table, snapshot.tables[seat]);
  }
  StartRoutine(DelayStartLoop());
}

void MigrationController::LoadTable(PlayerTable& table, const TableSerialized& record) {
  for (int index = 0; index < std::min(table.numSlots(), Count(record.slots)); ++index) {
    // Tests the slot and the id in one place, so an absent slot or an empty record needs no check
    // at the three calls below.
    const auto spawn = [slot = table.GetSlot(index)](int id, ObjectType type, RecipeState state) {
      if (slot && id != -1) slot->SpawnObj(id, type, false, 0, SpawnType::Spawn, state, /*customer*/ -1);
    };
    const SlotSerialized& saved = record.slots[index];
    spawn(saved.ingredientID, ObjectType::Ingredient, RecipeState::Undefine);
    // Only the recipe carries a saved state; ingredient and tool are spawned with Undefine.
    spawn(saved.recipeID, ObjectType::Recipe, saved.recipeState);
    spawn(saved.toolID, ObjectType::Tool, RecipeState::Undefine);
  }
}

Routine MigrationController::DelayStartLoop() {
  // Waits out the frame in which the tables were filled before telling listeners that the match is
  // restored. The player is looked up afterwards, since it may have gone meanwhile.
  co_await EndOfFrame();
  if (PhotonCustomPlayer* player = Manager::localPlayer()) OnRejoinedPlayerLoaded(*player);
}

// Treats the local player as a leaver, including the backend note, then sets dataCached so that
// SpawnEverythingBack can restore on the same device.
void MigrationController::DebugSerializeGame() {
  const PhotonCustomPlayer* player = Manager::localPlayer();
  if (!player) return;
  SerializeGameState();
  StorePlayerInformation(*player);
  dataCached = true;
}

// Touches only the tables: score, counters and snapshot remain, so the tables can be filled again
// from the snapshot.
void MigrationController::CleanAllTables() {
  const LevelController* board = LevelController::instance;
  if (!board) return;
  for (int seat = 0; seat < board->numTables(); ++seat) {
    if (PlayerTable* table = board->GetTable(seat)) table->ResetTable();
  }
}

}  // namespace potluck
