#pragma once

#include <vector>

#include "engine/core/template.h"
#include "foundation/data/obj_data.h"

namespace potluck {

class CosmeticDB;
class IngredientData;
class ToolData;

// A dish that can be ordered.
class RecipeData : public ObjData {
 public:
  std::string _iconAddress;
  Template showObject;  // the dish as shown on its order
  CosmeticDB* linkedCustomer = nullptr;
  std::vector<IngredientData*> step1_Ingredients;
  std::vector<IngredientData*> step2_Ingredients;
  ToolData* toolOutput = nullptr;  // finishes the dish, if any tool does
  float transformRequirement = 0;  // the progress that this tool must reach
  int timerDuration = 0;           // seconds
  FIELDS_AFTER(ObjData, _iconAddress, showObject, linkedCustomer, step1_Ingredients, step2_Ingredients, toolOutput,
               transformRequirement, timerDuration)

  std::string finalLocKey() const override { return "Recipes/" + locKey + "_Name"; }
  Sprite GetIcon() const { return GetSprite(_iconAddress); }
};

}  // namespace potluck
