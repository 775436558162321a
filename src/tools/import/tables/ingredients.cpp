// The ingredients table is read twice: for the list, and then for what each tool turns each ingredient into.
#include "foundation/data/ingredient_data.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/tool_data.h"
#include "tools/import/asset_matcher.h"
#include "tools/import/level_design_loader.h"
#include "tools/import/spreadsheet_syncing.h"

namespace potluck::import_tool {
namespace {

constexpr AssetTable kIngredients{.folder = "IngredientsData",
                                  .keyColumn = "Ingredient",
                                  .idColumn = "Ingredient ID",
                                  .title = "Ingredient",
                                  .noun = "ingredient",
                                  .idAdvice = "Check Spreadsheet"};
constexpr std::string_view kInedible = "Inedible";
// The CSV route declares tool columns "0" to "8", and ReadPairs is told to go no further. The
// worksheet route passes the length of the tools list instead.
constexpr int kCsvToolColumns = 9;

Columns IngredientColumns() {
  return Columns()
      .Add(Kind::Text, {"Ingredient", "Indestructable", "IsSpecial"})
      .Add(Kind::Decimal, {"TransformRequirement"})
      .Add(Kind::Whole, {"Ingredient ID", "VolatileOutputID"})
      .AddNumbered(Kind::Whole, "", 0, kCsvToolColumns - 1);
}

// Case does not matter: "yes" and "Yes" both count, while "Y" or "TRUE" does not.
bool IsSpecial(const Cells& row) { return ToUpper(row.ParseString("IsSpecial")) == "YES"; }

// Trimmed, so that an id cell holding just spaces counts as empty in ReadPairs.
std::string IdKey(const Cells& row) { return std::string(Trim(row.ParseString("Ingredient ID"))); }

// AddPair appends, so without this a second run would double the pairs. Every ingredient and tool
// in the lists is marked, even one that gets no new pair, because clearing has already altered it.
void ClearPairs(Project& project, LevelDesignData& design) {
  for (IngredientData* ingredient : design.ingredientsList) {
    ingredient->outputPairs.clear();
    ingredient->inputPairs.clear();
    project.MarkChanged(*ingredient);
  }
  for (ToolData* tool : design.toolsList) {
    tool->outputPairs.clear();
    project.MarkChanged(*tool);
  }
}

// Puts the same pair in three lists, so it can be found from what goes in, from what comes out and
// from the tool. It is special when either end is, so isSpecial must already be read for the whole
// list, which is why pairs need a second pass.
void AddPair(IngredientData& input, ToolData& tool, IngredientData& output) {
  const ToolInOutput pair{input.isSpecial || output.isSpecial, &input, &tool, &output};
  input.outputPairs.push_back(pair);
  output.inputPairs.push_back(pair);
  tool.outputPairs.push_back(pair);
}

// The column named by a tool's id holds the id of what that tool makes. Returns the ids that name no ingredient.
std::vector<int> ReadPairs(const Cells& row, LevelDesignData& design, int toolColumns) {
  const std::vector<IngredientData*>& ingredients = design.ingredientsList;
  // The empty id is ruled out first, so that a row without an ingredient is skipped with no
  // lookup.
  IngredientData* input = IdKey(row).empty() ? nullptr : row.EntryOf(ingredients, "Ingredient ID");
  if (!input) return {};

  const std::string indestructable = row.ParseString("Indestructable");
  // Any text marks the ingredient, whatever it says, except the break line marker.
  input->isIndestructable = !indestructable.empty() && indestructable != "BREAK LINE";
  input->volatileOutput =
      row.ParseInt("VolatileOutputID") == -1 ? nullptr : row.EntryOf(ingredients, "VolatileOutputID");

  std::vector<int> unknownIds;
  // A tool's id is its position in the list. The smaller bound keeps the loop within both the
  // columns the caller allows and the tools that exist.
  for (int tool = 0; tool < std::min(toolColumns, Count(design.toolsList)); ++tool) {
    const int output = row.ParseInt(std::to_string(tool));
    // With 40 ingredients, 12 adds a pair, 55 is returned as unknown, and -1 means that the tool
    // makes nothing of this ingredient.
    if (InRange(ingredients, output)) {
      AddPair(*input, *design.toolsList[tool], *ingredients[output]);
    } else if (output != -1) {
      unknownIds.push_back(output);
    }
  }
  return unknownIds;
}

}  // namespace

void SpreadsheetSyncing::ParseIngredientsListCsv(Project& project) {
  LevelDesignData& design = *_levelDesignData;
  // Reset first, so that a sheet without the inedible row leaves null and not the target of an
  // earlier run.
  design.ineditableTarget = nullptr;
  const auto fill = [&](IngredientData& ingredient, const Cells& row) {
    ingredient.transformRequirement = row.ParseFloat("TransformRequirement");
    ingredient.isSpecial = IsSpecial(row);
    if (kIngredients.KeyOf(row) == kInedible) design.ineditableTarget = &ingredient;
  };
  AssetMatcher ingredients(project, kIngredients, design.ingredientsList);
  ingredients.ReadCsv(Open(project, _ingredientsListCsv, IngredientColumns()), fill);
}

// Here the requirement is a whole number, and the inedible one is known by its untrimmed name.
void LevelDesignLoader::LoadIngredients(const Sheet& sheet) {
  design_.ineditableTarget = nullptr;
  const auto fill = [&](IngredientData& ingredient, const Cells& row) {
    ingredient.transformRequirement = static_cast<float>(row.ParseInt("TransformRequirement"));
    ingredient.isSpecial = IsSpecial(row);
    if (row.ParseString("Ingredient") == kInedible) design_.ineditableTarget = &ingredient;
  };
  AssetMatcher(project_, kIngredients, design_.ingredientsList).ReadWorksheet(sheet, fill);
}

void SpreadsheetSyncing::ParseToolInOutput(Project& project) {
  // Clears the whole list before the first row is read: a pair is also stored with its output,
  // which may stand in a later row than its input.
  ClearPairs(project, *_levelDesignData);
  CsvTable row = Open(project, _ingredientsListCsv, IngredientColumns());
  while (row.Next() && !IsBreakLine(IdKey(row))) ReadPairs(row, *_levelDesignData, kCsvToolColumns);
}

void LevelDesignLoader::LoadToolInOutput(const Sheet& sheet) {
  ClearPairs(project_, design_);
  for (const Row& row : sheet) {
    if (IsBreakLine(IdKey(row))) return kIngredients.LogBreakLine();
    // An unknown id is logged and the reading goes on, so one run can show several of them.
    for (int id : ReadPairs(row, design_, Count(design_.toolsList))) {
      Log::Error("No ingredient found with ID : {} List length = {}", Red(id), design_.ingredientsList.size());
    }
  }
}

}  // namespace potluck::import_tool
