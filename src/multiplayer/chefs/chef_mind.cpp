#include "multiplayer/chefs/chef_mind.h"

#include "foundation/data/ingredient_data.h"
#include "foundation/data/tool_data.h"
#include "kitchen/objects/ingredient.h"
#include "kitchen/objects/tool.h"
#include "kitchen/orders/done_recipe.h"
#include "kitchen/orders/tool_recipe.h"
#include "kitchen/table/slot_ui.h"
#include "match/board/level_controller.h"

namespace potluck {
namespace {

// The wait is drawn anew at each test: below its lower bound the answer is always no, above its upper always yes.
bool HasWaited(float counter, Vec2 interval) { return counter >= Random::Range(interval.x, interval.y); }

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

void ChefMind::HoldBack(ObjectType type) {
  if (type == ObjectType::Recipe) counterRecipeSend = 0;
  if (type == ObjectType::Ingredient) counterIngredientSend = 0;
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
  if (warmUp) return decides ? DecideInWarmUp() : void();

  counterRecipeSend += Time::Delta();
  counterIngredientSend += Time::Delta();
  if (decides) Decide();

  // The crate gets one tap for each decision; any other tool is worked steadily.
  const bool atCrate = performingTool && performingTool->data->id == ChefTable::kCrate;
  if (decides && atCrate) PerformToolFunction();
  if ((performingTool && !atCrate) || performingToolRecipe) {
    counterToolPerform += Time::Delta();
    if (counterToolPerform >= toolPerformInterval) PerformToolFunction();
  }
}

// Before the clock runs it only hands over the orders and tools that others ask for.
void ChefMind::DecideInWarmUp() {
  for (const PlayerRequests& entry : list) {
    if (IsOtherTableFull(entry.playerID)) continue;
    for (const RequestItem& item : entry.requests) {
      ObjectBaseClass* pick = own().GetTool(item.ToolsRequest);
      if (item.RecipeRequest != -1) pick = own().GetRecipe();
      if (pick) return DragToAvatar(*pick, entry.playerID);
    }
  }
}

bool ChefMind::Decide() {
  const std::vector<Recipe*> RecipeList = own().GetRecipeList();
  const auto anyRecipe = [&](auto step, auto... arguments) {
    return std::ranges::any_of(RecipeList, [&](Recipe* recipe) {
      targetRecipe = recipe;
      return (this->*step)(*recipe, arguments...);
    });
  };
  return anyRecipe(&ChefMind::Logic_TryClickOnCompletedRecipe) ||            //
         Logic_SendRequestedItemToPlayer() ||                                //
         anyRecipe(&ChefMind::Logic_TryPutIngredientIntoRecipe) ||           //
         Logic_TryFreeUpSpace(Waste::Keep) ||                                //
         Logic_TryProcessFoodForRequest(Steps::One) ||                       //
         anyRecipe(&ChefMind::Logic_TryProcessFoodForRecipe, Steps::One) ||  //
         Logic_TryProcessFoodForRequest(Steps::Two) ||                       //
         anyRecipe(&ChefMind::Logic_TrySendRecipeToPlayers) ||               //
         Logic_TryFreeUpSpace(Waste::ThrowAway) ||                           //
         anyRecipe(&ChefMind::Logic_TryProcessFoodForRecipe, Steps::Two) ||  //
         Logic_TryProcessRawIngredient() ||                                  //
         Logic_TrySendRecipeToAi();
}

// ---- Orders ----

bool ChefMind::Logic_TryClickOnCompletedRecipe(Recipe& recipe) {
  if (auto* cooking = dynamic_cast<ToolRecipe*>(&recipe)) {
    performingToolRecipe = cooking;
    return true;
  }
  auto* dish = dynamic_cast<DoneRecipe*>(&recipe);
  if (!dish) return false;
  dish->HideDoneFood();
  performingToolRecipe = nullptr;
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
  for (int seat = 0; seat < LevelController::kSeats; ++seat) {
    if (seat != seat_ && IsChef(seat) && !IsOtherTableFull(seat)) return HandOver(*targetRecipe, seat);
  }
  return false;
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

bool ChefMind::TrySendIngredient(int id, int seat) {
  Ingredient* ingredient = own().GetIngredient(id);
  if (!ingredient) return false;
  if (IsChef(seat)) {
    const bool feelsLikeIt = static_cast<float>(Random::Range(0, 100)) < sendToOtherAIchance;
    if (!feelsLikeIt || ingredient->progressFloat != 0) return false;
  }
  if (!HasWaited(counterIngredientSend, ingredientSendInterval)) return false;
  // A tap on the crate would change what it holds before the pass is answered, and the pass would be refused.
  if (performingTool && ingredient->slot == performingTool->slot) performingTool = nullptr;
  DragToAvatar(*ingredient, seat);
  return true;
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
  if (excess && waste == Waste::ThrowAway) {
    DragToBin(*excess);
    return true;
  }
  if (!targetRecipe) return false;

  const int colleague = GetRandomTargetAI();
  if (!IsOtherTableFull(colleague) && !IsBusyWithOrders(colleague)) return HandOver(*targetRecipe, colleague);
  if (waste == Waste::Keep || !ChefTable::IsRecipeNew(*targetRecipe)) return false;
  DragToBin(*targetRecipe);
  return true;
}

// ---- Making food ----

bool ChefMind::Logic_TryProcessFoodForRequest(Steps steps) {
  for (const PlayerRequests& entry : list) {
    for (const RequestItem& item : entry.requests) {
      const int id = item.IngredientRequest;
      if (id != -1 && own().IngredientSteps(id, false) == steps && Logic_TryProcess(id, steps == Steps::One))
        return true;
    }
  }
  return false;
}

bool ChefMind::Logic_TryProcessFoodForRecipe(const Recipe& recipe, Steps steps) {
  const bool canRequest = steps == Steps::One;
  return std::ranges::any_of(ChefTable::MissingIngredients(recipe), [&](int id) {
    const Steps needed = own().IngredientSteps(id, canRequest);
    return (needed == steps || (canRequest && needed == Steps::NeedsTheCrate)) && Logic_TryProcess(id, canRequest);
  });
}

// Follows the chain of inputs down to something that it can cook, take from the crate or ask for.
bool ChefMind::Logic_TryProcess(int id, bool canRequest) {
  std::vector<int> visited;  // the design data may hold a loop
  while (!Contains(visited, id)) {
    visited.push_back(id);
    if (ChefTable::IngredientCanBeSpawned(id)) {
      Tool* crate = own().GetTool(ChefTable::kCrate);
      if (!crate) return RequestIngre(id);
      performingTool = crate;
      return true;
    }
    const ToolInOutput* pair = own().GetInOutputforIngredient(id);
    if (!pair) break;
    if (Ingredient* input = own().GetIngredient(pair->input->id)) {
      if (TryCook(*input, *own().GetTool(pair->tool->id))) return true;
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
