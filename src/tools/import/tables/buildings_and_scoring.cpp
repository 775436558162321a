/*
 * Fills two separate parts of the design data: the building list, taken from assets, and seven
 * score settings, read from a sheet. The CSV and worksheet routes share one column table and one
 * reader, and differ in the row they pick.
 */
#include <algorithm>

#include "foundation/data/building_data.h"
#include "foundation/data/level_design_data.h"
#include "tools/import/level_design_loader.h"
#include "tools/import/project.h"
#include "tools/import/sheet.h"
#include "tools/import/spreadsheet_syncing.h"

namespace potluck::import_tool {
namespace {

// Ties a heading to the float it fills. The pointer to member lets one loop write to whichever
// design data it is given.
struct ScoreColumn {
  const char* name;
  float LevelDesignData::* field;
};
// Declaring the columns, testing for an empty row and reading all loop over this table, so a new
// setting needs just a line here. The names must match the headings, odd spelling included.
constexpr ScoreColumn kScoreColumns[] = {
    {"Score Base", &LevelDesignData::recipeScore_ScoreBase},
    {"2-Step Base", &LevelDesignData::recipeScore_2StepBase},
    {"Action Base", &LevelDesignData::recipeScore_ActionBase},
    {"Score Multiplyer", &LevelDesignData::recipeScore_ScoreMultiplyer},
    {"star3RatioRecipe", &LevelDesignData::star3RatioRecipe},
    {"star2RatioRecipe", &LevelDesignData::star2RatioRecipe},
};

// Writes all seven fields, even from a row that fills a few of them.
void ReadScoring(LevelDesignData& design, const Cells& row) {
  for (const auto& [name, field] : kScoreColumns) design.*field = row.ParseFloat(name);
}

}  // namespace

void SpreadsheetSyncing::LoadBuilding(Project& project) {
  LevelDesignLoader(project, *_levelDesignData).LoadBuilding();
}

// Buildings have no table: they stand in the order of their file names.
void LevelDesignLoader::LoadBuilding() { design_.buildingList = project_.LoadAll<BuildingData>("BuildingData"); }

// The last row with any value counts.
void SpreadsheetSyncing::ParseScoreBalancingCsv(Project& project) {
  Columns columns = Columns().Add(Kind::Text, {"Time Base", "Steps Time Multiplyer", "Ingredient Base"});
  for (const ScoreColumn& column : kScoreColumns) columns.Add(Kind::Decimal, {column.name});

  CsvTable row = Open(project, _scoreBalancingCsv, columns);
  // Holds the table by reference, so it tests whichever row Next() has reached.
  const auto isEmpty = [&](const ScoreColumn& column) { return row.IsEmpty(column.name); };
  while (row.Next()) {
    if (!std::ranges::all_of(kScoreColumns, isEmpty)) ReadScoring(*_levelDesignData, row);
  }
}

// The first row with a "Time Base" counts.
void LevelDesignLoader::LoadScoringSystem(const Sheet& sheet) {
  const std::vector<Block> blocks = sheet.GetBlocks("Time Base");
  if (blocks.empty()) return sheet.Fail("no row has a value in the column \"Time Base\"");
  ReadScoring(design_, blocks.front());
}

}  // namespace potluck::import_tool
