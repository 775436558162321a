#pragma once

#include <vector>

#include "foundation/data/obj_data.h"
#include "foundation/data/tool_in_output.h"

namespace potluck {

// Raw food, processed food or a plate.
class IngredientData : public ObjData {
 public:
  std::string _iconAddress;
  std::string _iconInToolAddress;
  float transformRequirement = 0;  // the progress that a tool must reach to produce it
  bool isPlate = false;
  bool isIndestructable = false;             // when a crate replaces it, it comes back elsewhere
  bool isSpecial = false;                    // processed only in levels with `allowSpecial`
  IngredientData* volatileOutput = nullptr;  // what it spoils into when moved
  std::vector<ToolInOutput> outputPairs;     // the steps that consume it
  std::vector<ToolInOutput> inputPairs;      // the steps that produce it
  FIELDS_AFTER(ObjData, _iconAddress, _iconInToolAddress, transformRequirement, isPlate, isIndestructable, isSpecial,
               volatileOutput, outputPairs, inputPairs)

  std::string finalLocKey() const override { return "Ingredients/" + locKey + "_Name"; }
  Sprite GetIcon() const { return GetSprite(_iconAddress); }
  Sprite GetIconInTool() const { return GetSprite(_iconInToolAddress); }
};

}  // namespace potluck
