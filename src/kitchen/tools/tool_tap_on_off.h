#pragma once

#include "kitchen/tools/ticking_tool.h"

namespace potluck {

// Boiling and baking: one tap closes the lid, and a second must take the food out between ready and burnt.
class Tool_TapOnOff : public TickingTool {
 public:
  void PerformToolFunctionAsAi(int aiID) override;
  void IngredientPutIn(Ingredient& food) override;
  void IngredientTakeOut() override;
  bool IsEffectiveClicking() const override { return isBurning() || !cooking; }
  bool ShouldShowAssist() const override;

  bool isBurning() const { return hasWork() && progress() > transformRequirement; }
  bool isManual() const;  // an order in it cooks by taps alone

  bool cooking = false;

 private:
  void OnDisable() override;
  void Tap(bool isEcho) override;
  void Step() override;
  void StopWorking() override;

  void TakeOff();
  void Cook();
  void AutoOpen();
};

}  // namespace potluck
