/*
 * Declares the asset that holds a record for each economy table, the path each one is written to,
 * and the choice of which to export. A Load method fills a record from a worksheet, and a separate
 * export writes it out as JSON; loading alone exports nothing. A table is spread over the enum,
 * the count, a path, a record, the FIELDS list and the switch in SetPathAndJson, so a new one must
 * be added to each.
 */
#pragma once

#include <string>

#include "foundation/data/economy_tables.h"
#include "foundation/data/worksheet.h"

namespace potluck::import_tool {

class Project;
class Sheet;

// Keeps the economy tables that were loaded from worksheets, one at a time, until they are exported.
// Each loader stands beside its CSV twin, in tables/.
class GameEconomyDataHolder : public Worksheet {
 public:
  // The order matters beyond this class: kTableNames in operations.cpp lists the names in the same
  // order, and a name's index is cast to this enum. Keep the values running from 0 without gaps,
  // because the CSV sync exports by counting through them.
  enum class ExportJsonOf {
    GameMode,
    ExpLevel,
    ToolUpgrade,
    AvatarCosmetic,
    KitchenCosmetics,
    Mission,
    Shop,
    MarketBoard,
    Tasks,
    DailyCat,
    AdCat,
    LoginReward,
  };
  // Must equal the number of enum values. It sizes kTableNames and ends the export loop of the CSV
  // sync, so a count that is too low would leave the last tables out of that export.
  static constexpr int kTableCount = 12;
  // LoadToChange in operations.cpp finds the asset through this member, so the name is part of
  // what that template expects of a type.
  static constexpr std::string_view kAssetPath = "Import/GameEconomyDataHolder";

  // The paths are relative to the project's root, not to its Assets folder, which is why each
  // begins with "Assets/".
  std::string gameModes_JsonFilePath = "Assets/gameModes_Json.txt";
  std::string expLevels_JsonFilePath = "Assets/expLevels_Json.txt";
  std::string toolUpgrades_JsonFilePath = "Assets/toolUpgrades_Json.txt";
  std::string avatarCosmetics_JsonFilePath = "Assets/avatarCosmetics_Json.txt";
  std::string kitchenCosmetics_JsonFilePath = "Assets/ketchenCosmetics_Json.txt";
  std::string missions_JsonFilePath = "Assets/missions_Json.txt";
  std::string shops_JsonFilePath = "Assets/shops_Json.txt";
  std::string marketBoards_JsonFilePath = "Assets/marketBoards_Json.txt";
  std::string tasks_JsonFilePath = "Assets/tasks_Json.txt";
  // This default and the two after it are also the paths that the CSV sync exports to. If both
  // routes export such a table in one run, the later text wins.
  std::string dailyCat_JsonFilePath = "Assets/_Data_Json/dailyCat_Json.txt";
  std::string adCat_JsonFilePath = "Assets/_Data_Json/adCat_Json.txt";
  std::string login_JsonFilePath = "Assets/_Data_Json/login_reward_Json.txt";

  LevelEconomyData levelEconomyData;
  ExpLevelEconomyData expLevelEconomyData;
  ToolUpgradeEconomyData toolUpgradeEconomyData;
  AvatarCosmeticEconomyData avatarCosmeticEconomyData;
  KitchenCosmeticEconomyData kitchenCosmeticEconomyData;
  MissionEconomyData missionEconomyData;
  ShopEconomyData shopEconomyData;
  MarketBoardEconomyData marketBoardEconomyData;
  TasksEconomyData tasksEconomyData;
  DailyCatEconomyData dailyCatEconomyData;
  AdCatEconomyData adCatEconomyData;
  LoginRewardEconomyData loginRewardEconomy;

  // Read by ExportJsonOfSelection only; SetPathAndJson takes its table as a parameter and ignores
  // this field.
  ExportJsonOf exportJsonOf = ExportJsonOf::GameMode;

  FIELDS(gameModes_JsonFilePath, expLevels_JsonFilePath, toolUpgrades_JsonFilePath, avatarCosmetics_JsonFilePath,
         kitchenCosmetics_JsonFilePath, missions_JsonFilePath, shops_JsonFilePath, marketBoards_JsonFilePath,
         tasks_JsonFilePath, dailyCat_JsonFilePath, adCat_JsonFilePath, login_JsonFilePath, levelEconomyData,
         expLevelEconomyData, toolUpgradeEconomyData, avatarCosmeticEconomyData, kitchenCosmeticEconomyData,
         missionEconomyData, shopEconomyData, marketBoardEconomyData, tasksEconomyData, dailyCatEconomyData,
         adCatEconomyData, loginRewardEconomy, exportJsonOf)

  // Each replaces one record.
  void LoadGameModes(const Sheet& sheet);
  void LoadExpLevel(const Sheet& sheet);
  void LoadToolUpgrade(const Sheet& sheet);
  void LoadAvatarCosmetic(const Sheet& sheet);
  void LoadKitchenCosmetic(const Sheet& sheet);
  void LoadMission(const Sheet& sheet);
  void LoadShop(const Sheet& sheet);
  void LoadMarketBoard(const Sheet& sheet);
  void LoadTask(const Sheet& sheet);
  void LoadDailyCat(const Sheet& sheet);
  void LoadAdCat(const Sheet& sheet);
  void LoadLoginReward(const Sheet& sheet);

  void ResetClasses();  // all but the two chests and the login rewards

  // Changes neither a path nor a record: it queues the JSON of the given table for that table's
  // path.
  void SetPathAndJson(Project& project, ExportJsonOf table) const;
  void ExportJsonOfSelection(Project& project) const { SetPathAndJson(project, exportJsonOf); }
};

// A table's file is one line of compact JSON.
void ExportTable(Project& project, std::string_view path, const Json& table);

}  // namespace potluck::import_tool
