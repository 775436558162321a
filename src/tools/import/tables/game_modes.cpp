// The game modes table: what opens each level, the weights of its missions, and a row of rewards for each star.
#include <algorithm>

#include "tools/import/sheet.h"
#include "tools/import/spreadsheet_syncing.h"

namespace potluck::import_tool {
namespace {

// Bounds both the declared columns and the loop in ReadLevel: "Mission_Tier_1" to
// "Mission_Tier_9".
constexpr int kMissionTiers = 9;
// Sizes the party list and ends the loop in AddRewards. Raising it also calls for new names in
// kModes, which declares the columns that loop reads.
constexpr int kLargestParty = 6;
// The prefixes of the reward columns. AddRewards names the same modes itself, so a new one has to
// be added in both places.
constexpr const char* kModes[] = {"Solo", "Online", "Party2", "Party3", "Party4", "Party5", "Party6"};

Columns GameModeColumns() {
  Columns columns;
  columns.Add(Kind::Text, {"Theme_ID", "Theme_Name", "Menu_ID", "Level_id", "Unlock_Cost_Levels", "Unlock_Tool_ID"})
      .Add(Kind::StrictBoolean, {"Theme_Active", "Active"})
      .Add(Kind::StrictWhole, {"Unlock_Cost_Token", "Unlock_Cost_Gem", "Unlock_Cost_ReputationLevel",
                               "Unlock_Cost_Star", "Unlock_Tool_Level"})
      .Add(Kind::StrictDecimal, {"Unlock_Cost_IAP"})
      .AddNumbered(Kind::RoundedUp, "Mission_Tier_", 1, kMissionTiers);
  // Seven columns for each mode: "Party2" gives "Party2_Reward_Item", "Party2_Reward_Stars" and so
  // on, 49 in all.
  for (const char* mode : kModes) {
    const std::string reward = Format("{}_Reward_", mode);
    columns.Add(Kind::Text, {reward + "Item", reward + "Item_Code"})
        .Add(Kind::RoundedUp,
             {reward + "Stars", reward + "Soft", reward + "Hard", reward + "Exp", reward + "Item_Quantity"});
  }
  return columns;
}

// A break line is text in the theme column that must not become a theme of its own.
bool StartsTheme(const Cells& row) { return !row.IsEmpty("Theme_ID") && !IsBreakLine(row.ParseString("Theme_ID")); }

ThemeEconomy ReadTheme(const Cells& row) { return {row.ParseString("Theme_ID"), row.ParseBool("Theme_Active"), {}}; }

MenuEconomy ReadMenu(const Cells& row) { return {row.ParseString("Menu_ID"), row.ParseBool("Active"), {}}; }

// Reads what stands in the level's first row. The rewards are left to AddRewards, which also takes
// the rows below.
LevelEconomy ReadLevel(const Cells& row) {
  LevelEconomy level;
  level.levelID = row.ParseString("Level_id");
  level.unlockCost.tokens = row.ParseInt("Unlock_Cost_Token");
  level.unlockCost.gems = row.ParseInt("Unlock_Cost_Gem");
  level.unlockCost.iapProduct.iapPrice = row.ParseFloat("Unlock_Cost_IAP");
  level.reputationLv = row.ParseInt("Unlock_Cost_ReputationLevel");
  level.conditionLevel = row.ParseString("Unlock_Cost_Levels");
  level.conditionLevelStars = row.ParseInt("Unlock_Cost_Star");
  level.conditionToolID = row.ParseString("Unlock_Tool_ID");
  level.conditionToolLevel = row.ParseInt("Unlock_Tool_Level");
  for (int tier = 1; tier <= kMissionTiers; ++tier)
    level.tiers.push_back(row.ParseInt(Format("Mission_Tier_{}", tier)));
  // AddRewards indexes this list by players - 1 without growing it, so it needs its full size now.
  // Index 0 stays without rewards, as parties begin at two players.
  level.partyRewardData.resize(kLargestParty);
  return level;
}

// The number of stars only says that there is a reward: its position in the list is what counts.
bool HasReward(const Cells& row, std::string_view mode) { return row.ParseInt(Format("{}_Reward_Stars", mode)) != -1; }

void AddReward(LevelEconomy::LevelRewardsEconomy& rewards, const Cells& row, std::string_view mode) {
  // Here -1 means no reward, while 0 still counts as one. A skipped row leaves no gap: if a
  // level's first and third rows have a Solo reward, they take positions 0 and 1.
  if (!HasReward(row, mode)) return;
  const std::string reward = Format("{}_Reward_", mode);
  rewards.starsRewards.push_back(
      {.softCurrency = row.ParseInt(reward + "Soft"),
       .hardCurrency = row.ParseInt(reward + "Hard"),
       .experience = row.ParseInt(reward + "Exp"),
       .itemReward = {row.ParseString(reward + "Item_Code"), row.ParseInt(reward + "Item_Quantity")}});
}

// Called once for each row of a level, so three rows with Online rewards give three entries in its
// online list.
void AddRewards(LevelEconomy& level, const Cells& row) {
  AddReward(level.soloRewardData, row, "Solo");
  AddReward(level.onlineRewardData, row, "Online");
  for (int players = 2; players <= kLargestParty; ++players) {
    // Two players use index 1 and six use index 5, the last that ReadLevel made.
    AddReward(level.partyRewardData[players - 1], row, Format("Party{}", players));
  }
}

}  // namespace

void SpreadsheetSyncing::ParseLevelEconomyDataCsv(Project& project) {
  _levelEconomyData = {};
  Current<ThemeEconomy> theme;
  Current<MenuEconomy> menu;
  Current<LevelEconomy> level;
  for (CsvTable row = Open(project, _gameModesCsv, GameModeColumns()); row.Next();) {
    // Theme, menu and level are tested from the outside in, since one row may begin all three and
    // each goes into the one just begun.
    if (StartsTheme(row)) theme.Start(_levelEconomyData.themes, ReadTheme(row));
    if (!row.IsEmpty("Menu_ID")) menu.Start(theme->menus, ReadMenu(row));
    if (!row.IsEmpty("Level_id")) level.Start(menu->levels, ReadLevel(row));
    // Comes after the level test, so the row that begins a level also gives its first reward.
    if (level.isStarted()) {
      AddRewards(*level, row);
    } else if (std::ranges::any_of(kModes, [&](const char* mode) { return HasReward(row, mode); })) {
      // Rows without rewards pass quietly before the first level, but a reward there has no level
      // to go to.
      row.Fail("Level_id", "the row has a reward, but no level has begun");
    }
  }
}

void GameEconomyDataHolder::LoadGameModes(const Sheet& sheet) {
  levelEconomyData = {};
  for (const Block& themeBlock : sheet.MarkedBlocks("Theme_ID")) {
    // Skips the whole block, with the menus and levels under the break line.
    if (!StartsTheme(themeBlock)) continue;
    ThemeEconomy& theme = levelEconomyData.themes.emplace_back(ReadTheme(themeBlock));
    for (const Block& menuBlock : themeBlock.GetBlocks("Menu_ID")) {
      MenuEconomy& menu = theme.menus.emplace_back(ReadMenu(menuBlock));
      for (const Block& levelBlock : menuBlock.GetBlocks("Level_id")) {
        LevelEconomy& level = menu.levels.emplace_back(ReadLevel(levelBlock));
        // The block includes the row that began the level, so its rewards are read here too.
        for (const Row& row : levelBlock) AddRewards(level, row);
      }
    }
  }
}

}  // namespace potluck::import_tool
