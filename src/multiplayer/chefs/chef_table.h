#pragma once

#include <string>
#include <vector>

namespace potluck {

class Ingredient;
class ObjectBaseClass;
class IngredientData;
class PlayerTable;
class Recipe;
class Tool;
struct ToolInOutput;

// The questions that an AI chef asks about its own table. None changes anything; "the first" is in slot order, and an
// answer is null when there is no such thing. Food to be moved is only what a finger could lift: none lies under a
// closed lid.
class ChefTable {
 public:
  static constexpr int kCrate = 0;  // a tool id

  // How far the chef is from having an ingredient.
  enum class Steps { NeedsTheCrate = -1, None = 0, One = 1, Two = 2 };

  explicit ChefTable(const PlayerTable& table) : table_(table) {}

  // Orders.
  std::vector<Recipe*> GetRecipeList() const;  // those that are cooking in a tool come first
  Recipe* GetRecipe() const;
  static bool IsRecipeNew(const Recipe& recipe);                     // nothing would be lost with it
  static std::vector<int> MissingIngredients(const Recipe& recipe);  // none unless it is being filled
  Ingredient* FindIngredientForRecipe(const Recipe& recipe) const;

  // Things and room.
  Tool* GetTool(int id) const;
  Tool* GetFreeTool(int id) const;                        // one that holds no food
  Ingredient* GetIngredient(int id) const;                // that it may move
  Ingredient* GetLoaded(const ToolInOutput& step) const;  // its input, on a tool of that step, which works it there
  Ingredient* FindSpoiledIngredient() const;
  Ingredient* GetExcessIngredient() const;  // it has a slot to itself
  Tool* GetEmptyTool() const;               // not the crate, whose next tap would throw away what lies on it
  int GetEmptySlotCount() const;

  // Food.
  static std::string NameOf(int id);  // of an ingredient, for the log
  static std::string NameOf(const ObjectBaseClass& thing);
  static bool IsSpoiled(const IngredientData& food);  // burnt, or what food that spoils on the way has become
  static bool SpoilsOnTheWay(int id);                 // a pass to another table would spoil it
  int Missing(int id) const;                          // how many more of it the orders here wait for than lie here

  // What can be made here.
  static bool IngredientCanBeSpawned(int id);  // the level's crate hands it out
  const ToolInOutput* GetInOutputforIngredient(int id) const;
  bool Makes(int id) const;  // its crate hands the food out, or one of its tools makes it
  Steps IngredientSteps(int id, bool canRequest) const;
  Ingredient* GetProccessableIngredient() const;
  Tool* GetProccessableTool(const Ingredient& ingredient) const;  // the one it lies on first

  static bool Movable(const Ingredient& food);

 private:
  const PlayerTable& table_;
};

}  // namespace potluck
