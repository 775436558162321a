#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "kitchen/objects/object_type.h"
#include "kitchen/requests/request_item.h"
#include "multiplayer/chefs/chef_table.h"

namespace potluck {

class IngredientData;
class ObjectBaseClass;
class ToolRecipe;

// How an AI chef plays. About once a second it takes the first useful action of a fixed list; in between it keeps
// working the tool that it chose last. It acts only as a player's fingers could: through the board's moves, the tools
// and the chat, all of which take effect when the server has relayed them.
class ChefMind {
 public:
  // Seconds; each pair bounds a random wait.
  float logicInterval = 1;
  float toolPerformInterval = 0.2f;
  Vec2 recipeSendInterval{10, 20};    // before it passes on an order unasked
  Vec2 ingredientSendInterval{2, 4};  // before it answers a request for food
  float sendToOtherAIchance = 50;     // percent
  bool debugMode = false;             // logs each decision: what it did, or why it did nothing

  void VaryPace();  // so that chefs do not move in step
  void SitDown();
  void StartCooking(int seat);                                  // what it asked for in the warm-up was for the warm-up
  void HoldBack(ObjectType type);                               // starts its wait before sending such a thing afresh
  void Given(int slotID, int giver, ObjectType type, int id);   // another seat's pass lands there
  void Think(int seat, const PlayerTable& table, bool warmUp);  // once a frame

 private:
  using Steps = ChefTable::Steps;
  enum class Waste { Keep, ThrowAway };

  // chef_mind.cpp: the decisions. Each step answers whether it has used up the turn.
  void DecideInWarmUp();
  bool Decide();
  bool Logic_TryClickOnCompletedRecipe(Recipe& recipe);
  bool Logic_SendRequestedItemToPlayer();
  bool TrySendIngredient(int id, int seat);
  bool Logic_TryPutIngredientIntoRecipe(Recipe& recipe);
  bool Logic_TryFreeUpSpace(Waste waste);
  bool Logic_TryProcessFoodForRequest(Steps steps);
  bool HasWaitedItsTurn(int seat, int id) const;
  bool Logic_TryProcessFoodForRecipe(Recipe& recipe, Steps steps);
  bool Logic_TryProcess(int id, bool canRequest);
  bool Logic_TrySendRecipeToPlayers(Recipe& recipe);
  bool Logic_TryProcessRawIngredient();
  bool Logic_TrySendRecipeToAi();
  bool Logic_TryPassUnwantedFood(const std::vector<Recipe*>& recipes);
  static bool WorkedThere(const IngredientData& food, int seat);
  bool TryHandInputToItsTool(int id);
  bool TryHandRecipeToWhereItsFoodIsMade(Recipe& recipe);
  void AskForAToolInWarmUp();
  std::vector<int> ToolsWanted() const;
  std::string Describe() const;                                     // its table and its requests, for the log
  bool JustGiven(const ObjectBaseClass& thing, int by = -1) const;  // of its kind by that seat, or itself by any

  // chef_mind_moves.cpp: the hands, and a look at the others.
  void PerformToolFunction();
  bool DragToObject(ObjectBaseClass& source, ObjectBaseClass& target) const;
  bool DragToAvatar(ObjectBaseClass& object, int seat) const;
  bool DragToBin(ObjectBaseClass& object) const;
  bool TryCook(Ingredient& ingredient, Tool& tool);
  bool HandCrateFoodToWhoAsked();                         // instead of the crate's tap
  bool TakeFromCrate(Tool& crate, std::string_view why);  // unless its orders want what lies there
  bool HandOver(Recipe& recipe, int seat) const;
  bool HandFood(Ingredient& food, int seat);
  bool RequestIngre(int id);
  void WithdrawStaleRequests();
  bool StillWanted(int id) const;
  bool Leads(int id, int wanted) const;  // the food is the wanted one, or becomes it on tools here
  bool OrdersWant(int id) const;         // as it is, or after tools here
  bool RequestTool(int id) const;
  void RequestClearAll() const;
  bool MyRequestHasIngredient(int id) const;
  void ReadRequests();
  int GetRecipeRequestPlayerID() const;
  int GetRandomTargetPlayerID(bool withFreeSlot) const;
  static int GetRandomTargetAI();
  static bool IsOtherTableFull(int seat);
  static bool LeavesRoom(int seat, ObjectType what);  // after one more such thing that nobody asked for
  static bool IsBusyWithOrders(int seat);
  static bool IsChef(int seat);

  ChefTable own() const { return ChefTable(*table_); }

  int seat_ = -1;
  const PlayerTable* table_ = nullptr;  // good only inside Think
  std::vector<PlayerRequests> list;     // of the other seats, shuffled for each decision
  Ref<Recipe> targetRecipe;             // the last one that it looked at
  Ref<Tool> performingTool;
  Ref<ToolRecipe> performingToolRecipe;
  mutable std::string did_;  // by the current decision, for the log
  struct Gift {
    float at = 0;
    int giver = -1;
    int slotID = -1;
    ObjectType type = ObjectType::Ingredient;
    int id = -1;
  };
  std::vector<Gift> gifts_;  // the other seats' passes let in of late
  // Why it asked for a food: for its own orders (no seat), or for what another seat asked for.
  struct Reason {
    int seat = -1;
    int food = -1;
  };
  std::map<int, Reason> asked_;                    // by the food asked for
  Reason askingFor_;                               // of the step that is deciding
  std::map<std::pair<int, int>, float> standing_;  // when it first saw each request of the others for food

  float counterLogic = 0;
  float counterToolPerform = 0;
  float counterRecipeSend = 0;
  float counterIngredientSend = 0;
};

}  // namespace potluck
