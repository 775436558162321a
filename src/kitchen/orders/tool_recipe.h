#pragma once

#include "kitchen/orders/recipe.h"

namespace potluck {

class Tool;
class ToolFuction;
class UIController;

// An order that cooks inside its finishing tool, which it brings along. Its clock stands still meanwhile.
class ToolRecipe : public Recipe {
 public:
  void CloseLid();
  void OpenLid();
  void SpawnNextStep();

  float progress = 0;
  Ref<Tool> tool;
  Ref<ToolFuction> toolFunction;
  Ref<UIController> pupController;  // absent where the tool's skin has no pop-up

  // Set by the template.
  Ref<Object> toolParent;
  Ref<Object> toolPupParent;
  Ref<Object> recipeThing;  // hidden under the closed lid

 private:
  void Init() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace potluck
