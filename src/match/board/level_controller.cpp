/*
 * Sets up the board for a match on this phone, finds seats, tables and slots by number, and keeps
 * the score. Set-up waits for the local player's seat, since seat look-ups swap in the local table
 * for that seat and depend on localPlayer being filled first. Calls that arrive from other phones
 * name seats and slots by number, and the helpers here test that the slot exists and that the
 * sender may act for the seat. Deliveries build up the score and the dish list, a streamed score
 * may correct the former, and the final tally replaces both.
 */
#include "match/board/level_controller.h"

#include <algorithm>
#include <limits>

#include "engine/ui/button.h"
#include "foundation/data/ingredient_data.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/recipe_data.h"
#include "foundation/data/tool_data.h"
#include "kitchen/avatars/character_slot.h"
#include "kitchen/orders/recipe.h"
#include "kitchen/requests/chat_manager_script.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "match/controllers/game_controller_solo.h"
#include "match/display/ui_container.h"
#include "match/gm.h"
#include "match/level_events.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/players/photon_custom_player.h"
#include "multiplayer/scene_view.h"
#include "screens/results/reward_screen.h"

namespace potluck {
namespace {

using NM = PhotonNetworkManager;

// A slot's number is its position in the table, and remote calls name slots by it, so the order of
// slots has to match on all phones. isLocal later decides whether a slot can be dragged from or
// dropped on. Prefix "Player 2 - " and id 3 give the name "Player 2 - Slot 3".
void InitTable(PlayerTable& table, bool isLocal, const std::string& namePrefix) {
  for (int id = 0; id < table.numSlots(); ++id) {
    SlotUI& slot = *table.slots[id];
    slot.slotID = id;
    slot.isLocal = isLocal;
    slot.table = table;
    slot.ResetSlot();
    slot.object().name = Format("{}Slot {}", namePrefix, id);
  }
}

// Outside solo play there is no such controller and the count is 0. Pick slots holding a plated
// order, an unplated one and nothing count as 1, provided the plated order still takes
// ingredients.
int PlatesInPickSlots() {
  const GameControllerSolo* solo = GameControllerSolo::get();
  if (!solo) return 0;
  return static_cast<int>(std::ranges::count_if(solo->pickSlots, [](const SlotUI* slot) {
    const Recipe* order = slot->currentRecipe;
    return order && order->takesIngredients() && order->hasPlate;
  }));
}

}  // namespace

void LevelController::Awake() {
  // The newest board wins: an earlier one is destroyed before the static pointer moves on.
  if (instance) instance->object().Destroy();
  instance = this;
  LevelEvents::OnScoreBoard.Add(this, [this] { StartRoutine(InitateLevelFinish(0)); });

  using Board = LevelController;
  BindSceneView(SceneView::Board);
  // These methods can be called by other phones, so their arguments are not to be relied on. A
  // method added here needs its own tests of seat, slot and sender, as OrderDone has.
  Accept<&Board::Spawn, &Board::Delete, &Board::Put, &Board::Swap, &Board::CombineToRecipe, &Board::OrderDone>();
  Accept<&Board::SendRequest, &Board::SendRecipeRequest, &Board::SendInvalidRequest, &Board::RpcSend,
         &Board::RpcSendRecipe, &Board::RpcInvalidDrag, &Board::RpcSendFullMsg, &Board::RpcForceTouch>();
}

void LevelController::Start() {
  ChatManagerScript* chat = ChatManagerScript::instance;
  if (chatEmojiButton) chatEmojiButton->onClick.Add(chat, &ChatManagerScript::ActivateEmojiChat);
  if (chatRequestButton) chatRequestButton->onClick.Add(chat, &ChatManagerScript::ActivateRequestChat);
}

// The wait lasts a frame at least, which puts the set-up after the match controller's start. The tutorial needs that.
Routine LevelController::DelayInit() {
  // Both conditions matter: the player object can exist before it has a seat, and without the seat
  // number GetTable cannot tell which table is the local one.
  co_await Until([] { return NM::localPlayer() && NM::localPlayer()->thisPlayerID != PhotonCustomPlayer::kNoSeat; });
  LocalInit();
}

void LevelController::LocalInit() {
  // Stays false if the set-up stops early for want of a level; only the last line of LocalInit
  // sets it to true.
  doneApplyBooster = false;
  for (ToolData* tool : levelDesignData->toolsList) tool->ResetBoostLevel();
  OnStartInitialisation();
  StopAllRoutines();

  localPlayer = NM::localPlayer();
  // Clearing talliedCooks reopens the score to the master's stream, which Serialize ignores once a
  // tally has been taken.
  currentScore = currentNumPlates = currentNumRecipe = talliedCooks = 0;
  autoSpawn = false;
  ui->Reset();
  ResetVariables();
  if (rewards) {
    rewards->AssignAmounts();
  } else {
    Trace("Reward screen not found! Please assign it to the LevelController");
  }
  GM::instance->editorMode_Duration += RoundToInt(levelDesignData->boostModifiers.time);

  // Needs localPlayer from above, both for the local table and for GetTable's choice of table.
  SeatPlayersAtTables();
  currentLevel = GM::instance->selectedLevel;
  if (!currentLevel) return Log::Error("The match scene was loaded without a level");
  Trace("{} Initialising Game Scene, {}", DateTime::LocalNow().ToString("yyyy-MM-dd HH:mm:ss"), DescribeLevel());
  InitAllTables();
  InitPlateState();
  intialPlayerCount = rooms::Client::Get().playerCount();
  for (ToolData* tool : levelDesignData->toolsList) {
    tool->ApplyUpgradeMultipliers();
    tool->BoostTool();
  }

  localPlayer->GameReady();
  GameControllerBase::instance->LocalInit();
  LevelEvents::instance->onGameLoaded();
  OnLevelInitialised();
  doneApplyBooster = true;
}

void LevelController::ResetVariables() {
  myDoneOrders = 0;
  doneRecipeList.clear();
}

void LevelController::SeatPlayersAtTables() {
  localTable->player = localPlayer;
  // The local seat resolves to localTable here, so the entry it covers in playerTables gets no
  // player.
  for (int seat = 0; seat < kSeats; ++seat) {
    if (PlayerTable* table = GetTable(seat)) table->player = NM::PlayerAt(seat);
  }
}

void LevelController::InitAllTables() {
  if (NM::isTutor()) return Trace("Skip init tables in tutorial mode");
  for (int seat = 0; seat < kSeats; ++seat) {
    PlayerTable* table = GetTable(seat);
    if (table && table != localTable) InitTable(*table, false, Format("Player {} - ", seat));
  }
  InitTable(*localTable, true, "Local ");
}

// The marks live in the shared design data. A washed plate is still a plate.
void LevelController::InitPlateState() {
  // All marks are cleared first, or plates of a previously played level would still count as
  // plates in this one.
  for (IngredientData* ingredient : levelDesignData->ingredientsList) ingredient->isPlate = false;
  for (IngredientData* plate : currentLevel->plateList) {
    plate->isPlate = true;
    for (const ToolInOutput& step : plate->outputPairs) step.output->isPlate = true;
  }
}

Routine LevelController::InitateLevelFinish(float delay) {
  co_await Seconds(delay);
  if (rewards) rewards->AssignStarCount();
}

// The sets are fetched before formatting because that call also refreshes currentNumPlayers
// through players().
std::string LevelController::DescribeLevel() {
  const LevelData::PlayerSets& sets = lastPlayerSets();
  return Format("Current Level = {}, Player Count = {}, Plates spawning count = {}, Recipe spawning count = {}",
                currentLevel->name, currentNumPlayers, sets.numPlate, sets.numOrder);
}

// Not a plain getter: each call updates currentNumPlayers.
std::vector<PhotonCustomPlayer*> LevelController::players() {
  std::vector<PhotonCustomPlayer*> seated = NM::instance->LobbyPlayers();
  currentNumPlayers = Count(seated);
  return seated;
}

bool LevelController::isMaster() const { return NM::isMaster(); }

bool LevelController::isSingleTable() { return NM::isSolo() || NM::isTutor(); }

const LevelData::PlayerSets& LevelController::lastPlayerSets() {
  // Two seated players use entry 1. With nobody seated the index is -1, which falls back to the
  // first entry, so a level needs at least one.
  const int index = Count(players()) - 1;
  if (InRange(currentLevel->playerSets, index)) return currentLevel->playerSets[index];
  Log::Error("Player sets {} not found. return 0", index);
  return currentLevel->playerSets.front();
}

// A seat needs an entry in playerTables even where localTable is returned in its stead. With the
// local player in seat 2, seat 2 gives localTable, seat 3 its own entry and seat 7 null. In solo
// and tutorial play a seat with an entry gives localTable.
PlayerTable* LevelController::GetTable(int playerID) const {
  PlayerTable* table = ElementOrDefault(playerTables, playerID);
  if (!table) return nullptr;
  const bool isOwn = isSingleTable() || (localPlayer && localPlayer->thisPlayerID == playerID);
  return isOwn ? localTable.get() : table;
}

SlotUI* LevelController::GetPlayerSlot(int playerID, int slotID) const {
  const PlayerTable* table = GetTable(playerID);
  return table ? table->GetSlot(slotID) : nullptr;
}

ObjectBaseClass* LevelController::FindObj(const SlotUI* slot, ObjectType type) {
  return slot ? slot->Find(type) : nullptr;
}

CharacterSlot* LevelController::AvatarOf(int playerID) {
  if (!instance || !NM::PlayerAt(playerID)) return nullptr;
  CharacterSlot* avatar = ElementOrDefault(instance->ui->inGameCharacters, playerID);
  return avatar && avatar->thisPlayer ? avatar : nullptr;
}

void LevelController::ShowEmoji(int playerID, EmojiType emoji) {
  if (CharacterSlot* avatar = AvatarOf(playerID)) avatar->StartEmoji(emoji);
}

std::vector<int> LevelController::SeatsWithTables() {
  std::vector<int> seats;
  for (const PhotonCustomPlayer* player : players()) {
    if (GetTable(player->thisPlayerID)) seats.push_back(player->thisPlayerID);
  }
  return seats;
}

// Judged only by what lies in the slot, on which all clients agree. They may not agree on locks and tool abilities.
bool LevelController::HasRoomFor(const SlotUI& slot, ObjectType type) {
  // Food may join a tool in a slot but not an order, so a slot with only a tool has room for food.
  return type == ObjectType::Ingredient ? !slot.currentIngredient && !slot.currentRecipe : slot.isEmpty();
}

SlotUI* LevelController::SlotNamedByPeer(int playerID, int slotID) const {
  // Before the set-up has chosen a level, calls are dropped here rather than applied to tables not
  // yet numbered.
  SlotUI* slot = currentLevel ? GetPlayerSlot(playerID, slotID) : nullptr;
  if (!slot) Log::Warning("Ignored a board call for player {}'s slot {}, which does not exist", playerID, slotID);
  return slot;
}

// A player acts for their own seat; the master also for the AI chefs'.
bool LevelController::SenderActsFor(int playerID) const {
  // An AI chef has no participant, so owner is null and only the master passes for that seat.
  const PhotonCustomPlayer* player = NM::PlayerAt(playerID);
  const rooms::Participant* owner = player ? player->photonPlayer() : nullptr;
  if (GetTable(playerID) && (sender().wasMaster || (owner && owner->number == sender().number))) return true;
  Log::Warning("Ignored a board call of participant {} in the name of player {}", sender().number, playerID);
  return false;
}

bool LevelController::IsTableFull() const { return localTable->FindEmptySlot() == -1; }

void LevelController::CheckTable() {
  if (ui->fullTable) ui->fullTable->SetActive(IsTableFull());
}

bool LevelController::CheckAllFull() {
  // With no seat to test, the answer is true.
  return std::ranges::all_of(SeatsWithTables(), [this](int seat) { return GetTable(seat)->FindEmptySlot() == -1; });
}

void LevelController::UpdateRecipeAndPlateCount() {
  currentNumRecipe = 0;
  // The level's setting leaves out only the plates on pick-slot orders; plates on tables are added
  // below either way.
  currentNumPlates = currentLevel->excludePlateFromRecipe ? 0 : PlatesInPickSlots();
  for (int seat = 0; seat < kSeats; ++seat) {
    const PlayerTable* table = GetTable(seat);
    if (!table) continue;
    currentNumRecipe += table->GetTableRecipeCount();
    currentNumPlates += table->GetTablePlateCount();
  }
}

void LevelController::CmdOrderDone(int playerID, int stars, float timeUsed, int recipeID, int score) {
  // Counted before the send, because in an offline room OrderDone runs inside it and hands this
  // number to OnOrderDone.
  ++myDoneOrders;
  Relay<&LevelController::OrderDone>(playerID, stars, timeUsed, recipeID, score);
}

void LevelController::OrderDone(int playerID, int stars, float timeUsed, int recipeID, int score) {
  if (!SenderActsFor(playerID)) return;
  RecipeData* recipe = ElementOrDefault(levelDesignData->recipesList, recipeID);
  // The subtraction tests for overflow without causing it: at a score of 100, a delivery above
  // 2147483547 is refused.
  if (!recipe || score < 0 || score > std::numeric_limits<int>::max() - std::max(currentScore, 0)) {
    return Log::Warning("Ignored a delivery of recipe {} for {} points", recipeID, score);
  }
  // A delivery that arrives outside play earns nothing, yet the listeners below are still told.
  if (GM::IsState(GM::GameState::LevelPlaying)) {
    currentScore += score;
    doneRecipeList.push_back(recipe);
  }
  OnOrderDone(myDoneOrders);
  LevelEvents::instance->onOrderDone(playerID, stars, timeUsed, recipeID, score);
}

// A frame that passes the stream's check was written once the master had every delivery that this phone has counted,
// so its score is as fresh. Once the tally has come, it is the tally that stands: a new master may stream its own
// count.
void LevelController::Serialize(rooms::Stream& stream) {
  // One call serves both directions: writing sends the copy, reading overwrites it. The copy keeps
  // a failed read away from currentScore.
  int score = currentScore;
  stream(score);
  if (stream.isReading() && !stream.failed() && talliedCooks == 0) currentScore = std::max(score, 0);
}

std::vector<int> LevelController::ServedIds() const {
  std::vector<int> ids;
  // A recipe's id must equal its index in recipesList, since TakeTally turns ids back into dishes
  // by position. Repeats and order are kept.
  for (const RecipeData* recipe : doneRecipeList) ids.push_back(recipe->id);
  return ids;
}

bool LevelController::TakeTally(int score, const std::vector<int>& served, int cooks) {
  // Dishes go into a local list first, so an unknown id halfway through leaves score and dishes
  // untouched.
  std::vector<RecipeData*> dishes;
  for (const int id : served) {
    RecipeData* recipe = ElementOrDefault(levelDesignData->recipesList, id);
    if (!recipe) return false;
    dishes.push_back(recipe);
  }
  // At least one cook is required, which also keeps talliedCooks from being 0, the value that
  // means no tally yet.
  if (score < 0 || cooks < 1 || cooks > kSeats) return false;
  currentScore = score;
  doneRecipeList = std::move(dishes);
  talliedCooks = cooks;
  return true;
}

}  // namespace potluck
