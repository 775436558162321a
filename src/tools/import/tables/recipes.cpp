// The recipes table has a row for each ingredient of a recipe. It is read twice: for the list, then for the steps.
#include "foundation/data/level_design_data.h"
#include "foundation/data/recipe_data.h"
#include "tools/import/asset_matcher.h"
#include "tools/import/level_design_loader.h"
#include "tools/import/spreadsheet_syncing.h"

namespace potluck::import_tool {
namespace {

constexpr AssetTable kRecipes{.folder = "RecipesData",
                              .keyColumn = "Recipe Name",
                              .idColumn = "RecipeID",
                              .title = "Recipe",
                              .noun = "Recipe",
                              .idAdvice = "check spreadsheet"};

Columns RecipeColumns() {
  return Columns()
      .Add(Kind::Text, {"Recipe Name", "Step block", "Ingredient"})
      .Add(Kind::Whole, {"RecipeID", "Ingredient ID", "Ingredient Amount", "Last step tool", "tool ID",
                         "TransformRequirement", "Recipe Time", "Recipe Time Deviation"});
}

void FillRecipe(RecipeData& recipe, const Cells& row) {
  const int64_t seconds = int64_t{row.ParseInt("Recipe Time")} + row.ParseInt("Recipe Time Deviation", 0);
  if (!std::in_range<int>(seconds)) return row.Fail("Recipe Time", "too long");
  recipe.timerDuration = static_cast<int>(seconds);
  recipe.transformRequirement = static_cast<float>(row.ParseInt("TransformRequirement"));
}

// The recipe that the row starts, with its steps emptied; none, and a report, for an id that is not in the list.
RecipeData* StartRecipe(Project& project, const Cells& row, const LevelDesignData& design) {
  const int id = row.ParseInt("RecipeID");
  RecipeData* recipe = ElementOrDefault(design.recipesList, id);
  if (!recipe) {
    Log::Error("No recipe found with ID : {}", Red(id));
    return nullptr;
  }
  recipe->step1_Ingredients.clear();
  recipe->step2_Ingredients.clear();
  project.MarkChanged(*recipe);
  return recipe;
}

// False, with the tool left as it was, when the id names none.
bool SetFinishingTool(RecipeData& recipe, int id, const LevelDesignData& design) {
  if (id != -1 && !InRange(design.toolsList, id)) return false;
  recipe.toolOutput = ElementOrDefault(design.toolsList, id);
  return true;
}

// False when there is no step of that name.
bool AddToStep(RecipeData& recipe, std::string_view step, IngredientData& ingredient) {
  if (step != "Pt. 1" && step != "Pt. 2") return false;
  (step == "Pt. 1" ? recipe.step1_Ingredients : recipe.step2_Ingredients).push_back(&ingredient);
  return true;
}

// After an unknown ingredient the rest of the step is only checked.
void LoadStep(RecipeData& recipe, const Block& step, const LevelDesignData& design) {
  const std::string name = step.ParseString("Step block");
  bool valid = true;
  for (const Row& row : step) {
    const int id = row.ParseInt("Ingredient ID");
    if (id == -1) continue;
    IngredientData* ingredient = ElementOrDefault(design.ingredientsList, id);
    if (!ingredient) {
      Log::Error("No ingredient found with ID : {}", Red(id));
      valid = false;
    } else if (valid && !AddToStep(recipe, name, *ingredient)) {
      Log::Error("Step name incorrect on spreadsheet : {}", Red(name));
    }
  }
}

}  // namespace

void SpreadsheetSyncing::ParseRecipesListCsv(Project& project) {
  AssetMatcher recipes(project, kRecipes, _levelDesignData->recipesList);
  recipes.ReadCsv(Open(project, _recipesListCsv, RecipeColumns()), FillRecipe);
}

void LevelDesignLoader::LoadRecipes(const Sheet& sheet) {
  AssetMatcher(project_, kRecipes, design_.recipesList).ReadWorksheet(sheet, FillRecipe);
}

// A row belongs to the last "RecipeID" above it, and to the last step named, even by the recipe before.
void SpreadsheetSyncing::ParseRecipeIngredients(Project& project) {
  const LevelDesignData& design = *_levelDesignData;
  if (design.recipesList.empty()) return project.Fail(Format("{}: no row names a recipe", _recipesListCsv));

  RecipeData* recipe = design.recipesList.front();
  std::string step;
  CsvTable row = Open(project, _recipesListCsv, RecipeColumns());
  while (row.Next() && !IsBreakLine(row.ParseString("Recipe Name"))) {
    const bool startsRecipe = row.ParseInt("RecipeID") != -1;
    const bool hasAmount = row.ParseInt("Ingredient Amount") >= 0;
    if (startsRecipe) recipe = StartRecipe(project, row, design);
    if (!recipe || !(startsRecipe || hasAmount)) continue;

    if (startsRecipe) SetFinishingTool(*recipe, row.ParseInt("tool ID"), design);
    if (!row.IsEmpty("Step block")) step = row.ParseString("Step block");
    IngredientData* ingredient = ElementOrDefault(design.ingredientsList, row.ParseInt("Ingredient ID"));
    if (ingredient && hasAmount) AddToStep(*recipe, step, *ingredient);
  }
}

void LevelDesignLoader::LoadRecipeIngredients(const Sheet& sheet) {
  for (const Block& block : sheet.GetBlocks("Recipe Name")) {
    if (IsBreakLine(block.ParseString("Recipe Name"))) return kRecipes.LogBreakLine();
    RecipeData* recipe = StartRecipe(project_, block, design_);
    if (!recipe) continue;
    for (const Block& step : block.GetBlocks("Step block")) LoadStep(*recipe, step, design_);
    const int tool = block.ParseInt("tool ID");
    if (!SetFinishingTool(*recipe, tool, design_)) Log::Error("No tool found with ID : {}", Red(tool));
  }
}

}  // namespace potluck::import_tool
