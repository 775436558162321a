#include "foundation/common/list_extensions.h"
#include "kitchen/avatars/character_slot.h"
#include "kitchen/objects/ingredient.h"
#include "kitchen/objects/tool.h"
#include "kitchen/orders/tool_recipe.h"
#include "kitchen/requests/chat_manager_script.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "kitchen/tools/tool_fuction.h"
#include "match/board/level_controller.h"
#include "multiplayer/chefs/chef_mind.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/players/photon_custom_player.h"

namespace potluck {
namespace {

constexpr int kMostClutter = 2;  // tools and open orders on the table of a person who is given one more

LevelController& Board() { return *LevelController::instance; }

int RandomSeat(auto test) {
  std::vector<int> seats;
  for (int seat = 0; seat < LevelController::kSeats; ++seat) {
    if (PhotonNetworkManager::PlayerAt(seat) && test(seat)) seats.push_back(seat);
  }
  return seats.empty() ? -1 : Random::Pick(seats);
}

}  // namespace

// ---- The hands ----

void ChefMind::PerformToolFunction() {
  counterToolPerform = 0;
  if (performingTool && performingTool->toolFunction()) performingTool->toolFunction()->PerformToolFunctionAsAi(seat_);
  if (performingToolRecipe && performingToolRecipe->toolFunction) {
    performingToolRecipe->toolFunction->PerformToolFunctionAsAi(seat_);
  }
}

bool ChefMind::DragToObject(ObjectBaseClass& source, ObjectBaseClass& target) const {
  return Board().PassingToSlot(&source, target.slot->topObject(), source.slot, target.slot, seat_);
}

void ChefMind::DragToAvatar(ObjectBaseClass& object, int seat) const {
  PhotonCustomPlayer* player = PhotonNetworkManager::PlayerAt(seat);
  if (CharacterSlot* avatar = player ? player->gameCharacter() : nullptr) {
    Board().PassingToAvatar(&object, object.slot, avatar, seat_);
  }
}

void ChefMind::DragToBin(ObjectBaseClass& object) const { Board().PassingToBin(&object, object.slot, nullptr, seat_); }

bool ChefMind::TryCook(Ingredient& ingredient, Tool& tool) {
  const Ingredient* inside = tool.slot->currentIngredient;
  const bool loaded = inside && inside->ingredientData == ingredient.ingredientData;
  if (!loaded && (tool.slot->locked || !DragToObject(ingredient, tool))) return false;
  performingTool = tool;
  return true;
}

// What it had asked for was for that order.
bool ChefMind::HandOver(Recipe& recipe, int seat) const {
  if (seat == -1) return false;
  DragToAvatar(recipe, seat);
  RequestClearAll();
  return true;
}

// ---- The chat ----

// Every receiver turns away a request beyond the most a seat may hold, so asking then would use up the turn for
// nothing, turn after turn, and the chef would never get to passing on an order it cannot make.
bool ChefMind::RequestIngre(int id) const {
  if (!ChatManagerScript::instance || MyRequestHasIngredient(id)) return false;
  if (Count(ChatManagerScript::instance->RequestsOf(seat_)) >= ChatManagerScript::MAX_REQUEST_COUNT) return false;
  ChatManagerScript::instance->ItemRequest(seat_, ObjectType::Ingredient, id);
  return true;
}

void ChefMind::RequestClearAll() const {
  if (ChatManagerScript::instance) ChatManagerScript::instance->ChatRequestClearAll(seat_);
}

bool ChefMind::MyRequestHasIngredient(int id) const {
  const std::vector<RequestItem>& mine = ChatManagerScript::instance->RequestsOf(seat_);
  return ChatManagerScript::FindRequestIndex(mine, ObjectType::Ingredient, id) != -1;
}

void ChefMind::ReadRequests() {
  list.clear();
  if (!ChatManagerScript::instance) return;
  for (const PlayerRequests& entry : ChatManagerScript::instance->PlayerRequests) {
    if (entry.playerID != seat_ && PhotonNetworkManager::PlayerAt(entry.playerID)) list.push_back(entry);
  }
  ListExtensions::Shuffle(list);
}

int ChefMind::GetRecipeRequestPlayerID() const {
  for (const PlayerRequests& entry : list) {
    for (const RequestItem& item : entry.requests) {
      if (item.RecipeRequest != -1) return entry.playerID;
    }
  }
  return -1;
}

// ---- The others ----

int ChefMind::GetRandomTargetPlayerID(bool withFreeSlot) const {
  const auto hasMoreRoom = [this](const PlayerTable* table) {
    return table && table->GetNumEmptySlots() > own().GetEmptySlotCount() &&
           table->GetTableRecipeCount() + table->occupiedToolCount() <= kMostClutter;
  };
  return RandomSeat([&](int seat) { return !IsChef(seat) && (!withFreeSlot || hasMoreRoom(Board().GetTable(seat))); });
}

int ChefMind::GetRandomTargetAI() { return RandomSeat(IsChef); }

bool ChefMind::IsChef(int seat) {
  const PhotonCustomPlayer* player = PhotonNetworkManager::PlayerAt(seat);
  return player && player->isAI();
}

bool ChefMind::IsOtherTableFull(int seat) {
  const PlayerTable* table = Board().GetTable(seat);
  return !table || table->GetNumEmptySlots() == 0;
}

bool ChefMind::IsBusyWithOrders(int seat) { return Board().GetTable(seat)->GetTableRecipeCount() > 0; }

}  // namespace potluck
