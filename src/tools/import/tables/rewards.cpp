// The tables of the two reward chests and of the login calendar.
#include "tools/import/sheet.h"
#include "tools/import/spreadsheet_syncing.h"

namespace potluck::import_tool {
namespace {

using LoginWeek = LoginRewardEconomyData::LoginRewardWeek;
using LoginDay = LoginRewardEconomyData::LoginRewardInfo;

// Shared by both chests' parsers, because they open the same CSV.
Columns ChestColumns() {
  return Columns()
      .Add(Kind::Text, {"Item", "Item_ID", "Category"})
      .Add(Kind::StrictBoolean, {"Active"})
      .Add(Kind::StrictWhole, {"Item_Amount"})
      .Add(Kind::StrictDecimal, {"Spawn_Rate", "Daily_Time"});
}

// The number for blank cells serves the amount, the spawn rate and the cooldown alike. From a
// worksheet a blank Daily_Time becomes -1.0, from a CSV 0.0, so code that uses a prize has to cope
// with both.
void AddPrize(CatEconomyData& chest, const Cells& row, int emptyNumber) {
  if (!row.ParseBool("Active")) return;
  chest.informations.push_back({.item = row.ParseString("Item_ID"),
                                .amount = row.ParseInt("Item_Amount", emptyNumber),
                                .category = row.ParseString("Category"),
                                .spawnRate = row.ParseFloat("Spawn_Rate", static_cast<float>(emptyNumber)),
                                .cooldown = row.ParseFloat("Daily_Time", static_cast<float>(emptyNumber))});
}

// Reading moves the table forward to its end, so it is taken by value and each chest opens its
// own.
CatEconomyData ReadChest(CsvTable row) {
  CatEconomyData chest;
  while (row.Next()) AddPrize(chest, row, /*emptyNumber=*/0);
  return chest;
}

CatEconomyData ReadChest(const Sheet& sheet) {
  CatEconomyData chest;
  for (const Row& row : sheet.MarkedRows()) AddPrize(chest, row, /*emptyNumber=*/-1);
  return chest;
}

// The day's number is not kept: its position in the week's list stands for it.
LoginDay ReadDay(const Cells& row) {
  return {.gems = row.ParseInt("Gems", 0),
          .coins = row.ParseInt("Coins", 0),
          .exclusive = row.ParseBool("Exclusive"),
          .items = {}};
}

void AddItem(LoginDay& day, const Cells& row) {
  // The id decides whether there is an item. An amount without an id is ignored, and an id without
  // an amount gives an item with amount 0.
  if (!row.IsEmpty("Item_ID")) day.items.push_back({row.ParseString("Item_ID"), row.ParseInt("Item_Amount", 0)});
}

}  // namespace

// One CSV sheet fills both chests.
void SpreadsheetSyncing::ParseDailyCatEconomyDataCsv(Project& project) {
  _dailyCatEconomyData = ReadChest(Open(project, _dailyLoginCatCsv, ChestColumns()));
}

void SpreadsheetSyncing::ParseAdCatEconomyDataCsv(Project& project) {
  _adCatEconomyData = ReadChest(Open(project, _dailyLoginCatCsv, ChestColumns()));
}

void GameEconomyDataHolder::LoadDailyCat(const Sheet& sheet) { dailyCatEconomyData = ReadChest(sheet); }
void GameEconomyDataHolder::LoadAdCat(const Sheet& sheet) { adCatEconomyData = ReadChest(sheet); }

void SpreadsheetSyncing::ParseLoginRewardEconomyDataCsv(Project& project) {
  const Columns columns = Columns()
                              .Add(Kind::Text, {"Week", "Item", "Item_ID"})
                              .Add(Kind::StrictWhole, {"Version", "Days", "Gems", "Coins", "Item_Amount"})
                              .Add(Kind::StrictBoolean, {"Active", "Exclusive"});
  _loginRewardEconomyData = {};
  Current<LoginWeek> week;
  Current<LoginDay> day;
  for (CsvTable row = Open(project, _loginRewardsCsv, columns); row.Next();) {
    // A row without a version leaves the last one in place, so versions 3 and then 5 further down
    // leave 5.
    if (row.ParseInt("Version") >= 0) _loginRewardEconomyData.version = row.ParseInt("Version");
    // The week comes first, since a day that begins on the same row has to go into the new week.
    if (!row.IsEmpty("Week")) week.Start(_loginRewardEconomyData.weeks);
    // A day begins only at a number above zero. Other rows fall through to AddItem, which is how
    // one day gets several items.
    if (row.ParseInt("Days") > 0) day.Start(week->rewards, ReadDay(row));
    AddItem(*day, row);
  }
}

// Here each marked row sets the version, even to none.
void GameEconomyDataHolder::LoadLoginReward(const Sheet& sheet) {
  loginRewardEconomy = {};
  // Weeks are looked for within each stretch of rows, but all of them go into the one list, so
  // several stretches add up while only the version is overwritten.
  for (const Block& stretch : sheet.GetBlocks(Sheet::kMarkColumn)) {
    loginRewardEconomy.version = stretch.ParseInt("Version");
    for (const Block& weekBlock : stretch.GetBlocks("Week")) {
      LoginWeek& week = loginRewardEconomy.weeks.emplace_back();
      // Unlike in the CSV reader, the number in the cell is not tested: each block of this column
      // adds a day.
      for (const Block& dayBlock : weekBlock.GetBlocks("Days")) {
        LoginDay& day = week.rewards.emplace_back(ReadDay(dayBlock));
        for (const Row& row : dayBlock) AddItem(day, row);
      }
    }
  }
}

}  // namespace potluck::import_tool
