#pragma once

#include <optional>
#include <vector>

#include "engine/core/core.h"
#include "kitchen/objects/object_type.h"
#include "match/recipe_state.h"
#include "match/spawn_type.h"

namespace potluck {

class Button;
class IngredientData;
class LevelData;
class LevelDesignData;
class LevelEvents;
class ObjectBaseClass;
class PhotonCustomPlayer;
class PlayerTable;
class RecipeData;
class RewardScreen;
class SlotUI;
class ToolData;
class TouchObject;
class UI_container;

// The level board: the one authority over what lies on the players' tables, and the keeper of the score.
//
// Every change is a remote call that the server relays to all clients in one order, the sender included, so all tables
// stay equal. A Cmd operation only sends; nothing changes before the call comes back, which in an offline room is
// inside the send. A player id is a seat number.
class LevelController : public Component {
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
  int currentScore = 0;  // the master counts it and streams it to the others
  std::vector<RecipeData*> doneRecipeList;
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

  // Seats and tables. A seat or slot that does not exist gives null.
  std::vector<PhotonCustomPlayer*> players();
  bool isMaster() const;
  int numTables() const { return Count(playerTables); }
  PlayerTable* GetTable(int playerID) const;
  SlotUI* GetPlayerSlot(int playerID, int slotID) const;
  static ObjectBaseClass* FindObj(const SlotUI* slot, ObjectType type);

  // Counts.
  bool IsTableFull() const;
  void CheckTable();
  bool CheckAllFull() const;
  void UpdateRecipeAndPlateCount();

  // Spawners. All but SpawnIngredient act only on the master.
  Routine SpawnToolsAtStart();
  Routine SpawnDirtyDish(int count);
  Routine SpawnRecipe();
  Routine SpawnIngredient(IngredientData* ingredient);  // keeps trying until some table has room
  int GetRandomRecipeID() const;
  int GetRandomPlateID();
  bool CheckRanSlotEmpty(int& ranPlayer, int& ranSlot);

  // Drops. `ai` is the acting AI chef's seat, or kLocalPlayer.
  void ObjectPassingLogic(ObjectBaseClass* obj, ObjectBaseClass* targetObj, TouchObject* target, TouchObject* source);
  bool PassingToSlot(ObjectBaseClass* obj, ObjectBaseClass* targetObj, SlotUI* sourceSlot, SlotUI* targetSlot, int ai);
  void PassingToBin(ObjectBaseClass* obj, SlotUI* sourceSlot, SlotUI* targetSlot, int ai);
  void PassingToAvatar(ObjectBaseClass* obj, SlotUI* sourceSlot, TouchObject* target, int ai);
  void RevertDrag(ObjectBaseClass* obj, SlotUI* sourceSlot, SlotUI* targetSlot, bool isAI);
  static bool IsVolatileOnCorrectTool(const IngredientData& ingredient, const SlotUI& targetSlot);

  // Commands. For an order, `state` is whether it holds a plate, `progress` its seconds left and `arg` its customer.
  void CmdSpawn(int playerID, int slotID, int objID, ObjectType objType, bool state, int progress, SpawnType spawnType,
                RecipeState recipeState, int arg);
  void CmdDelete(int playerID, int slotID, ObjectType objType, bool hasPlate, bool affectRecipeCount, bool binned);
  void CmdOrderDone(int playerID, int stars, float timeUsed, int recipeID, int score);
  void ForceTouch(int sourcePlayerID, int targetPlayerID);  // a poke; of oneself, a poke of everybody else

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
};

}  // namespace potluck
