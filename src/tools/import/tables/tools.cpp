/*
 * Fills the level design's list of tools from a CSV or from a worksheet. Both entry points hand
 * the same kTools description and the same FillTool to an AssetMatcher, so a cell means the same
 * from either source. ToolColumns is used for the CSV alone, and its numbered names have to agree
 * with those that FillTool builds.
 */
#include "foundation/data/level_design_data.h"
#include "foundation/data/tool_data.h"
#include "tools/import/asset_matcher.h"
#include "tools/import/level_design_loader.h"
#include "tools/import/spreadsheet_syncing.h"

namespace potluck::import_tool {
namespace {

constexpr AssetTable kTools{.folder = "ToolsData",
                            .keyColumn = "Tool",
                            .idColumn = "ID",
                            .title = "Tool",
                            .noun = "Tool",
                            .idAdvice = "Check spreadsheet"};

Columns ToolColumns() {
  // The last level counts from zero, to match the loop in FillTool.
  constexpr int kLast = ToolData::kConfigCount - 1;
  return Columns()
      .Add(Kind::Text, {"Tool", "ID", "UniqueID", "Upgradable"})
      .Add(Kind::Decimal, {"Base Rate"})
      .AddNumbered(Kind::Decimal, "Rate increase % lv ", 0, kLast)
      .AddNumbered(Kind::Decimal, "StagesCount Lv ", 0, kLast)
      .AddNumbered(Kind::Decimal, "Overcooked Lv ", 0, kLast);
}

void FillTool(ToolData& tool, const Cells& row) {
  tool.uniqueID = row.ParseString("UniqueID");
  tool.BaseRate = row.ParseFloat("Base Rate");
  // Only the exact "YES" makes a tool upgradable.
  tool.upgradable = row.ParseString("Upgradable") == "YES";
  for (int level = 0; level < ToolData::kConfigCount; ++level) {
    UpgradeConfig& config = tool.upgradeConfig[level];
    config.level = level;
    // The names differ in case, "lv" here and "Lv" in the two below, and have to match ToolColumns
    // exactly.
    config.increasePercentage = row.ParseFloat(Format("Rate increase % lv {}", level));
    config.overcookPercentage = row.ParseFloat(Format("Overcooked Lv {}", level));
    config.stagesCount = row.ParseFloat(Format("StagesCount Lv {}", level));
  }
}

}  // namespace

void SpreadsheetSyncing::ParseToolsListCsv(Project& project) {
  AssetMatcher tools(project, kTools, _levelDesignData->toolsList);
  tools.ReadCsv(Open(project, _toolsListCsv, ToolColumns()), FillTool);
}

void LevelDesignLoader::LoadTools(const Sheet& sheet) {
  AssetMatcher(project_, kTools, design_.toolsList).ReadWorksheet(sheet, FillTool);
}

}  // namespace potluck::import_tool
