#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "foundation/data/level_data.h"
#include "kitchen/objects/object_type.h"
#include "match/recipe_state.h"
#include "match/spawn_type.h"
#include "online/rooms/view.h"

namespace potluck {

class Button;
class CharacterSlot;
class IngredientData;
class LevelDesignData;
class ObjectBaseClass;
class PhotonCustomPlayer;
class PlayerTable;
class RecipeData;
class RewardScreen;
class SlotUI;
class ToolData;
class TouchObject;
class UI_container;
enum class EmojiType;

// The level board: the one authority over what lies on the players' tables, and the keeper of the score.
//
// Every change is a remote call that the server relays to all clients in one order, the sender included, so all tables
// stay equal. A Cmd operation only sends; nothing changes before the call comes back, which in an offline room is
// inside the send. A player id is a seat number.
class LevelController : public rooms::View {
 public:
  static constexpr int kSeats = 6;
  static constexpr int kLocalPlayer = -1;  // as `ai`: the player at this phone acts, and no AI chef

  static inline Instance<LevelController> instance;
  static inline PerDevice<bool> doneApplyBooster;  // false during the set-up

  static inline StaticEvent<> OnStartInitialisation;
  static inline StaticEvent<> OnLevelInitialised;
  static inline StaticEvent<int> OnOrderDone;  // this client's myDoneOrders

  // Set by the scene.
  bool debugMode = true;
  Ref<UI_container> ui;
  Ref<Button> chatEmojiButton;
  Ref<Button> chatRequestButton;
  LevelDesignData* levelDesignData = nullptr;
  std::vector<Ref<PlayerTable>> playerTables{kSeats};  // by seat; the local player's entry stands for localTable
  Ref<PlayerTable> localTable;
  Ref<Object> RecipePopUp;
  Ref<RewardScreen> rewards;

  // The running match.
  LevelData* currentLevel = nullptr;
  Ref<PhotonCustomPlayer> localPlayer;
  // Every phone counts the deliveries that the room relays to all in one order, and takes the master's streamed score
  // where it is as fresh; at the end each takes the master's tally (TakeTally), so that one score, one list of dishes
  // and one head count end the match everywhere.
  int currentScore = 0;
  std::vector<RecipeData*> doneRecipeList;
  int talliedCooks = 0;       // the seats that cooked, by the master's count at the end; 0 before the tally
  int myDoneOrders = 0;       // on the master, with the AI chefs' deliveries
  int intialPlayerCount = 0;  // phones in the room at the set-up
  int currentNumPlayers = 0;
  int currentNumPlates = 0;  // at the last count
  int currentNumRecipe = 0;
  bool autoSpawn = false;  // whether the match controller refills orders and plates
  int previousPlateIndex = 0;

  // Set-up.
  void LocalInit();
  void InitAllTables();
  void InitPlateState();
  void ResetVariables();
  Routine InitateLevelFinish(float delay);
  std::string DescribeLevel();  // for the log

  // Seats and tables. A seat or slot that does not exist gives null.
  std::vector<PhotonCustomPlayer*> players();
  bool isMaster() const;
  int numTables() const { return Count(playerTables); }
  const LevelData::PlayerSets& lastPlayerSets();  // the level's settings for the number of seated players
  PlayerTable* GetTable(int playerID) const;
  SlotUI* GetPlayerSlot(int playerID, int slotID) const;
  static ObjectBaseClass* FindObj(const SlotUI* slot, ObjectType type);
  static CharacterSlot* AvatarOf(int playerID);
  static void ShowEmoji(int playerID, EmojiType emoji);

  // The tally that ends the match: the dishes by their recipe ids. False, and nothing taken, for a list that names a
  // recipe this level does not have.
  std::vector<int> ServedIds() const;
  bool TakeTally(int score, const std::vector<int>& served, int cooks);

  // Counts.
  bool IsTableFull() const;
  void CheckTable();
  bool CheckAllFull();
  void UpdateRecipeAndPlateCount();

  // Spawners. All but SpawnIngredient act only on the master.
  Routine SpawnToolsAtStart();
  Routine SpawnDirtyDish(int count);
  Routine SpawnRecipe();
  Routine SpawnIngredient(IngredientData* ingredient);  // keeps trying until some table has room
  int GetRandomRecipeID() const;
  int GetRandomPlateID();
  bool CheckRanSlotEmpty(int& ranPlayer, int& ranSlot);

  // What a finger and an AI chef alike may move. A drag lifts the food on a slot, else its tool in the warm-up, else
  // its order unless it is done; nothing comes out of a slot that this client does not act for, that a closed lid locks
  // or that the tutorial keeps from being dragged, nor food on its way to another table or about to become its tool's
  // output. It lands only on a slot that this client acts for and that takes drops.
  static ObjectBaseClass* Liftable(const SlotUI& slot);
  static bool TakesDrops(const SlotUI& slot);

  // Drops. `ai` is the acting AI chef's seat, or kLocalPlayer. Each refuses an object that a drag could not lift.
  void ObjectPassingLogic(ObjectBaseClass* obj, ObjectBaseClass* targetObj, TouchObject* target, TouchObject* source);
  bool PassingToSlot(ObjectBaseClass* obj, ObjectBaseClass* targetObj, SlotUI* sourceSlot, SlotUI* targetSlot, int ai);
  void PassingToBin(ObjectBaseClass* obj, SlotUI* sourceSlot, SlotUI* targetSlot, int ai);
  void PassingToAvatar(ObjectBaseClass* obj, SlotUI* sourceSlot, TouchObject* target, int ai);
  void RevertDrag(ObjectBaseClass* obj, SlotUI* sourceSlot, SlotUI* targetSlot, bool isAI);
  // Food that a move takes off a tool is no longer worked there while the server relays the move.
  static void Lifted(ObjectBaseClass& obj, SlotUI& slot, bool isAi);
  static bool IsVolatileOnCorrectTool(const IngredientData& ingredient, const SlotUI& targetSlot);

  // Commands. For an order, `state` is whether it holds a plate, `progress` its seconds left and `arg` its customer.
  void CmdSpawn(int playerID, int slotID, int objID, ObjectType objType, bool state, int progress, SpawnType spawnType,
                RecipeState recipeState, int arg);
  void CmdDelete(int playerID, int slotID, ObjectType objType, bool hasPlate, bool affectRecipeCount, bool binned);
  void CmdOrderDone(int playerID, int stars, float timeUsed, int recipeID, int score);
  void ForceTouch(int sourcePlayerID, int targetPlayerID);  // a poke; of oneself, a poke of everybody else

 private:
  // Both ends of a move on one table, or of a pass between two.
  struct Route {
    SlotUI* from = nullptr;
    SlotUI* to = nullptr;
    explicit operator bool() const { return from && to; }
  };

  // level_controller.cpp: set-up, look-ups and the score.
  void Awake() override;
  void OnEnable() override { StartRoutine(DelayInit()); }
  void Start() override;
  void Serialize(rooms::Stream& stream) override;
  Routine DelayInit();
  void SeatPlayersAtTables();
  std::vector<int> SeatsWithTables();
  void OrderDone(int playerID, int stars, float timeUsed, int recipeID, int score);

  static bool isSingleTable();
  static bool HasRoomFor(const SlotUI& slot, ObjectType type);
  SlotUI* SlotNamedByPeer(int playerID, int slotID) const;
  bool SenderActsFor(int playerID) const;

  // level_controller_spawning.cpp.
  bool TryPlaceTool(const ToolData& tool);
  bool TryPlacePlate();
  bool TryPlaceIngredient(int ingredientID);
  bool TryPlaceOrder();
  std::vector<int> SeatsMostInNeedOfAnOrder();
  void CmdSpawnIngredient(int playerID, int slotID, int ingredientID);
  void Spawn(int playerID, int slotID, int objID, ObjectType objType, bool state, int progress, SpawnType spawnType,
             RecipeState recipeState, int arg);
  void Delete(int playerID, int slotID, ObjectType objType, bool hasPlate, bool affectRecipeCount, bool binned);
  void CountBinned(const SlotUI& slot, ObjectType objType) const;

  // level_controller_moves.cpp: on one table.
  int ActingPlayer(int ai) const;
  bool ActsHere(int playerID, bool isAi) const;
  bool SpoilIfVolatile(int playerID, const ObjectBaseClass& obj, Route move, const SlotUI& spoilsIn);
  void CmdPut(int playerID, int sourceSlotID, int targetSlotID, ObjectType objType, bool isAi);
  void CmdSwap(int playerID, int sourceSlotID, int targetSlotID, ObjectType sourceObjType, ObjectType targetObjType,
               bool isAi);
  void CmdCombineToRecipe(int playerID, int sourceSlotID, int targetSlotID, ObjectType objType, bool isAi);
  void Put(int playerID, int sourceSlotID, int targetSlotID, ObjectType objType, bool isAi);
  void Swap(int playerID, int sourceSlotID, int targetSlotID, ObjectType sourceObjType, ObjectType targetObjType,
            bool isAi);
  void CombineToRecipe(int playerID, int sourceSlotID, int targetSlotID, ObjectType objType, bool isAi);
  Route MoveNamedByPeer(int playerID, int sourceSlotID, int targetSlotID) const;
  void RefuseMove(int playerID, ObjectBaseClass& obj, Route move, bool isAi);

  // level_controller_passing.cpp: between players.
  void RefuseAsFull(ObjectBaseClass& obj, SlotUI& slot, int source, int receiver, bool isAi);
  void CmdSendRequest(int source, int receiver, int sourceSlotID, int targetSlotID, const ObjectBaseClass& obj);
  void SendRequest(int source, int receiver, int sourceSlotID, int targetSlotID, ObjectType objType, int objID,
                   bool sourceState, int progress);
  void SendRecipeRequest(int source, int receiver, int sourceSlotID, int targetSlotID, int objID,
                         const std::vector<bool>& ingredientsDoneList, bool hasPlate, int time,
                         RecipeState recipeState);
  void SendInvalidRequest(int source, int receiver, int sourceSlotID, int targetSlotID, ObjectType objType, int objID,
                          bool sourceState, int progress);
  void RpcSend(int source, int receiver, int sourceSlotID, int targetSlotID, ObjectType objType, int objID,
               bool sourceState, int sourceProgress);
  void RpcSendRecipe(int source, int receiver, int sourceSlotID, int targetSlotID, int objID,
                     const std::vector<bool>& ingredientDoneList, bool hasPlate, int time, RecipeState recipeState);
  void RpcInvalidDrag(int source, int sourceSlotID, int targetSlotID, int objID, ObjectType objType);
  void RpcSendFullMsg(int source, int receiver);
  void RpcForceTouch(int source, int target);
  bool AcceptsRequest(int source, int receiver, int sourceSlotID, int targetSlotID, ObjectType objType, int objID);
  Route PassNamedByPeer(int source, int receiver, int sourceSlotID, int targetSlotID, ObjectType objType,
                        int objID) const;
  bool HandOver(int source, int receiver, Route pass, ObjectType objType, int objID);
  void InvalidDragComputation(int source, SlotUI& sourceSlot, ObjectType objType);
  Routine TakeBackIfUnanswered(int source, Ref<SlotUI> slot, Ref<ObjectBaseClass> obj);

  template <auto Method, class... Arguments>
  void Relay(Arguments&&... arguments) {
    RPC<Method>(rooms::To::AllViaServer, std::forward<Arguments>(arguments)...);
  }

  template <class... Args>
  void Trace(fmt::format_string<Args...> format, Args&&... args) const {
    if (debugMode) Log::Info(Format(format, std::forward<Args>(args)...));
  }
};

}  // namespace potluck
