// The tables of experience levels and of tool upgrades.
#include "tools/import/sheet.h"
#include "tools/import/spreadsheet_syncing.h"

namespace potluck::import_tool {
namespace {

using ToolUpgradeInfo = ToolUpgradeEconomyData::ToolUpgradeInfo;

// A blank row, such as one that only holds a marker, would otherwise become a top level that needs no experience.
void AddExpLevel(ExpLevelEconomyData& table, const Cells& row) {
  // One filled cell among these four is enough to keep the row: with only a Slot_Reward of 2 it
  // still becomes a level.
  if (row.IsEmpty("Rank_Rank") && row.IsEmpty("Exp_Total") && row.IsEmpty("Slot_Reward") &&
      row.IsEmpty("Slot_Ad_Reward")) {
    return;
  }
  table.levelDatas.push_back({.rank = row.ParseInt("Rank_Rank"),
                              .expRequired = row.ParseInt("Exp_Total"),
                              .slotUnlock = row.ParseInt("Slot_Reward"),
                              .adSlotUnlock = row.ParseBool("Slot_Ad_Reward")});
}

// The level's number only says that there is a price: its position in the list is what counts.
void AddUpgradePrice(ToolUpgradeInfo& tool, const Cells& row) {
  // Two rows with the levels 3 and 7 therefore give prices at positions 0 and 1, and reordering
  // the rows reorders the prices.
  if (row.ParseInt("Level") < 0) return;
  CostReward& price = tool.levels.emplace_back();
  price.tokens = row.ParseInt("Soft_Currency_Amount");
  price.gems = row.ParseInt("Hard_Currency_Amount");
  price.itemID = row.ParseString("Component_ID");
  price.itemAmount = row.ParseInt("Component_Amount");
  price.item2ID = row.ParseString("Item2_ID");
  price.item2Amount = row.ParseInt("Item2_Amount");
}

// The list of prices starts empty; AddUpgradePrice fills it from the rows of the tool.
ToolUpgradeInfo ReadTool(const Cells& row) { return {row.ParseString("Tool_ID"), {}}; }

}  // namespace

void SpreadsheetSyncing::ParseExpLevelEconomyDataCsv(Project& project) {
  const Columns columns = Columns()
                              .Add(Kind::StrictWhole, {"Rank_Rank", "Exp_Total", "Slot_Reward"})
                              .Add(Kind::StrictBoolean, {"Slot_Ad_Reward"});
  _expLevelEconomyData = {};
  // Each kept row becomes a level in the order of the sheet; nothing is sorted by rank or
  // experience.
  for (CsvTable row = Open(project, _expLevelsCsv, columns); row.Next();) AddExpLevel(_expLevelEconomyData, row);
}

void GameEconomyDataHolder::LoadExpLevel(const Sheet& sheet) {
  expLevelEconomyData = {};
  // Only the marked rows are offered here, whereas the CSV reader offers every row. AddExpLevel
  // drops the blank ones for both.
  for (const Row& row : sheet.MarkedRows()) AddExpLevel(expLevelEconomyData, row);
}

void SpreadsheetSyncing::ParseToolUpgradeEconomyDataCsv(Project& project) {
  const Columns columns = Columns()
                              .Add(Kind::Text, {"Tool_ID", "Tool_Name", "Component_ID", "Item2_ID"})
                              .Add(Kind::StrictWhole, {"Level", "Component_Amount", "Item2_Amount"})
                              .Add(Kind::StrictDecimal, {"Soft_Currency_Amount", "Hard_Currency_Amount"});
  _toolUpgradeEconomyData = {};
  Current<ToolUpgradeInfo> tool;
  for (CsvTable row = Open(project, _toolUpgradeCsv, columns); row.Next();) {
    // The tool changes before the price is added, so a price on the row that names a tool goes to
    // that tool. The rows below it with a blank Tool_ID add to the same one.
    if (!row.IsEmpty("Tool_ID")) tool.Start(_toolUpgradeEconomyData.info, ReadTool(row));
    AddUpgradePrice(*tool, row);
  }
}

void GameEconomyDataHolder::LoadToolUpgrade(const Sheet& sheet) {
  toolUpgradeEconomyData = {};
  for (const Block& toolBlock : sheet.MarkedBlocks("Tool_ID")) {
    // The tool is added before its prices are known, so one without a priced row stays in the
    // table with an empty list.
    ToolUpgradeInfo& tool = toolUpgradeEconomyData.info.emplace_back(ReadTool(toolBlock));
    for (const Row& row : toolBlock) AddUpgradePrice(tool, row);
  }
}

}  // namespace potluck::import_tool
