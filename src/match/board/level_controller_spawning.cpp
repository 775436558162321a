// What comes onto the tables and leaves them.
#include <algorithm>

#include "foundation/common/utils.h"
#include "foundation/data/ingredient_data.h"
#include "foundation/data/recipe_data.h"
#include "foundation/data/tool_data.h"
#include "kitchen/avatars/emoji.h"
#include "kitchen/objects/ingredient.h"
#include "kitchen/objects/tool.h"
#include "kitchen/orders/recipe.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "match/board/level_controller.h"
#include "match/controllers/game_controller_base.h"
#include "match/gm.h"
#include "multiplayer/manager/photon_network_manager.h"

namespace potluck {
namespace {

// Slots are drawn at random, all within one frame, until one fits or the draws run out.
constexpr int kToolDraws = 399;
constexpr int kDraws = 150;

constexpr float kSpawnPause = 0.5f;  // seconds; also time enough for the last spawn to come back from the server
constexpr float kPlateDelay = 1;
constexpr int kNoCustomer = -1;

// Calls draw at most the given number of times and stops at the first success. A count of 0 makes
// no call and fails.
bool SucceedsWithin(int draws, auto draw) {
  while (draws-- > 0) {
    if (draw()) return true;
  }
  return false;
}

}  // namespace

// Yields -1 when there is no recipe to pick.
int LevelController::GetRandomRecipeID() const {
  const RecipeData* recipe = Random::Pick(currentLevel->recipeList);
  return recipe ? recipe->id : -1;
}

// Deals the plates in turn, not at random. With three plates, index 2 is followed by (2 + 1) % 3 =
// 0. The empty list is turned away first, as the remainder by zero is undefined.
int LevelController::GetRandomPlateID() {
  const std::vector<IngredientData*>& plates = currentLevel->plateList;
  if (plates.empty()) return -1;
  previousPlateIndex = (previousPlateIndex + 1) % Count(plates);
  return plates[previousPlateIndex]->id;
}

// Finds a free slot rather than testing one: it picks a random seat among those with room and
// returns that table's empty slot. On false, ranSlot is -1 and ranPlayer means nothing.
bool LevelController::CheckRanSlotEmpty(int& ranPlayer, int& ranSlot) {
  std::vector<int> seats = SeatsWithTables();
  std::erase_if(seats, [this](int seat) { return GetTable(seat)->FindEmptySlot() == -1; });
  ranPlayer = Random::Pick(seats);
  ranSlot = seats.empty() ? -1 : GetTable(ranPlayer)->FindEmptySlot();
  return !seats.empty();
}

Routine LevelController::SpawnToolsAtStart() {
  if (!isMaster()) co_return;
  Utils::Log("Initialising the tools set up in server and broadcast to clients......");
  // A copy, because tools already on the tables are struck from it below while the level's own
  // list must stay whole.
  std::vector<ToolData*> tools = lastPlayerSets().tools;
  // An earlier master may have begun this, also on the table of one who has dropped out and will come back to it.
  std::vector<const PlayerTable*> tables;
  for (int seat = 0; seat < kSeats; ++seat) {
    const PlayerTable* table = GetTable(seat);
    // Two seats can lead to the same table. Counting it twice would strike its tools twice and
    // leave the level short.
    if (!table || Contains(tables, table)) continue;
    tables.push_back(table);
    // Strikes one entry per placed tool: if the level wants two of a kind and one is out, one is
    // still spawned.
    for (const ToolData* placed : table->GetAllTools()) RemoveFirst(tools, placed);
  }
  for (int i = 0; i < Count(tools); ++i) Utils::Log(Format("Need to spawn: {} {}", tools[i]->objNameEditor, i));
  Utils::Log(Format("Need to spawn tools count: {}", Count(tools)));

  for (int i = 0; i < Count(tools); ++i) {
    Utils::Log(Format("Spawning {} Tool {}", i, tools[i]->objNameEditor));
    if (TryPlaceTool(*tools[i])) {
      // TryPlaceTool reads the tool counts off the tables, so the last tool has to be there before
      // the next is dealt. A tool that found no place needs no pause.
      co_await Seconds(kSpawnPause);
    } else {
      Utils::Log(Format("loop exceeded {} times. break", kToolDraws + 1));
    }
  }
  co_await Seconds(0.1f);
}

// A tool goes to a player who lacks it and, among those, has the fewest tools.
bool LevelController::TryPlaceTool(const ToolData& tool) {
  const std::vector<int> seated = SeatsWithTables();
  std::vector<int> candidates;
  for (int seat : seated) {
    if (GetTable(seat)->CheckIfHasThisTool(&tool)) continue;
    Utils::Log(Format("Player {} Does not have {}", IndexOf(seated, seat), tool.objNameEditor));
    candidates.push_back(seat);
  }
  // When everyone has this tool already, a second one is allowed and all seated players are in the
  // running again.
  if (candidates.empty()) candidates = seated;
  if (candidates.empty()) return false;

  const auto toolCount = [this](int seat) { return GetTable(seat)->occupiedToolCount(); };
  // min returns the seat with the lowest count, and the outer call turns that seat back into its
  // count. With counts of 2, 1 and 1 the result is 1, and draws of the first seat are rejected
  // below.
  const int fewest = toolCount(std::ranges::min(candidates, {}, toolCount));
  return SucceedsWithin(kToolDraws, [&] {
    const int seat = Random::Pick(candidates);
    const int slotID = Random::Range(0, GetTable(seat)->numSlots());
    // The slot need only be free of tools; an ingredient in it does not rule it out.
    if (toolCount(seat) > fewest || GetPlayerSlot(seat, slotID)->currentTool) return false;
    Utils::Log(Format("Spawned {} on Player {}'s slot {}", tool.objNameEditor, seat, slotID));
    CmdSpawn(seat, slotID, tool.id, ObjectType::Tool, false, 0, SpawnType::Spawn, RecipeState::Undefine, kNoCustomer);
    return true;
  });
}

Routine LevelController::SpawnDirtyDish(int count) {
  if (!isMaster()) co_return;
  co_await Seconds(kPlateDelay);
  // Checked after the delay, since the count may have moved meanwhile. A binned plate counts as
  // present until its counter runs out: with 3 plates out, plateBinned at 0.4 and numPlate 4, 3 +
  // 1 reaches the limit and nothing spawns.
  if (currentNumPlates + CeilToInt(GameControllerBase::instance->plateBinned) >= lastPlayerSets().numPlate) co_return;
  for (int plate = 0; plate < count; ++plate) {
    if (SucceedsWithin(kDraws, [this] { return TryPlacePlate(); })) continue;
    Trace("Spawn dirty dish, loop exceeded {} times.", kDraws);
  }
}

// A slot that attracts this plate goes first, searched from seat 0 upwards; only without one does
// the plate land on a random table with room. True means the spawn was requested, not that it has
// arrived.
bool LevelController::TryPlacePlate() {
  const int plate = GetRandomPlateID();
  if (plate == -1) return false;
  for (int seat = 0; seat < kSeats; ++seat) {
    const PlayerTable* table = GetTable(seat);
    if (const SlotUI* magnet = table ? table->GetMagneticSlot(plate) : nullptr) {
      CmdSpawnIngredient(seat, magnet->slotID, plate);
      return true;
    }
  }
  return TryPlaceIngredient(plate);
}

bool LevelController::TryPlaceIngredient(int ingredientID) {
  int seat = 0;
  int slotID = 0;
  // Fails only when no table has an empty slot.
  if (!CheckRanSlotEmpty(seat, slotID)) return false;
  CmdSpawnIngredient(seat, slotID, ingredientID);
  return true;
}

// Does not give up as plates and orders do: it makes one attempt per pause until a slot comes
// free. It has no master check, so it runs on whichever client starts it.
Routine LevelController::SpawnIngredient(IngredientData* ingredient) {
  co_await Seconds(kSpawnPause);
  if (TryPlaceIngredient(ingredient->id)) co_return;
  Trace("No free slot for {}, trying again", ingredient->objNameEditor);
  StartRoutine(SpawnIngredient(ingredient));  // on the board, which outlives a crate that may have begun this
}

Routine LevelController::SpawnRecipe() {
  if (!isMaster() || currentNumRecipe >= lastPlayerSets().numOrder) co_return;
  co_await Seconds(kSpawnPause);
  // A draw fails when it hits an occupied slot. With 2 of 6 slots free, about one in three
  // succeeds, so running out of draws is unlikely while there is room.
  if (!SucceedsWithin(kDraws, [this] { return TryPlaceOrder(); })) Trace("loop exceeded {} times.", kDraws);
}

bool LevelController::TryPlaceOrder() {
  const std::vector<int> seats = SeatsMostInNeedOfAnOrder();
  if (seats.empty()) return false;
  const int seat = Random::Pick(seats);
  const int slotID = Random::Range(0, GetTable(seat)->numSlots());
  if (!GetPlayerSlot(seat, slotID)->isEmpty()) return false;
  Trace("Spawned recipe on Player {}'s slot {}", seat, slotID);
  CmdSpawn(seat, slotID, GetRandomRecipeID(), ObjectType::Recipe, false, 0, SpawnType::Spawn, RecipeState::Step1,
           kNoCustomer);
  return true;
}

// Those with the most free slots and, if any of them has no order yet, only those.
std::vector<int> LevelController::SeatsMostInNeedOfAnOrder() {
  std::vector<int> seats = SeatsWithTables();
  // Starts at 1, not 0, so that full tables fall out. If no one has a free slot the list ends up
  // empty and TryPlaceOrder fails.
  int mostRoom = 1;
  for (int seat : seats) mostRoom = std::max(mostRoom, GetTable(seat)->GetNumEmptySlots());
  std::erase_if(seats, [&](int seat) { return GetTable(seat)->GetNumEmptySlots() < mostRoom; });

  const auto hasOrder = [this](int seat) { return GetTable(seat)->HasRecipe(); };
  // Room is weighed before orders. With 3, 3 and 1 free slots the third seat is out even if it has
  // no order; of the other two, one without an order is preferred, and if both have one, both
  // stay.
  if (!std::ranges::all_of(seats, hasOrder)) std::erase_if(seats, hasOrder);
  return seats;
}

void LevelController::CmdSpawnIngredient(int playerID, int slotID, int ingredientID) {
  CmdSpawn(playerID, slotID, ingredientID, ObjectType::Ingredient, true, 0, SpawnType::Spawn, RecipeState::Undefine,
           kNoCustomer);
}

// Only relays the request. The object appears when Spawn runs, so code that counts objects right
// after this call does not see it yet.
void LevelController::CmdSpawn(int playerID, int slotID, int objID, ObjectType objType, bool state, int progress,
                               SpawnType spawnType, RecipeState recipeState, int arg) {
  Relay<&LevelController::Spawn>(playerID, slotID, objID, objType, state, progress, spawnType, recipeState, arg);
}

void LevelController::Spawn(int playerID, int slotID, int objID, ObjectType objType, bool state, int progress,
                            SpawnType spawnType, RecipeState recipeState, int arg) {
  // Spawns still on their way when the match ends are dropped.
  if (GM::IsState(GM::GameState::LevelEnding)) return;
  Trace("Spawning {} {} on player {} Slot {} {}", NameOf(objType), objID, playerID, slotID, NameOf(recipeState));
  SlotUI* slot = SlotNamedByPeer(playerID, slotID);
  if (!slot) return;
  // Losing the race for a slot is no fault: the next count finds the plate or order missing and replaces it.
  if (!HasRoomFor(*slot, objType)) return Trace("Player {}'s slot {} was taken in the meantime", playerID, slotID);
  slot->SpawnObj(objID, objType, state, progress, spawnType, recipeState, arg);
}

void LevelController::CmdDelete(int playerID, int slotID, ObjectType objType, bool hasPlate, bool affectRecipeCount,
                                bool binned) {
  Relay<&LevelController::Delete>(playerID, slotID, objType, hasPlate, affectRecipeCount, binned);
}

void LevelController::Delete(int playerID, int slotID, ObjectType objType, bool hasPlate, bool affectRecipeCount,
                             bool binned) {
  Trace("Destroying {} on player {} Slot {} hasPlate? :{} Affect recipe count? : {}", NameOf(objType), playerID, slotID,
        hasPlate, affectRecipeCount);
  SlotUI* slot = SlotNamedByPeer(playerID, slotID);
  // The test for the object makes a repeated delete harmless: the second one finds the slot empty
  // and leaves before anything is counted as binned.
  if (!slot || !SenderActsFor(playerID) || !slot->Find(objType)) return;

  // Only the master keeps this count. It must be taken before DestroyObj, because CountBinned
  // looks at the ingredient still in the slot.
  if (binned && isMaster()) {
    CountBinned(*slot, objType);
    ShowEmoji(playerID, EmojiType::slotFree);
  }
  // Likewise needs the recipe alive, and runs only for the player who owns the table.
  if (binned && objType == ObjectType::Recipe && PhotonNetworkManager::IsLocalPlayer(playerID)) {
    slot->currentRecipe->RecipeTrashed();
  }
  slot->DestroyObj(objType);
}

// Raises the counters that hold back replacements until UpdatePerSecond has worn them down. The
// caller must have made sure that the slot holds an object of objType.
void LevelController::CountBinned(const SlotUI& slot, ObjectType objType) const {
  GameControllerBase& controller = *GameControllerBase::instance;
  if (objType == ObjectType::Recipe) ++controller.recipeBinned;
  if (objType == ObjectType::Ingredient && slot.currentIngredient->ingredientData->isPlate) ++controller.plateBinned;
}

}  // namespace potluck
