#pragma once

#include <vector>

#include "kitchen/objects/object_type.h"

namespace potluck {

// One standing request. Exactly one of its ids is set.
struct RequestItem {
  int ToolsRequest = -1;
  int IngredientRequest = -1;
  int RecipeRequest = -1;  // any order fulfils it
};

struct PlayerRequests {
  int playerID = 0;
  std::vector<RequestItem> requests;  // oldest first
};

}  // namespace potluck
