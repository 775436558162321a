#pragma once

namespace potluck {

// What lies on a table or is asked for in a request. `Text` is a chat phrase and never lies on a table.
enum class ObjectType { Ingredient, Tool, Recipe, Text };

constexpr const char* NameOf(ObjectType type) {
  switch (type) {
    case ObjectType::Ingredient: return "Ingredient";
    case ObjectType::Tool: return "Tool";
    case ObjectType::Recipe: return "Recipe";
    case ObjectType::Text: return "Text";
  }
  return "Unknown";
}

}  // namespace potluck
