#include "multiplayer/chefs/chef_mind.h"

#include "foundation/data/ingredient_data.h"
#include "foundation/data/level_data.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/tool_data.h"
#include "kitchen/objects/ingredient.h"
#include "kitchen/objects/tool.h"
#include "kitchen/orders/done_recipe.h"
#include "kitchen/orders/tool_recipe.h"
#include "kitchen/requests/chat_manager_script.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "match/board/level_controller.h"
#include "match/gm.h"
#include "multiplayer/manager/photon_network_manager.h"

namespace potluck {
namespace {

// The wait is drawn anew at each test: below its lower bound the answer is always no, above its upper always yes.
bool HasWaited(float counter, Vec2 interval) { return counter >= Random::Range(interval.x, interval.y); }

// Two chefs whose tables are full would otherwise make room by handing each other the same order for the whole match,
// each taking what the other has just freed a slot for.
constexpr float kKeepsWhatItWasGiven = 10;  // seconds

// Food asked for that takes two steps here is made only when no request for food one step away stands. A seat that
// asks for raw food again each time it comes would keep a request for cut food from ever being made, and the seat
// that asked for it would wait on it all match; a request that has stood this long is made in its turn with the rest.
constexpr float kWaitsItsTurn = 10;  // seconds

// What has left its slot is gone, even if it lives on in a pool or to the end of the frame.
template <class T>
void ForgetIfGone(Ref<T>& thing) {
  if (thing && (!thing->slot || thing->slot->Find(thing->objectType) != thing.get())) thing = nullptr;
}

}  // namespace

void ChefMind::VaryPace() {
  logicInterval *= Random::Range(0.95f, 1.05f);
  toolPerformInterval *= Random::Range(0.95f, 1.05f);
}

void ChefMind::SitDown() {
  counterRecipeSend = Random::Range(recipeSendInterval.x / 2, recipeSendInterval.x);
  counterIngredientSend = Random::Range(ingredientSendInterval.x / 2, ingredientSendInterval.x);
}

void ChefMind::StartCooking(int seat) {
  seat_ = seat;
  RequestClearAll();
}

void ChefMind::HoldBack(ObjectType type) {
  if (type == ObjectType::Recipe) counterRecipeSend = 0;
  if (type == ObjectType::Ingredient) counterIngredientSend = 0;
}

void ChefMind::Given(int slotID, int giver, ObjectType type, int id) {
  std::erase_if(gifts_, [](const Gift& gift) { return Time::Now() - gift.at >= kKeepsWhatItWasGiven; });
  gifts_.push_back({Time::Now(), giver, slotID, type, id});
}

// A chef moves what it was given about its table, so the seat that gave it is told by the kind of thing it gave.
bool ChefMind::JustGiven(const ObjectBaseClass& thing, int by) const {
  return thing.data && std::ranges::any_of(gifts_, [&](const Gift& gift) {
           const bool same = by == -1 ? thing.slot && gift.slotID == thing.slot->slotID : gift.giver == by;
           return same && gift.type == thing.objectType && gift.id == thing.data->id &&
                  Time::Now() - gift.at < kKeepsWhatItWasGiven;
         });
}

void ChefMind::Think(int seat, const PlayerTable& table, bool warmUp) {
  seat_ = seat;
  table_ = &table;
  ForgetIfGone(targetRecipe);
  ForgetIfGone(performingTool);
  ForgetIfGone(performingToolRecipe);

  counterLogic += Time::Delta();
  const bool decides = counterLogic >= logicInterval;
  if (decides) {
    // The overshoot carries over: were it dropped, paces less than a frame apart would round to the same number of
    // frames, and two chefs who sat down together would decide in the same frame for ever.
    counterLogic -= logicInterval;
    ReadRequests();
  }
  const auto log = [&](bool any) {
    if (debugMode) Log::Info("Chef {}: {}", seat_, any ? did_ : "none: " + Describe());
  };
  did_.clear();
  if (warmUp) {
    if (decides) DecideInWarmUp();
    if (decides) log(!did_.empty());
    return;
  }

  counterRecipeSend += Time::Delta();
  counterIngredientSend += Time::Delta();
  if (decides) log(Decide());

  // The crate gets one tap for each decision; any other tool is worked steadily.
  const bool atCrate = performingTool && performingTool->data->id == ChefTable::kCrate;
  if (decides && atCrate && !HandCrateFoodToWhoAsked()) PerformToolFunction();
  if ((performingTool && !atCrate) || performingToolRecipe) {
    counterToolPerform += Time::Delta();
    if (counterToolPerform >= toolPerformInterval) PerformToolFunction();
  }
}

// Before the clock runs it hands over the orders and tools that others ask for, and asks for a tool that its orders
// need. It keeps a tool that it would ask for itself, unless it has two: two chefs who lack what the other has would
// otherwise trade places with them for the whole warm-up.
void ChefMind::DecideInWarmUp() {
  const std::vector<int> wanted = ToolsWanted();
  const auto spare = [&](int id) {
    const auto held = std::ranges::count_if(table_->slots, [id](const SlotUI* slot) {
      return slot && slot->currentTool && slot->currentTool->data && slot->currentTool->data->id == id;
    });
    return held > 1 || !Contains(wanted, id);
  };
  for (const PlayerRequests& entry : list) {
    if (IsOtherTableFull(entry.playerID)) continue;
    for (const RequestItem& item : entry.requests) {
      ObjectBaseClass* pick = spare(item.ToolsRequest) ? own().GetTool(item.ToolsRequest) : nullptr;
      if (item.RecipeRequest != -1) pick = own().GetRecipe();
      if (pick && DragToAvatar(*pick, entry.playerID)) return;
    }
  }
  AskForAToolInWarmUp();
}

// The tool of the first step of its orders' food that it cannot take here: the crate, or the tool that makes it.
std::vector<int> ChefMind::ToolsWanted() const {
  std::vector<int> tools;
  const LevelData* level = LevelController::instance->currentLevel;
  for (const Recipe* order : own().GetRecipeList()) {
    for (int id : ChefTable::MissingIngredients(*order)) {
      for (int depth = 0; depth < 4 && id != -1; ++depth) {
        const IngredientData* food = ElementOrDefault(GM::levelDesignData()->ingredientsList, id);
        if (!food || own().GetIngredient(id)) break;
        if (ChefTable::IngredientCanBeSpawned(id)) {
          if (!own().GetTool(ChefTable::kCrate)) tools.push_back(ChefTable::kCrate);
          break;
        }
        const auto step = std::ranges::find_if(food->inputPairs, [&](const ToolInOutput& pair) {
          return pair.input && pair.tool && pair.CanPerformInLevel(level);
        });
        if (step == food->inputPairs.end()) break;
        if (!own().GetTool(step->tool->id)) {
          tools.push_back(step->tool->id);
          break;
        }
        id = step->input->id;
      }
    }
  }
  return tools;
}

// One at a time, and only while another table has one to give.
void ChefMind::AskForAToolInWarmUp() {
  const std::vector<RequestItem>& mine =
      ChatManagerScript::instance ? ChatManagerScript::instance->RequestsOf(seat_) : std::vector<RequestItem>{};
  if (std::ranges::any_of(mine, [](const RequestItem& item) { return item.ToolsRequest != -1; })) return;
  for (const int tool : ToolsWanted()) {
    for (int seat = 0; seat < LevelController::kSeats; ++seat) {
      const PlayerTable* table = seat == seat_ ? nullptr : LevelController::instance->GetTable(seat);
      if (table && PhotonNetworkManager::PlayerAt(seat) && ChefTable(*table).GetTool(tool)) {
        if (RequestTool(tool)) return;
      }
    }
  }
}

bool ChefMind::Decide() {
  WithdrawStaleRequests();  // takes no turn
  const std::vector<Recipe*> RecipeList = own().GetRecipeList();
  const auto anyRecipe = [&](auto step, auto... arguments) {
    return std::ranges::any_of(RecipeList, [&](Recipe* recipe) {
      targetRecipe = recipe;
      return (this->*step)(*recipe, arguments...);
    });
  };
  // The log names the step that used up the turn, before what its move did.
  const auto step = [this](std::string_view name, bool done) {
    if (done) did_ = Format("{}: {}", name, did_);
    return done;
  };
  return step("ClickOnCompletedRecipe", anyRecipe(&ChefMind::Logic_TryClickOnCompletedRecipe)) ||
         step("SendRequestedItemToPlayer", Logic_SendRequestedItemToPlayer()) ||
         step("PutIngredientIntoRecipe", anyRecipe(&ChefMind::Logic_TryPutIngredientIntoRecipe)) ||
         step("PassUnwantedFood", Logic_TryPassUnwantedFood(RecipeList)) ||
         step("FreeUpSpace", Logic_TryFreeUpSpace(Waste::Keep)) ||
         step("ProcessFoodForRequest", Logic_TryProcessFoodForRequest(Steps::One)) ||
         step("ProcessFoodForRecipe", anyRecipe(&ChefMind::Logic_TryProcessFoodForRecipe, Steps::One)) ||
         step("ProcessFoodForRequest", Logic_TryProcessFoodForRequest(Steps::Two)) ||
         step("SendRecipeToPlayers", anyRecipe(&ChefMind::Logic_TrySendRecipeToPlayers)) ||
         step("FreeUpSpace", Logic_TryFreeUpSpace(Waste::ThrowAway)) ||
         step("ProcessFoodForRecipe", anyRecipe(&ChefMind::Logic_TryProcessFoodForRecipe, Steps::Two)) ||
         step("ProcessRawIngredient", Logic_TryProcessRawIngredient()) ||
         step("SendRecipeToAi", Logic_TrySendRecipeToAi());
}

// ---- Orders ----

bool ChefMind::Logic_TryClickOnCompletedRecipe(Recipe& recipe) {
  if (auto* cooking = dynamic_cast<ToolRecipe*>(&recipe)) {
    performingToolRecipe = cooking;
    did_ = "works " + ChefTable::NameOf(recipe);
    return true;
  }
  auto* dish = dynamic_cast<DoneRecipe*>(&recipe);
  if (!dish) return false;
  dish->HideDoneFood();
  performingToolRecipe = nullptr;
  did_ = "serves " + ChefTable::NameOf(recipe);
  return true;
}

bool ChefMind::Logic_TryPutIngredientIntoRecipe(Recipe& recipe) {
  Ingredient* ingredient = own().FindIngredientForRecipe(recipe);
  if (ingredient) DragToObject(*ingredient, recipe);
  return ingredient != nullptr;
}

bool ChefMind::Logic_TrySendRecipeToPlayers(Recipe& recipe) {
  if (&recipe == performingToolRecipe) return false;
  int seat = GetRecipeRequestPlayerID();
  if (seat == -1 && HasWaited(counterRecipeSend, recipeSendInterval)) seat = GetRandomTargetPlayerID(true);
  return HandOver(recipe, seat);
}

bool ChefMind::Logic_TrySendRecipeToAi() {
  if (own().GetEmptySlotCount() > 0 || !targetRecipe || targetRecipe.get() == performingToolRecipe.get()) return false;
  if (JustGiven(*targetRecipe)) return false;
  for (int seat = 0; seat < LevelController::kSeats; ++seat) {
    if (seat != seat_ && IsChef(seat) && !IsOtherTableFull(seat)) return HandOver(*targetRecipe, seat);
  }
  return false;
}

// Food that no order of this table waits for, nor for what it becomes, and that no tool here can work would stay for
// good, and the tool that it lies on with it, while another table's order waits for it, or for what a free tool there
// makes of it: a seat that holds its three requests can ask for nothing more. The chef passes it on, to a table that
// does not have it yet, before it makes anything for others: what that table asks for may only be a way to what lies
// ready here.
bool ChefMind::Logic_TryPassUnwantedFood(const std::vector<Recipe*>& recipes) {
  const auto wants = [](const std::vector<Recipe*>& orders, int id) {
    return std::ranges::any_of(
        orders, [id](const Recipe* order) { return order && Contains(ChefTable::MissingIngredients(*order), id); });
  };
  if (!HasWaited(counterIngredientSend, ingredientSendInterval)) return false;
  for (const SlotUI* slot : table_->slots) {
    Ingredient* food = slot->currentIngredient;
    if (!food || !food->ingredientData || !ChefTable::Movable(*food) || own().GetProccessableTool(*food)) continue;
    const int id = food->ingredientData->id;
    const bool becomesWanted = std::ranges::any_of(food->ingredientData->outputPairs, [&](const ToolInOutput& step) {
      return step.output && wants(recipes, step.output->id);
    });
    if (wants(recipes, id) || becomesWanted || ChefTable::SpoilsOnTheWay(id)) continue;
    for (int seat = 0; seat < LevelController::kSeats; ++seat) {
      if (seat == seat_ || !LeavesRoom(seat, ObjectType::Ingredient)) continue;
      const ChefTable there(*LevelController::instance->GetTable(seat));
      if (there.Missing(id) <= 0 && !WorkedThere(*food->ingredientData, seat)) continue;
      if (HandFood(*food, seat)) return true;
    }
  }
  return false;
}

// A free tool of that table takes the next step of the food, whose outcome some table's order waits for, and nothing
// of the food lies there yet.
bool ChefMind::WorkedThere(const IngredientData& food, int seat) {
  const PlayerTable* table = LevelController::instance->GetTable(seat);
  const LevelData* level = LevelController::instance->currentLevel;
  if (!table || table->CountIngredient(&food) > 0) return false;
  const auto missedSomewhere = [](const IngredientData* output) {
    for (int other = 0; other < LevelController::kSeats; ++other) {
      const PlayerTable* at =
          PhotonNetworkManager::PlayerAt(other) ? LevelController::instance->GetTable(other) : nullptr;
      if (output && at && ChefTable(*at).Missing(output->id) > 0) return true;
    }
    return false;
  };
  return std::ranges::any_of(food.outputPairs, [&](const ToolInOutput& step) {
    return step.tool && step.CanPerformInLevel(level) && ChefTable(*table).GetFreeTool(step.tool->id) &&
           missedSomewhere(step.output);
  });
}

// ---- Requests ----

// Any order answers a request for one.
bool ChefMind::Logic_SendRequestedItemToPlayer() {
  for (const PlayerRequests& entry : list) {
    for (const RequestItem& item : entry.requests) {
      if (item.RecipeRequest != -1 && targetRecipe) return HandOver(*targetRecipe, entry.playerID);
      if (TrySendIngredient(item.IngredientRequest, entry.playerID)) return true;
    }
  }
  return false;
}

// Food that spoils on the way would arrive broken, so it stays where it is: the order goes to it instead.
bool ChefMind::TrySendIngredient(int id, int seat) {
  Ingredient* ingredient = own().GetIngredient(id);
  if (!ingredient || ChefTable::SpoilsOnTheWay(id)) return false;
  if (IsChef(seat)) {
    const bool feelsLikeIt = static_cast<float>(Random::Range(0, 100)) < sendToOtherAIchance;
    if (!feelsLikeIt || ingredient->progressFloat != 0) return false;
  }
  return HasWaited(counterIngredientSend, ingredientSendInterval) && HandFood(*ingredient, seat);
}

// ---- Room on the table ----

bool ChefMind::Logic_TryFreeUpSpace(Waste waste) {
  if (Ingredient* spoiled = own().FindSpoiledIngredient()) {
    // Both passes of a decision find it, since it stays until the server has answered. Binning takes no turn.
    if (waste == Waste::Keep) DragToBin(*spoiled);
    return false;
  }
  if (own().GetEmptySlotCount() > 0) return false;

  Ingredient* excess = own().GetExcessIngredient();
  Tool* emptyTool = own().GetEmptyTool();
  if (excess && emptyTool && DragToObject(*excess, *emptyTool)) return true;
  if (excess && waste == Waste::ThrowAway && !JustGiven(*excess)) return DragToBin(*excess);
  if (!targetRecipe || JustGiven(*targetRecipe)) return false;

  const int colleague = GetRandomTargetAI();
  if (!IsOtherTableFull(colleague) && !IsBusyWithOrders(colleague)) return HandOver(*targetRecipe, colleague);
  if (waste == Waste::Keep || !ChefTable::IsRecipeNew(*targetRecipe)) return false;
  return DragToBin(*targetRecipe);
}

// ---- Making food ----

bool ChefMind::Logic_TryProcessFoodForRequest(Steps steps) {
  for (const PlayerRequests& entry : list) {
    for (const RequestItem& item : entry.requests) {
      const int id = item.IngredientRequest;
      const Steps needed = id == -1 ? Steps::None : own().IngredientSteps(id, false);
      const bool waited = steps == Steps::One && needed == Steps::Two && HasWaitedItsTurn(entry.playerID, id);
      if (id == -1 || (needed != steps && !waited)) continue;
      askingFor_ = {entry.playerID, id};
      const bool processes = Logic_TryProcess(id, needed == Steps::One);
      askingFor_ = {};
      if (processes) return true;
    }
  }
  return false;
}

bool ChefMind::HasWaitedItsTurn(int seat, int id) const {
  const auto seen = standing_.find({seat, id});
  return seen != standing_.end() && Time::Now() - seen->second >= kWaitsItsTurn;
}

bool ChefMind::Logic_TryProcessFoodForRecipe(Recipe& recipe, Steps steps) {
  const bool canRequest = steps == Steps::One;
  const bool processes = std::ranges::any_of(ChefTable::MissingIngredients(recipe), [&](int id) {
    const Steps needed = own().IngredientSteps(id, canRequest);
    return (needed == steps || (canRequest && needed == Steps::NeedsTheCrate)) && Logic_TryProcess(id, canRequest);
  });
  return processes || (canRequest && TryHandRecipeToWhereItsFoodIsMade(recipe));
}

// Food that spoils on the way cannot come to the order, so the order goes to a table where it is made: by a tool, or
// out of the crate.
bool ChefMind::TryHandRecipeToWhereItsFoodIsMade(Recipe& recipe) {
  if (&recipe == performingToolRecipe.get()) return false;
  for (const int id : ChefTable::MissingIngredients(recipe)) {
    const IngredientData* food = ElementOrDefault(GM::levelDesignData()->ingredientsList, id);
    if (!food || !ChefTable::SpoilsOnTheWay(id) || own().GetIngredient(id) || own().Makes(id)) continue;
    for (int seat = 0; seat < LevelController::kSeats; ++seat) {
      const PlayerTable* table = seat == seat_ ? nullptr : LevelController::instance->GetTable(seat);
      if (!table || !LeavesRoom(seat, ObjectType::Recipe) || !ChefTable(*table).Makes(id)) continue;
      did_ = Format("for its {}, ", food->objNameEditor);
      return HandOver(recipe, seat);
    }
  }
  return false;
}

// The step that makes it is done on another table: the chef hands its input there, to a tool that is free, unless
// that table holds some already. It fetches the input from its crate first. Whoever works there puts it on the tool,
// which gives the slot back, so the last free one may be taken.
bool ChefMind::TryHandInputToItsTool(int id) {
  const IngredientData* food = ElementOrDefault(GM::levelDesignData()->ingredientsList, id);
  if (!food) return false;
  const LevelData* level = LevelController::instance->currentLevel;
  for (const ToolInOutput& pair : food->inputPairs) {
    if (!pair.input || !pair.tool || !pair.CanPerformInLevel(level) || ChefTable::SpoilsOnTheWay(pair.input->id)) {
      continue;
    }
    Ingredient* input = own().GetIngredient(pair.input->id);
    Tool* crate = own().GetTool(ChefTable::kCrate);
    if (!input && !(crate && ChefTable::IngredientCanBeSpawned(pair.input->id))) continue;
    for (int seat = 0; seat < LevelController::kSeats; ++seat) {
      const PlayerTable* table = seat == seat_ ? nullptr : LevelController::instance->GetTable(seat);
      if (!table || IsOtherTableFull(seat) || !ChefTable(*table).GetFreeTool(pair.tool->id)) continue;
      if (table->CountIngredient(pair.input) > 0 || table->CountIngredient(food) > 0) continue;
      if (!input)
        return TakeFromCrate(*crate, Format("takes {} from the crate for seat {}", pair.input->objNameEditor, seat));
      return HandFood(*input, seat);
    }
  }
  return false;
}

// Follows the chain of inputs down to something that it can cook, take from the crate or ask for.
bool ChefMind::Logic_TryProcess(int id, bool canRequest) {
  std::vector<int> visited;  // the design data may hold a loop
  while (!Contains(visited, id)) {
    visited.push_back(id);
    if (ChefTable::IngredientCanBeSpawned(id)) {
      Tool* crate = own().GetTool(ChefTable::kCrate);
      if (!crate) return RequestIngre(id);
      return TakeFromCrate(*crate, "taps the crate for " + ChefTable::NameOf(id));
    }
    const ToolInOutput* pair = own().GetInOutputforIngredient(id);
    if (!pair) {
      if (TryHandInputToItsTool(id)) return true;
      break;
    }
    Tool* tool = own().GetFreeTool(pair->tool->id);
    if (!tool) tool = own().GetTool(pair->tool->id);
    if (Ingredient* loaded = own().GetLoaded(*pair)) {
      if (TryCook(*loaded, *loaded->slot->currentTool)) return true;
      break;
    }
    if (Ingredient* input = own().GetIngredient(pair->input->id)) {
      if (TryCook(*input, *tool)) return true;
      break;
    }
    id = pair->input->id;
    canRequest = true;
  }
  return canRequest && RequestIngre(id);
}

bool ChefMind::Logic_TryProcessRawIngredient() {
  Ingredient* ingredient = own().GetProccessableIngredient();
  return ingredient && TryCook(*ingredient, *own().GetProccessableTool(*ingredient));
}

}  // namespace potluck
