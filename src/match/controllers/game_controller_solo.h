#pragma once

#include <vector>

#include "match/controllers/game_controller_base.h"

namespace potluck {

class CustomerSlot;
class Recipe;
class SlotUI;

// The controller of a solo match: one table in an offline room, a local count-down, and customers who bring their
// orders to a row of pick slots.
class GameControllerSolo : public GameControllerBase {
 public:
  // The running controller, if it is of this kind.
  static GameControllerSolo* get() { return dynamic_cast<GameControllerSolo*>(instance.get()); }

  // Set by the scene.
  int recipeSpawnInterval = 3;  // ticks to wait for a second order
  std::vector<Ref<CustomerSlot>> customers;
  std::vector<Ref<SlotUI>> allSlots;   // the level decides how many of them stay
  std::vector<Ref<SlotUI>> pickSlots;  // with the slot ids -1, -2, ...

  void LocalInit() override;
  void InitSlots();
  void RpcOnGamePrep() override;
  void RpcOnGameStart(int stateDuration) override;
  void RpcOnTimeOut() override;
  void FinishGameNow() override { currentTime = 0; }
  void PauseByOption();
  void UnpauseByOption();

  // Orders.
  int numRecipes() const;
  bool canUpdate() const override { return MasterInOpenKitchen(); }
  void UpdatePerSecond() override;
  void CheckRecipesAndPlates() override { CheckPlates(); }
  void AutoSpawnRecipe();
  void ForceSpawnRecipeSlot1() { SpawnOrder(ElementOrDefault(pickSlots, 0)); }
  void ForceSpawnRecipeSlot2() { SpawnOrder(ElementOrDefault(pickSlots, 1)); }

  // Customers, by their index in `customers`.
  void AddCustomer(Recipe& rep, SlotUI& slot);
  void Recipe_OnRecipeDone(int customerID) override;
  void Recipe_OnRecipeDelivered(int customerID) override;
  void Recipe_OnRecipeTrashed(int customerID) override;

 protected:
  void Awake() override;
  void Start() override;

  Routine GameInitLoop() override;
  Routine GameStartLoop() override;

 private:
  static constexpr int kNoNumber = -1;

  void TipsManager_OnTipsEnd() { RemindToReadyUp(); }
  void SpawnOrder(SlotUI* pickSlot);
  int NextCustomerNumber();

  int recipeSpawnIntervalCounter = 0;
  int customerCount = 0;            // the last number handed out
  int customerTrashed = kNoNumber;  // numbers that binned orders have freed
  int customerTrashed2 = kNoNumber;
};

}  // namespace potluck
