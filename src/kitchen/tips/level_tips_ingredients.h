#pragma once

#include <vector>

#include "engine/core/core.h"
#include "foundation/data/tool_in_output.h"

namespace potluck {

class Image;
class IngredientData;
class LevelData;
class Text;
class ToolData;

// One row of a level's ingredient tip.
class ProcessIngredientSlot : public Component {
 public:
  void Init(const IngredientData& inputIngredient, const ToolData& toolData, const IngredientData& outputIngredient);
  void Init(const ToolData& crate, const IngredientData& outputIngredient);

  // Set by the template.
  Ref<Object> _tapTextHolder, _fingerTap, _ingredientNameHolderLeft;
  Ref<Image> _inputIngredientImage, _toolImage, _outputIngredientImage;
  Ref<Text> _inputIngredientText, _outputIngredientText;

 private:
  void Show(bool fromCrate, const ToolData& toolData, const IngredientData& outputIngredient);
};

// Lists what the selected level's crate gives, and how the tools turn that into what its orders need.
class LevelTipsIngredients : public Component {
 public:
  // One way to each ingredient that the orders need, from the crate outwards and without repeats.
  static std::vector<ToolInOutput> CraftingSteps(const LevelData& level);

  // Set by the template.
  Template _prefab;
  Ref<Object> _ingredientSlotHolder;

 private:
  void Start() override;
};

}  // namespace potluck
