#pragma once

namespace potluck {

// The stage of an order. What is not an order is spawned with Undefine.
enum class RecipeState { Undefine, Step1, Step2, Tool, Finished };

constexpr const char* NameOf(RecipeState state) {
  switch (state) {
    case RecipeState::Undefine: return "Undefine";
    case RecipeState::Step1: return "Step1";
    case RecipeState::Step2: return "Step2";
    case RecipeState::Tool: return "Tool";
    case RecipeState::Finished: return "Finished";
  }
  return "";
}

}  // namespace potluck
