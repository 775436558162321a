#pragma once

#include "kitchen/tools/tool_fuction.h"

namespace potluck {

// Each tap puts the level's next raw ingredient on the crate, in place of whatever lies there.
class Tool_FoodCrate : public ToolFuction {
 public:
  void PerformToolFunctionAsAi(int aiID) override { ClickThis(aiID); }
  void IngredientPutIn(Ingredient& food) override;
  void IngredientTakeOut() override { lastFood = -1; }

  int lastFood = -1;  // a position in the level's ingredient list
  Event<int /*ingredientID*/> onSpawnFood;

 private:
  void Tap(bool isEcho) override;
  bool isAssistOver() const override;

  void ClearTop();
};

}  // namespace potluck
