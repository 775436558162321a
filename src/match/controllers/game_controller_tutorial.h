#pragma once

#include <string>
#include <vector>

#include "match/controllers/game_controller_base.h"

namespace potluck {

class Recipe;
class RecipeData;
class SlotUI;
class Tool_FoodCrate;
class ToolFuction;
class UI_TurnOnDelayOrder_Tutorial;
enum class ToolId;

struct TutorialStepsEvents {
  std::string note;  // the step's name, for the log and the analytics
  Hook stepEvent;
};

// The controller of a new player's first match. It has no clock and no spawner: it leads through a fixed script on a
// table of three slots, and opens and closes them for dragging as it goes.
//
// The script is a chain of listeners. Each waits for one action of the player, then removes itself, prepares the table,
// adds the next listener and raises its step, whose hook shows the texts and arrows.
class GameControllerTutorial : public GameControllerBase {
 public:
  using StepEvent = StaticEvent<int, const std::string&>;

  static inline StaticEvent<> DoneSceneLoad;
  static inline StaticEvent<> DoneTutorial;
  static inline StepEvent OnTriggerStep;      // the step's number and note
  static inline StepEvent OnRecipeCompleted;  // the order's number, from 1, and no text

  // Set by the scene.
  std::vector<TutorialStepsEvents> steps;  // by step number
  std::vector<TutorialStepsEvents> otherSteps;
  std::vector<Ref<Object>> slots;  // the frames, shown as the script reaches them
  std::vector<Ref<UI_TurnOnDelayOrder_Tutorial>> clickMe;
  std::vector<Ref<Object>> directionLines;
  std::vector<Ref<Object>> texts;

  void GameInit();
  void TriggerSteps(int index);
  void AllFinished();
  void SetLoadingScreen();

  void RpcOnGamePrep() override;
  void UpdatePerSecond() override {}
  void AbortGame() override;

  // The two ways into the further script: three more orders with less guidance.
  void RecipeA_SpawnRice2(int id);
  void OnFinishRecipeA();
  void OnDiscardSpawn();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override {}

 private:
  using Listener = void (GameControllerTutorial::*)();

  // The first order: chop a salmon and add it.
  void OnSpawnedSalmon1(int id);
  void OnDraggedSalmon1();
  void Chopping_OnTapped();
  void Chopping_OnProgressFull();
  void OnCompleteRecipe1();
  void OnDoneOrderClickedRecipe1();
  void Recipe1_OnDelivered();

  // The second order: the same, and then rice from the crate.
  void FoodCrate_OnSpawnSalmon2(int id);
  void OnDraggedSalmon2();
  void Chopping_OnProgressFull2();
  void Recipe2_OnPutSalmon();
  void Crate_OnTappedOnce();
  void Crate_OnTappedTwice();
  void OnCompleteRecipe2();
  void OnDoneOrderClickedRecipe2();
  void Recipe2_OnDelivered();

  // The further script.
  void RecipeA_OnDelivered();
  void RecipeB_SpawnSalmon2(int id);
  void RecipeB_OnPutSalmon2();
  void RecipeB_Chopping();
  void RecipeB_OnChopped2();
  void RecipeB_OnFinished();
  void RecipeB_OnDelivered();
  void RecipeC_SpawnSalmon(int id);
  void RecipeC_OnChopped();
  void RecipeC_OnPutFood(int id, bool matched);
  void RecipeC_SpawnRice(int id);
  void RecipeC_OnFinished();
  void RecipeC_OnDelivered();

  // The table as it is now.
  const std::vector<RecipeData*>& recipesList() const;
  SlotUI& crateSlot() const { return *tableSlots[0]; }
  SlotUI& boardSlot() const { return *tableSlots[1]; }
  SlotUI& orderSlot() const { return *tableSlots[2]; }
  Tool_FoodCrate& crate() const;
  ToolFuction& choppingBoard() const;
  Recipe& order() const;

  void PlaceTool(SlotUI& slot, ToolId tool);
  void PlaceOrder(int recipeID, const std::vector<bool>& doneList);
  void PulseOnly(int line);
  void StartChopping(Listener onTap, Listener onDone);
  void StopChopping();
  Recipe& KeepDish();
  void ClearIngredients();
  void TriggerOtherStep(int index);

  std::vector<Ref<SlotUI>> tableSlots;
};

}  // namespace potluck
