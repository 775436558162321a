#include "foundation/common/list_extensions.h"
#include "foundation/data/ingredient_data.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/tool_data.h"
#include "kitchen/avatars/character_slot.h"
#include "kitchen/objects/ingredient.h"
#include "kitchen/objects/tool.h"
#include "kitchen/orders/tool_recipe.h"
#include "kitchen/requests/chat_manager_script.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "kitchen/tools/tool_fuction.h"
#include "match/board/level_controller.h"
#include "match/gm.h"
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
  ToolFuction* tool = performingTool ? performingTool->toolFunction() : nullptr;
  if (tool && tool->TakesTaps()) tool->PerformToolFunctionAsAi(seat_);
  ToolFuction* order = performingToolRecipe ? performingToolRecipe->toolFunction.get() : nullptr;
  if (order && order->TakesTaps()) order->PerformToolFunctionAsAi(seat_);
}

bool ChefMind::DragToObject(ObjectBaseClass& source, ObjectBaseClass& target) const {
  const bool done = Board().PassingToSlot(&source, target.slot->topObject(), source.slot, target.slot, seat_);
  did_ += Format("puts {} on {}{}", ChefTable::NameOf(source), ChefTable::NameOf(target), done ? "" : ", refused; ");
  return done;
}

// The board answers a pass later; what it refuses at once is what a finger could not have lifted. Nothing goes back
// to the seat that has just given it, whichever step would send it: a request, an order that wants it or a full table.
bool ChefMind::DragToAvatar(ObjectBaseClass& object, int seat) const {
  const bool back = JustGiven(object, seat);
  const bool fair = object.slot && LevelController::Liftable(*object.slot) == &object && !back;
  did_ += Format("passes {} to seat {}{}", ChefTable::NameOf(object), seat,
                 fair   ? ""
                 : back ? ", not back so soon; "
                        : ", refused; ");
  PhotonCustomPlayer* player = PhotonNetworkManager::PlayerAt(seat);
  CharacterSlot* avatar = player ? player->gameCharacter() : nullptr;
  if (avatar && fair) Board().PassingToAvatar(&object, object.slot, avatar, seat_);
  return avatar && fair;
}

bool ChefMind::DragToBin(ObjectBaseClass& object) const {
  const bool fair = object.slot && LevelController::Liftable(*object.slot) == &object;
  did_ += Format("bins {}{}; ", ChefTable::NameOf(object), fair ? "" : ", refused");
  if (fair) Board().PassingToBin(&object, object.slot, nullptr, seat_);
  return fair;
}

// A tap on the crate would change what it holds before the pass is answered, and the pass would be refused.
bool ChefMind::HandFood(Ingredient& food, int seat) {
  if (performingTool && food.slot == performingTool->slot) performingTool = nullptr;
  return DragToAvatar(food, seat);
}

bool ChefMind::TryCook(Ingredient& ingredient, Tool& tool) {
  const Ingredient* inside = tool.slot->currentIngredient;
  const bool loaded = inside && inside->ingredientData == ingredient.ingredientData;
  if (!loaded && (tool.slot->locked || !DragToObject(ingredient, tool))) return false;
  if (loaded) did_ += Format("works {} on {}", ChefTable::NameOf(ingredient), ChefTable::NameOf(tool));
  performingTool = tool;
  return true;
}

// The crate's next tap would throw away the food lying there. A person whose orders wait for that food uses it before
// drawing another: the chef does not choose the crate then, and its next step for its orders takes the food from there.
bool ChefMind::TakeFromCrate(Tool& crate, std::string_view why) {
  const Ingredient* lying = crate.slot->currentIngredient;
  if (lying && lying->ingredientData && ChefTable::Movable(*lying) && OrdersWant(lying->ingredientData->id))
    return false;
  performingTool = crate;
  did_ = why;
  return true;
}

// A tap on the crate puts the level's next food in place of the food lying there, which is lost. Food that another
// seat asks for is not thrown away so: the chef hands it to that seat in place of the tap, as a person who sees it come
// up does, wherever there is room for it. The chance and the wait of answering a request hold back a pass of food that
// stays; this food would not stay.
bool ChefMind::HandCrateFoodToWhoAsked() {
  Ingredient* lying = performingTool ? performingTool->slot->currentIngredient.get() : nullptr;
  const IngredientData* food = lying ? lying->ingredientData : nullptr;
  if (!food || !ChefTable::Movable(*lying) || ChefTable::SpoilsOnTheWay(food->id)) return false;
  for (const PlayerRequests& entry : list) {
    if (ChatManagerScript::FindRequestIndex(entry.requests, ObjectType::Ingredient, food->id) == -1) continue;
    if (IsOtherTableFull(entry.playerID)) continue;
    if (HandFood(*lying, entry.playerID)) {
      if (debugMode)
        Log::Info("Chef {}: hands {} from its crate to seat {}", seat_, food->objNameEditor, entry.playerID);
      return true;
    }
  }
  return false;
}

// What it had asked for was for that order.
bool ChefMind::HandOver(Recipe& recipe, int seat) const {
  if (seat == -1 || !DragToAvatar(recipe, seat)) return false;
  RequestClearAll();
  return true;
}

// ---- The chat ----

// Every receiver turns away a request beyond the most a seat may hold, so asking then would use up the turn for
// nothing, turn after turn, and the chef would never get to passing on an order it cannot make.
// Food that spoils on the way would come broken, so it is never asked for.
bool ChefMind::RequestIngre(int id) {
  if (!ChatManagerScript::instance || MyRequestHasIngredient(id) || ChefTable::SpoilsOnTheWay(id)) return false;
  if (Count(ChatManagerScript::instance->RequestsOf(seat_)) >= ChatManagerScript::MAX_REQUEST_COUNT) return false;
  ChatManagerScript::instance->ItemRequest(seat_, ObjectType::Ingredient, id);
  asked_[id] = askingFor_;
  did_ += "asks for " + ChefTable::NameOf(id);
  return true;
}

// As a person's asking does, a chef takes back what it asked for once nothing waits for it any more: its orders were
// filled another way, or the seat it asked for has what it wanted. A request left standing would have the others make
// and pass food that nobody uses, turn after turn, and it would hold one of the few requests that a seat may make.
void ChefMind::WithdrawStaleRequests() {
  if (!ChatManagerScript::instance) return;
  for (const RequestItem item : std::vector(ChatManagerScript::instance->RequestsOf(seat_))) {
    const int id = item.IngredientRequest;
    if (id == -1 || StillWanted(id)) continue;
    ChatManagerScript::instance->DeleteItemRequest(seat_, ObjectType::Ingredient, id);
    asked_.erase(id);
    did_ += "takes back its request for " + ChefTable::NameOf(id) + "; ";
  }
}

bool ChefMind::StillWanted(int id) const {
  const auto reason = asked_.find(id);
  if (reason != asked_.end() && reason->second.seat != -1) {
    const Reason& asked = reason->second;
    const std::vector<RequestItem>& theirs = ChatManagerScript::instance->RequestsOf(asked.seat);
    return ChatManagerScript::FindRequestIndex(theirs, ObjectType::Ingredient, asked.food) != -1 &&
           Leads(id, asked.food);
  }
  return OrdersWant(id);
}

bool ChefMind::OrdersWant(int id) const {
  return std::ranges::any_of(own().GetRecipeList(), [&](const Recipe* order) {
    return std::ranges::any_of(ChefTable::MissingIngredients(*order), [&](int wanted) { return Leads(id, wanted); });
  });
}

// The way that processing follows: from the wanted food to the input of the first of its steps that a tool here takes.
bool ChefMind::Leads(int id, int wanted) const {
  std::vector<int> visited;  // the design data may hold a loop
  while (wanted != -1 && !Contains(visited, wanted)) {
    if (wanted == id) return true;
    visited.push_back(wanted);
    const ToolInOutput* step = own().GetInOutputforIngredient(wanted);
    wanted = step && step->input ? step->input->id : -1;
  }
  return false;
}

bool ChefMind::RequestTool(int id) const {
  if (!ChatManagerScript::instance) return false;
  const std::vector<RequestItem>& mine = ChatManagerScript::instance->RequestsOf(seat_);
  if (Count(mine) >= ChatManagerScript::MAX_REQUEST_COUNT) return false;
  if (ChatManagerScript::FindRequestIndex(mine, ObjectType::Tool, id) != -1) return false;
  ChatManagerScript::instance->ItemRequest(seat_, ObjectType::Tool, id);
  const ToolData* tool = ElementOrDefault(GM::levelDesignData()->toolsList, id);
  did_ += "asks for the " + (tool ? tool->objNameEditor : Format("tool {}", id));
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
  // A request keeps the time it was first seen while it stands; one taken back and made again is new.
  std::map<std::pair<int, int>, float> standing;
  for (const PlayerRequests& entry : list) {
    for (const RequestItem& item : entry.requests) {
      if (item.IngredientRequest == -1) continue;
      const auto key = std::pair(entry.playerID, item.IngredientRequest);
      const auto seen = standing_.find(key);
      standing[key] = seen == standing_.end() ? Time::Now() : seen->second;
    }
  }
  standing_ = std::move(standing);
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
  const auto hasMoreRoom = [this](int seat) {
    const PlayerTable* table = Board().GetTable(seat);
    return table && LeavesRoom(seat, ObjectType::Recipe) && table->GetNumEmptySlots() > own().GetEmptySlotCount() &&
           table->GetTableRecipeCount() + table->occupiedToolCount() <= kMostClutter;
  };
  return RandomSeat([&](int seat) { return !IsChef(seat) && (!withFreeSlot || hasMoreRoom(seat)); });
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

// A person's table keeps a free slot, so that one who has stopped for a while finds room to work again; a chef makes
// room itself, but not for an order: one whose table an order fills frees up space at once by handing an order on.
bool ChefMind::LeavesRoom(int seat, ObjectType what) {
  const PlayerTable* table = PhotonNetworkManager::PlayerAt(seat) ? Board().GetTable(seat) : nullptr;
  return table && table->GetNumEmptySlots() > (IsChef(seat) && what != ObjectType::Recipe ? 0 : 1);
}

// What it holds and what it waits for.
std::string ChefMind::Describe() const {
  std::vector<std::string> slots;
  for (const SlotUI* slot : table_->slots) {
    std::vector<std::string> things;
    for (const ObjectType type : {ObjectType::Tool, ObjectType::Ingredient, ObjectType::Recipe}) {
      if (const ObjectBaseClass* thing = slot->Find(type)) things.push_back(ChefTable::NameOf(*thing));
    }
    slots.push_back(things.empty() ? "-" : Join(things, "+"));
  }
  std::vector<std::string> asked;
  if (ChatManagerScript::instance) {
    for (const RequestItem& item : ChatManagerScript::instance->RequestsOf(seat_)) {
      if (item.IngredientRequest != -1) asked.push_back(ChefTable::NameOf(item.IngredientRequest));
      if (item.ToolsRequest != -1) asked.push_back(Format("tool {}", item.ToolsRequest));
      if (item.RecipeRequest != -1) asked.push_back("an order");
    }
  }
  return Format("table {}; asked for {}", Join(slots, ", "), asked.empty() ? "nothing" : Join(asked, ", "));
}

bool ChefMind::IsBusyWithOrders(int seat) { return Board().GetTable(seat)->GetTableRecipeCount() > 0; }

}  // namespace potluck
