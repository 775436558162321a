/*
 * Runs the whole CSV import as a fixed list of steps and then exports every economy table as JSON.
 * SyncAll makes sure that the design data is set, marks it as changed and calls the steps in
 * order, stopping at the first failure. The steps share state through this object's economy
 * records and the design data it points to. Open gives a step its table, and ExportAllToJson
 * writes one record to a fixed path.
 */
#include "tools/import/spreadsheet_syncing.h"

#include "engine/core/log.h"
#include "foundation/data/level_design_data.h"
#include "tools/import/project.h"

namespace potluck::import_tool {
namespace {

// These paths are relative to the project's root, and belong to this route alone as constants; the
// worksheet route takes its paths from fields of GameEconomyDataHolder.
constexpr std::string_view LEVEL_ECONOMY_DATA_FILE_PATH = "Assets/_Data_JSON/gameModes_Json.txt";
constexpr std::string_view EXP_LEVEL_ECONOMY_DATA_FILE_PATH = "Assets/_Data_JSON/expLevels_Json.txt";
constexpr std::string_view TOOL_UPGRADE_ECONOMY_DATA_FILE_PATH = "Assets/_Data_JSON/toolUpgrades_Json.txt";
constexpr std::string_view AVATAR_COSMETIC_ECONOMY_DATA_FILE_PATH = "Assets/_Data_JSON/avatarCosmetics_Json.txt";
constexpr std::string_view KITCHEN_COSMETIC_ECONOMY_DATA_FILE_PATH = "Assets/_Data_JSON/ketchenCosmetics_Json.txt";
constexpr std::string_view MISSION_ECONOMY_DATA_FILE_PATH = "Assets/_Data_JSON/missions_Json.txt";
constexpr std::string_view SHOP_ECONOMY_DATA_FILE_PATH = "Assets/_Data_JSON/shops_Json.txt";
constexpr std::string_view MARKET_BOARD_ECONOMY_DATA_FILE_PATH = "Assets/_Data_JSON/marketBoards_Json.txt";
constexpr std::string_view TASKS_ECONOMY_DATA_FILE_PATH = "Assets/_Data_JSON/tasks_Json.txt";
constexpr std::string_view DAILY_CAT_ECONOMY_DATA_FILE_PATH = "Assets/_Data_Json/dailyCat_Json.txt";
constexpr std::string_view AD_CAT_ECONOMY_DATA_FILE_PATH = "Assets/_Data_Json/adCat_Json.txt";
constexpr std::string_view LOGIN_REWARD_ECONOMY_DATA_FILE_PATH = "Assets/_Data_Json/login_reward_Json.txt";

}  // namespace

REGISTER_ASSET(SpreadsheetSyncing);

// Nothing is on disk when this returns: the changed design data and the exported texts wait for
// the project's Commit.
void SpreadsheetSyncing::SyncAll(Project& project) {
  // The steps are member pointers with one signature, so a new step needs a method and a line in
  // the list. Its place in the list decides which data it finds ready.
  struct Step {
    std::string_view announcement;
    void (SpreadsheetSyncing::*run)(Project&);
  };
  // Each finds the lists that those before it have rebuilt.
  static constexpr Step kSteps[] = {
      {"ParseToolsListCsv", &SpreadsheetSyncing::ParseToolsListCsv},
      {"ParseIngredientsListCsv", &SpreadsheetSyncing::ParseIngredientsListCsv},
      {"ParseToolInOutput", &SpreadsheetSyncing::ParseToolInOutput},
      {"ParseRecipesListCsv", &SpreadsheetSyncing::ParseRecipesListCsv},
      {"ParseRecipeIngredients", &SpreadsheetSyncing::ParseRecipeIngredients},
      {"ParseLevelDesignCsv", &SpreadsheetSyncing::ParseLevelDesignCsv},
      {"ParseThemeLevels", &SpreadsheetSyncing::ParseThemeLevels},
      {"", &SpreadsheetSyncing::LoadBuilding},
      {"ParseScoreBalancingCsv", &SpreadsheetSyncing::ParseScoreBalancingCsv},
      {"ParseLevelEconomyDataCsv", &SpreadsheetSyncing::ParseLevelEconomyDataCsv},
      {"ParseExpLevelEconomyDataCsv", &SpreadsheetSyncing::ParseExpLevelEconomyDataCsv},
      {"ParseToolUpgradeEconomyDataCsv", &SpreadsheetSyncing::ParseToolUpgradeEconomyDataCsv},
      {"ParseAvatarCosmeticEconomyDataCsv", &SpreadsheetSyncing::ParseAvatarCosmeticEconomyDataCsv},
      {"ParseKitchenCosmeticEconomyDataCsv", &SpreadsheetSyncing::ParseKitchenCosmeticEconomyDataCsv},
      {"ParseMissionEconomyDataCsv", &SpreadsheetSyncing::ParseMissionEconomyDataCsv},
      {"ParseShopEconomyDataCsv", &SpreadsheetSyncing::ParseShopEconomyDataCsv},
      {"ParseMarketBoardEconomyDataCsv", &SpreadsheetSyncing::ParseMarketBoardEconomyDataCsv},
      {"ParseTasksEconomyDataCsv", &SpreadsheetSyncing::ParseTasksEconomyDataCsv},
      {"ParseDailyCatEconomyDataCsv", &SpreadsheetSyncing::ParseDailyCatEconomyDataCsv},
      {"ParseAdCatEconomyDataCsv", &SpreadsheetSyncing::ParseAdCatEconomyDataCsv},
      {"ParseLoginRewardEconomyDataCsv", &SpreadsheetSyncing::ParseLoginRewardEconomyDataCsv},
  };

  // Must come first, because the next line dereferences the pointer. RequireDesign has already
  // recorded the error when it returns null.
  if (!RequireDesign(project)) return;
  project.MarkChanged(*_levelDesignData);
  for (const Step& step : kSteps) {
    // LoadBuilding has an empty announcement and therefore runs without a log line.
    if (!step.announcement.empty()) Log::Info("<color=green>{}</color>", step.announcement);
    (this->*step.run)(project);
    // Later steps would work on lists that are incomplete, so the first failure ends the sync
    // before any JSON is queued.
    if (project.failed()) return;
  }
  // Starts only after all steps have succeeded. The cast relies on the enum running from 0 to
  // kTableCount - 1, here 0 to 11.
  for (int table = 0; table < GameEconomyDataHolder::kTableCount; ++table) {
    ExportAllToJson(project, static_cast<GameEconomyDataHolder::ExportJsonOf>(table));
  }
}

// Shared by SyncAll and the worksheet operations, so a missing reference gives the same error on
// both routes. The result is null in that case, and callers must test it.
LevelDesignData* SpreadsheetSyncing::RequireDesign(Project& project) const {
  if (!_levelDesignData) project.Fail(Format("{}: _levelDesignData is not set", assetPath()));
  return _levelDesignData;
}

// The csv argument is the path of the sheet, not its contents. The table gets this asset's
// verbosity setting and keeps a reference to the project, so it must not outlive the run.
CsvTable SpreadsheetSyncing::Open(Project& project, const std::string& csv, Columns columns) const {
  // Failing does not stop the function: a table is still returned, and the caller's loop ends
  // because Next is false once the run has failed. The message names this asset, where the path
  // has to be filled in.
  if (csv.empty()) project.Fail(Format("{}: the path of this step's sheet is not set", assetPath()));
  return {project, csv, std::move(columns), _isVerboseLogging};
}

// The counterpart of GameEconomyDataHolder::SetPathAndJson for the records kept here. It uses the
// same ExportTable, so a record with equal contents gives equal text on either route.
void SpreadsheetSyncing::ExportAllToJson(Project& project, GameEconomyDataHolder::ExportJsonOf table) const {
  const auto write = [&](std::string_view path, const auto& record) { ExportTable(project, path, ToJson(record)); };
  // There is no error after the switch as there is in the holder; SyncAll, which counts up to
  // kTableCount, passes only values that have a case.
  switch (table) {
    using enum GameEconomyDataHolder::ExportJsonOf;
    case GameMode: return write(LEVEL_ECONOMY_DATA_FILE_PATH, _levelEconomyData);
    case ExpLevel: return write(EXP_LEVEL_ECONOMY_DATA_FILE_PATH, _expLevelEconomyData);
    case ToolUpgrade: return write(TOOL_UPGRADE_ECONOMY_DATA_FILE_PATH, _toolUpgradeEconomyData);
    case AvatarCosmetic: return write(AVATAR_COSMETIC_ECONOMY_DATA_FILE_PATH, _avatarCosmeticEconomyData);
    case KitchenCosmetics: return write(KITCHEN_COSMETIC_ECONOMY_DATA_FILE_PATH, _kitchenCosmeticEconomyData);
    case Mission: return write(MISSION_ECONOMY_DATA_FILE_PATH, _missionEconomyData);
    case Shop: return write(SHOP_ECONOMY_DATA_FILE_PATH, _shopEconomyData);
    case MarketBoard: return write(MARKET_BOARD_ECONOMY_DATA_FILE_PATH, _marketBoardEconomyData);
    case Tasks: return write(TASKS_ECONOMY_DATA_FILE_PATH, _tasksEconomyData);
    case DailyCat: return write(DAILY_CAT_ECONOMY_DATA_FILE_PATH, _dailyCatEconomyData);
    case AdCat: return write(AD_CAT_ECONOMY_DATA_FILE_PATH, _adCatEconomyData);
    case LoginReward: return write(LOGIN_REWARD_ECONOMY_DATA_FILE_PATH, _loginRewardEconomyData);
  }
}

}  // namespace potluck::import_tool
