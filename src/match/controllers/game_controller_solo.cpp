/*
 * Runs a one-player match in which customers bring the orders. Set-up trims the table to the slots
 * the level allows and fills the pick slots, then a countdown local to this client drives the
 * match to its end. The per-second upkeep counts the orders in play and refills a pick slot when
 * they run low. An order that spawns is tied to a free customer by index, and delivering or
 * binning that order frees the customer for a later one.
 */
#include "match/controllers/game_controller_solo.h"

#include <algorithm>

#include "foundation/common/utils.h"
#include "kitchen/avatars/customer_slot.h"
#include "kitchen/orders/recipe.h"
#include "kitchen/passing/send_controller.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "kitchen/tips/tips_manager.h"
#include "match/board/level_controller.h"
#include "match/display/ui_container.h"
#include "match/gm.h"
#include "match/level_events.h"
#include "match/match_keys.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/players/photon_custom_player.h"

namespace potluck {
namespace {

// Both steps belong together: AddCustomer looks only at inUse when it picks a customer, so one
// hidden without clearing it would never come back.
void Dismiss(CustomerSlot& customer) {
  customer.root->SetActive(false);
  customer.inUse = false;
}

}  // namespace

void GameControllerSolo::Awake() {
  GameControllerBase::Awake();
  TipsManager::OnTipsEnd.Add(this, &GameControllerSolo::TipsManager_OnTipsEnd);
}

void GameControllerSolo::Start() {
  CountMatchForAds();
  GameControllerBase::Start();
}

void GameControllerSolo::LocalInit() {
  for (SlotUI* slot : pickSlots) {
    slot->table = levelController->localTable;
    slot->isSoloModeRecipe = true;
    slot->isLocal = true;
  }
  StartUpkeep();
}

Routine GameControllerSolo::GameInitLoop() {
  levelController->currentNumPlayers = 1;
  levelController->localTable->player = PhotonNetworkManager::PlayerAt(0);
  levelController->ui->LinkCharacterToPlayer(0);
  // InitSlots and the orders after it need the level's data, so nothing is built until the level
  // is there.
  co_await Until([this] { return levelController->currentLevel != nullptr; });
  InitSlots();
  co_await SpawnToolsAndPlates();
  co_await GameControllerBase::GameInitLoop();
  for (SlotUI* slot : pickSlots) SpawnOrder(slot);
}

void GameControllerSolo::InitSlots() {
  const LevelData::PlayerSets& sets = levelController->lastPlayerSets();
  Utils::Log("INIT SLOTS, COUNT: " + sets.Label());
  std::vector<Ref<SlotUI>> kept;
  for (SlotUI* slot : allSlots) {
    // With numSlots at 4 and six entries, the first four stay and the last two are destroyed.
    // allSlots itself is not shortened, so later readers must test its entries.
    if (Count(kept) < sets.numSlots) {
      kept.push_back(slot);
    } else if (slot) {
      slot->object().Destroy();
    }
  }
  levelController->localTable->SetSlots(std::move(kept));
  levelController->InitAllTables();
}

// Does not call the base version, so the state change and the event have to be raised here.
void GameControllerSolo::RpcOnGamePrep() {
  GM::instance->ChangeGameState(GM::GameState::LevelPreparing);
  levelEvents->onGamePrep();
  HidePanelsUnder(pickSlots);
}

// The clock.

void GameControllerSolo::RpcOnGameStart(int stateDuration) {
  GameControllerBase::RpcOnGameStart(stateDuration);
  SetTimelimit(stateDuration);
  StartRoutine(kStartLoop, GameStartLoop());
}

Routine GameControllerSolo::GameStartLoop() {
  co_await Seconds(1);
  gameStarted = true;
  // The second is taken off before it is waited out, and a pause holds the loop ahead of the
  // announcement. After the opening second, a currentTime of 3 announces 2, 1 and 0, then the
  // match ends.
  while (currentTime > 0) {
    --currentTime;
    co_await Seconds(1);
    co_await While(MatchIsPaused);
    AnnounceSecond();
  }
  ExecuteOnGameEnd();
  StartRoutine(GameEndLoop());
}

void GameControllerSolo::RpcOnTimeOut() {
  GameControllerBase::RpcOnTimeOut();
  HidePanelsUnder(pickSlots);
}

void GameControllerSolo::PauseByOption() { PhotonNetworkManager::SetProperty(MatchKeys::kPaused, true); }

void GameControllerSolo::UnpauseByOption() { PhotonNetworkManager::SetProperty(MatchKeys::kPaused, false); }

// Orders.

int GameControllerSolo::numRecipes() const {
  const auto waiting = std::ranges::count_if(pickSlots, [](const SlotUI* slot) { return !slot->isEmpty(); });
  const auto onTable = std::ranges::count_if(allSlots, [](const SlotUI* slot) { return slot && slot->currentRecipe; });
  return static_cast<int>(waiting + onTable);
}

void GameControllerSolo::UpdatePerSecond() {
  if (!canUpdate()) return;
  GameControllerBase::UpdatePerSecond();
  AutoSpawnRecipe();
}

// The first order comes at once, the second after a while, and a third never.
void GameControllerSolo::AutoSpawnRecipe() {
  const int orders = numRecipes();
  // A count of zero means that every pick slot is empty, so a random one will do.
  if (orders == 0) return SpawnOrder(Random::Pick(pickSlots));
  // The counter moves only while exactly one order is in play. With an interval of 5, six calls
  // return here and the seventh spawns.
  if (orders > 1 || recipeSpawnIntervalCounter++ <= recipeSpawnInterval) return;

  // Reset before the search, so finding no empty slot costs another full wait.
  recipeSpawnIntervalCounter = 0;
  const auto empty = std::ranges::find_if(pickSlots, [](const SlotUI* slot) { return slot->isEmpty(); });
  if (empty == pickSlots.end()) return;
  Trace("Find empty pick slot and spawn a new one");
  SpawnOrder(*empty);
}

void GameControllerSolo::SpawnOrder(SlotUI* pickSlot) {
  if (!pickSlot || !pickSlot->isEmpty()) return;
  const int recipeID = levelController->GetRandomRecipeID();
  // A customer appears only if the spawn succeeded, since currentRecipe is dereferenced next.
  if (pickSlot->SpawnObj(recipeID, ObjectType::Recipe, false, 0, SpawnType::Spawn, RecipeState::Step1, -1)) {
    AddCustomer(*pickSlot->currentRecipe, *pickSlot);
  }
}

// Customers.

void GameControllerSolo::AddCustomer(Recipe& rep, SlotUI& slot) {
  const auto free = std::ranges::find_if(customers, [](const CustomerSlot* customer) { return !customer->inUse; });
  // With every customer in use, the order stays in its slot without one.
  if (free == customers.end()) return;
  CustomerSlot& customer = **free;
  rep.linkedCustomer = IndexOf(customers, &customer);
  customer.customerNumber = NextCustomerNumber();
  customer.root->SetActive(true);
  customer.inUse = true;
  customer.StartEmoji(EmojiType::recipe, /*forceCloseOtherEmojis=*/true);
  Trace("Make it lerp to a table");
  SendController::instance->SendRequestMovementSolo(ObjectType::Recipe, *customer.object().parent(), slot);
}

// Numbers of binned orders are handed out again before new ones. If the count is 5 and customers 2
// and 4 had their orders binned in that turn, the next three get 2, 4 and 6.
int GameControllerSolo::NextCustomerNumber() {
  if (customerTrashed != kNoNumber) return std::exchange(customerTrashed, kNoNumber);
  if (customerTrashed2 != kNoNumber) return std::exchange(customerTrashed2, kNoNumber);
  return ++customerCount;
}

void GameControllerSolo::Recipe_OnRecipeDone(int customerID) {
  if (InRange(customers, customerID)) customers[customerID]->StartEmoji(EmojiType::recieved);
}

void GameControllerSolo::Recipe_OnRecipeDelivered(int customerID) {
  if (InRange(customers, customerID)) Dismiss(*customers[customerID]);
}

// Unlike a delivery, this keeps the customer's number for NextCustomerNumber to reuse.
void GameControllerSolo::Recipe_OnRecipeTrashed(int customerID) {
  if (!InRange(customers, customerID)) return;
  (customerTrashed == kNoNumber ? customerTrashed : customerTrashed2) = customers[customerID]->customerNumber;
  Dismiss(*customers[customerID]);
}

}  // namespace potluck
