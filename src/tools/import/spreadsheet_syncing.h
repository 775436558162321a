/*
 * Declares an asset that holds the sheet paths, the design data to update and one result member
 * for each economy table. The importers for tools, ingredients, recipes, themes, buildings and
 * scoring work on the shared LevelDesignData, while those with EconomyData in their names rebuild
 * the economy members. Order matters for the design data: pairs and levels find tools, ingredients
 * and recipes through the design's lists, so the lists must be filled before the passes that use
 * them.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/data/asset.h"
#include "foundation/data/economy_tables.h"
#include "tools/import/csv_table.h"
#include "tools/import/game_economy_data_holder.h"

namespace potluck {
class LevelDesignData;
}

namespace potluck::import_tool {

class Project;

// The CSV route: reads all sixteen design sheets, updates the design data in place and exports the economy tables.
// Each importer stands beside its worksheet twin, in tables/.
class SpreadsheetSyncing : public Asset {
 public:
  static constexpr std::string_view kAssetPath = "Import/_Spreadsheet Syncing";

  bool _isVerboseLogging = false;  // a line for every row

  // The sheets, by their paths from the project's root.
  std::string _toolsListCsv;
  std::string _ingredientsListCsv;
  std::string _recipesListCsv;
  std::string _levelDesignCsv;
  std::string _scoreBalancingCsv;
  std::string _gameModesCsv;
  std::string _expLevelsCsv;
  std::string _toolUpgradeCsv;
  std::string _avatarCosmeticsCsv;
  std::string _kitchenCosmeticsCsv;
  std::string _missionsCsv;
  std::string _shopCsv;
  std::string _marketBoardContentsCsv;
  std::string _tasksCsv;
  std::string _dailyLoginCatCsv;
  std::string _loginRewardsCsv;

  // Input and output of the design importers at once. They dereference it without a check, so it
  // must be set before they run; RequireDesign is the guard.
  LevelDesignData* _levelDesignData = nullptr;

  FIELDS(_isVerboseLogging, _toolsListCsv, _ingredientsListCsv, _recipesListCsv, _levelDesignCsv, _scoreBalancingCsv,
         _gameModesCsv, _expLevelsCsv, _toolUpgradeCsv, _avatarCosmeticsCsv, _kitchenCosmeticsCsv, _missionsCsv,
         _shopCsv, _marketBoardContentsCsv, _tasksCsv, _dailyLoginCatCsv, _loginRewardsCsv, _levelDesignData)

  // Built anew by every run.
  LevelEconomyData _levelEconomyData;
  ExpLevelEconomyData _expLevelEconomyData;
  ToolUpgradeEconomyData _toolUpgradeEconomyData;
  AvatarCosmeticEconomyData _avatarCosmeticEconomyData;
  KitchenCosmeticEconomyData _kitchenCosmeticEconomyData;
  MissionEconomyData _missionEconomyData;
  ShopEconomyData _shopEconomyData;
  MarketBoardEconomyData _marketBoardEconomyData;
  TasksEconomyData _tasksEconomyData;
  DailyCatEconomyData _dailyCatEconomyData;
  AdCatEconomyData _adCatEconomyData;
  LoginRewardEconomyData _loginRewardEconomyData;

  void SyncAll(Project& project);                          // stops at the first error
  LevelDesignData* RequireDesign(Project& project) const;  // fails the run when it is not set

 private:
  // The caller declares the columns with the kind of value each holds. The table starts before its
  // first row, so Next() must come before a cell is read.
  CsvTable Open(Project& project, const std::string& csv, Columns columns) const;
  void ExportAllToJson(Project& project, GameEconomyDataHolder::ExportJsonOf table) const;

  void ParseToolsListCsv(Project& project);
  void ParseIngredientsListCsv(Project& project);
  // Second pass over the ingredients sheet. It needs the tools and ingredients lists complete,
  // since ids are positions in them.
  void ParseToolInOutput(Project& project);
  void ParseRecipesListCsv(Project& project);
  void ParseRecipeIngredients(Project& project);
  void ParseLevelDesignCsv(Project& project);
  // Second pass over the level design sheet, run after ParseLevelDesignCsv has filled the themes
  // list.
  void ParseThemeLevels(Project& project);
  // Opens no sheet: the buildings come from the project's assets.
  void LoadBuilding(Project& project);
  void ParseScoreBalancingCsv(Project& project);

  void ParseLevelEconomyDataCsv(Project& project);
  void ParseExpLevelEconomyDataCsv(Project& project);
  void ParseToolUpgradeEconomyDataCsv(Project& project);
  void ParseAvatarCosmeticEconomyDataCsv(Project& project);
  void ParseKitchenCosmeticEconomyDataCsv(Project& project);
  void ParseMissionEconomyDataCsv(Project& project);
  void ParseShopEconomyDataCsv(Project& project);
  void ParseMarketBoardEconomyDataCsv(Project& project);
  void ParseTasksEconomyDataCsv(Project& project);
  void ParseDailyCatEconomyDataCsv(Project& project);
  void ParseAdCatEconomyDataCsv(Project& project);
  void ParseLoginRewardEconomyDataCsv(Project& project);
};

}  // namespace potluck::import_tool
