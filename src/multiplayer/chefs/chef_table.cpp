/*
 * Answers questions about one player's table by reading its slots afresh on each call, so an
 * answer holds only until the table changes. Searches for a tool or a piece of food go through
 * First, which takes the slot member to look at and a test. GetRecipeList fixes the order in which
 * recipes are considered, and GetRecipe and Missing follow it. The production questions join these
 * lookups with the input and output pairs of the ingredient data.
 */
#include "multiplayer/chefs/chef_table.h"

#include <algorithm>

#include "foundation/data/ingredient_data.h"
#include "foundation/data/level_data.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/tool_data.h"
#include "kitchen/objects/ingredient.h"
#include "kitchen/objects/tool.h"
#include "kitchen/orders/recipe.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "match/board/level_controller.h"
#include "match/gm.h"

namespace potluck {
namespace {

// The first tool or ingredient of the table that passes the test.
template <class T>
T* First(const PlayerTable& table, Ref<T> SlotUI::* kind, auto test) {
  for (const SlotUI* slot : table.slots) {
    // The data check comes before the test, so the tests passed in may read data->id without
    // checking it themselves.
    if (T* thing = slot->*kind; thing && thing->data && test(*thing)) return thing;
  }
  return nullptr;
}

}  // namespace

// ---- Orders ----

std::vector<Recipe*> ChefTable::GetRecipeList() const {
  std::vector<Recipe*> recipes;
  // Two passes over the slots, first for cooking orders, then for the rest, each in slot order:
  // waiting A, cooking B, waiting C gives B, A, C.
  for (const bool cooking : {true, false}) {
    for (const SlotUI* slot : table_.slots) {
      Recipe* recipe = slot->currentRecipe;
      if (recipe && (recipe->recipeState == RecipeState::Tool) == cooking) recipes.push_back(recipe);
    }
  }
  return recipes;
}

Recipe* ChefTable::GetRecipe() const { return ElementOrDefault(GetRecipeList(), 0); }

bool ChefTable::IsRecipeNew(const Recipe& recipe) {
  // An order that takes no ingredients counts as new whatever its done marks say; otherwise a
  // single filled line makes it old.
  return !recipe.takesIngredients() || !Contains(recipe.ingredientsDone, true);
}

std::vector<int> ChefTable::MissingIngredients(const Recipe& recipe) {
  std::vector<int> ids;
  if (!recipe.takesIngredients()) return ids;
  // A food needed twice is listed twice, which Missing relies on for its count. Ingredients 4, 7,
  // 4 with only the first done give 7, 4.
  for (int line = 0; line < Count(recipe.ingredients); ++line) {
    const IngredientData* food = recipe.ingredients[line];
    if (food && !ElementOrDefault(recipe.ingredientsDone, line)) ids.push_back(food->id);
  }
  return ids;
}

Ingredient* ChefTable::FindIngredientForRecipe(const Recipe& recipe) const {
  // The recipe's own line order decides which food is found first; slot order only chooses between
  // pieces of the same food.
  for (const int id : MissingIngredients(recipe)) {
    if (Ingredient* ingredient = GetIngredient(id)) return ingredient;
  }
  return nullptr;
}

// ---- Things and room ----

Tool* ChefTable::GetTool(int id) const {
  return First(table_, &SlotUI::currentTool, [id](const Tool& tool) { return tool.data->id == id; });
}

Tool* ChefTable::GetFreeTool(int id) const {
  return First(table_, &SlotUI::currentTool,
               [id](const Tool& tool) { return tool.data->id == id && !tool.slot->currentIngredient; });
}

Ingredient* ChefTable::GetIngredient(int id) const {
  return First(table_, &SlotUI::currentIngredient,
               [id](const Ingredient& food) { return food.data->id == id && Movable(food); });
}

Ingredient* ChefTable::GetLoaded(const ToolInOutput& step) const {
  return First(table_, &SlotUI::currentIngredient, [&](const Ingredient& food) {
    const Tool* tool = food.slot->currentTool;
    // Both ends of the step must be set, or a null input would match food whose ingredientData is
    // null.
    return step.input && step.tool && food.ingredientData == step.input && tool && tool->toolData() == step.tool;
  });
}

// The slot must offer this very piece for lifting; another piece of the same kind does not count.
bool ChefTable::Movable(const Ingredient& food) { return food.slot && LevelController::Liftable(*food.slot) == &food; }

Ingredient* ChefTable::FindSpoiledIngredient() const {
  return First(table_, &SlotUI::currentIngredient, [](const Ingredient& food) {
    return food.ingredientData && IsSpoiled(*food.ingredientData) && Movable(food);
  });
}

Ingredient* ChefTable::GetExcessIngredient() const {
  return First(table_, &SlotUI::currentIngredient,
               [](const Ingredient& food) { return !food.slot->currentTool && !food.slot->currentRecipe; });
}

Tool* ChefTable::GetEmptyTool() const {
  return First(table_, &SlotUI::currentTool,
               [](const Tool& tool) { return !tool.slot->currentIngredient && tool.data->id != kCrate; });
}

int ChefTable::GetEmptySlotCount() const { return table_.GetNumEmptySlots(); }

// ---- Food ----

std::string ChefTable::NameOf(int id) {
  // An id is also the index into ingredientsList, so the list's order must match the ids. One with
  // no entry there, say 12, is named "food 12".
  const IngredientData* food = ElementOrDefault(GM::levelDesignData()->ingredientsList, id);
  return food ? food->objNameEditor : Format("food {}", id);
}

std::string ChefTable::NameOf(const ObjectBaseClass& thing) {
  return thing.data ? thing.data->objNameEditor : "something";
}

// Nothing makes anything of either, and no order takes them.
bool ChefTable::IsSpoiled(const IngredientData& food) {
  if (food.objNameEditor == "Inedible") return true;
  // Compares addresses, so the food must be the shared data object that volatileOutput points to,
  // not a copy.
  return std::ranges::any_of(GM::levelDesignData()->ingredientsList,
                             [&](const IngredientData* other) { return other && other->volatileOutput == &food; });
}

bool ChefTable::SpoilsOnTheWay(int id) {
  const IngredientData* food = ElementOrDefault(GM::levelDesignData()->ingredientsList, id);
  return food && food->volatileOutput;
}

int ChefTable::Missing(int id) const {
  int missing = 0;
  for (const Recipe* order : GetRecipeList())
    missing += static_cast<int>(std::ranges::count(MissingIngredients(*order), id));
  const IngredientData* food = ElementOrDefault(GM::levelDesignData()->ingredientsList, id);
  // Two orders that each wait for two of a food, with one counted on the table, give 4 - 1 = 3. A
  // surplus gives a negative number, and an unknown id gives 0.
  return food ? missing - table_.CountIngredient(food) : 0;
}

// ---- What can be made here ----

bool ChefTable::IngredientCanBeSpawned(int id) {
  const LevelData* level = LevelController::instance->currentLevel;
  return level && std::ranges::any_of(level->ingredientList, [id](auto* food) { return food && food->id == id; });
}

const ToolInOutput* ChefTable::GetInOutputforIngredient(int id) const {
  const IngredientData* food = ElementOrDefault(GM::levelDesignData()->ingredientsList, id);
  if (!food) return nullptr;
  for (const ToolInOutput& pair : food->inputPairs) {
    // Only the tool must be on the table: it may be occupied, and the input may still be absent.
    // The first such pair wins.
    if (pair.input && pair.tool && GetTool(pair.tool->id)) return &pair;
  }
  return nullptr;
}

bool ChefTable::Makes(int id) const {
  return (IngredientCanBeSpawned(id) && GetTool(kCrate)) || GetInOutputforIngredient(id);
}

ChefTable::Steps ChefTable::IngredientSteps(int id, bool canRequest) const {
  if (GetIngredient(id)) return Steps::None;
  // The crate is considered before a request: food that the level hands out is NeedsTheCrate here
  // without one, even when canRequest is true.
  if (IngredientCanBeSpawned(id)) return GetTool(kCrate) ? Steps::One : Steps::NeedsTheCrate;
  if (canRequest) return Steps::One;
  const ToolInOutput* pair = GetInOutputforIngredient(id);
  // Two is also the answer when no tool here makes the food, so it does not promise that two steps
  // will do. Callers can ask Makes for that.
  return pair && (GetIngredient(pair->input->id) || GetLoaded(*pair)) ? Steps::One : Steps::Two;
}

// Food under a closed lid is worked where it lies, or not at all.
Ingredient* ChefTable::GetProccessableIngredient() const {
  return First(table_, &SlotUI::currentIngredient, [this](const Ingredient& food) {
    const Tool* tool = GetProccessableTool(food);
    return tool && (Movable(food) || tool->slot == food.slot);
  });
}

Tool* ChefTable::GetProccessableTool(const Ingredient& ingredient) const {
  const auto works = [&](const Tool& tool) {
    // Checks data itself, because the tool under the food is tested directly and not through
    // First.
    return tool.data && std::ranges::any_of(ingredient.ingredientData->outputPairs, [&](const ToolInOutput& pair) {
             return pair.tool && pair.tool->id == tool.data->id;
           });
  };
  if (const Tool* under = ingredient.slot ? ingredient.slot->currentTool.get() : nullptr; under && works(*under)) {
    return ingredient.slot->currentTool;
  }
  // A tool found here may already hold other food, as the test looks only at what the tool can
  // work.
  return First(table_, &SlotUI::currentTool, works);
}

}  // namespace potluck
