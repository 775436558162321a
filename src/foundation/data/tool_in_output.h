#pragma once

#include "engine/data/record.h"

namespace potluck {

class IngredientData;
class LevelData;
class ToolData;

// One processing step: `tool` turns `input` into `output`. Each of the three holds a copy.
struct ToolInOutput {
  bool isSpecial = false;  // the input or the output is
  IngredientData* input = nullptr;
  ToolData* tool = nullptr;
  IngredientData* output = nullptr;
  FIELDS(isSpecial, input, tool, output)

  bool CanPerformInLevel(const LevelData* level) const;

  bool operator==(const ToolInOutput& other) const {
    return input == other.input && tool == other.tool && output == other.output;
  }
};

}  // namespace potluck
