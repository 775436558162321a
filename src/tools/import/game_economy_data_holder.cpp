/*
 * Clears the holder's records and turns a chosen one into JSON text for its configured path.
 * SetPathAndJson picks the path and record that belong to one enum value, and ExportTable hands
 * the text to the project. The text waits there for Commit, so an export followed by a failure
 * leaves the old file as it was.
 */
#include "tools/import/game_economy_data_holder.h"

#include "engine/core/strings.h"
#include "tools/import/project.h"

namespace potluck::import_tool {

REGISTER_ASSET(GameEconomyDataHolder);

// The CSV sync exports through here too, so both routes write the same format. Text queued earlier
// for the same path is replaced.
void ExportTable(Project& project, std::string_view path, const Json& table) {
  project.WriteFile(std::string(path), table.Dump() + '\n');
}

void GameEconomyDataHolder::ResetClasses() {
  levelEconomyData = {};
  expLevelEconomyData = {};
  toolUpgradeEconomyData = {};
  avatarCosmeticEconomyData = {};
  kitchenCosmeticEconomyData = {};
  missionEconomyData = {};
  shopEconomyData = {};
  marketBoardEconomyData = {};
  tasksEconomyData = {};
}

void GameEconomyDataHolder::SetPathAndJson(Project& project, ExportJsonOf table) const {
  // Generic because the records have different types; ToJson is chosen by the type of each.
  const auto write = [&](const std::string& path, const auto& record) { ExportTable(project, path, ToJson(record)); };
  switch (table) {
    using enum ExportJsonOf;
    case GameMode: return write(gameModes_JsonFilePath, levelEconomyData);
    case ExpLevel: return write(expLevels_JsonFilePath, expLevelEconomyData);
    case ToolUpgrade: return write(toolUpgrades_JsonFilePath, toolUpgradeEconomyData);
    case AvatarCosmetic: return write(avatarCosmetics_JsonFilePath, avatarCosmeticEconomyData);
    case KitchenCosmetics: return write(kitchenCosmetics_JsonFilePath, kitchenCosmeticEconomyData);
    case Mission: return write(missions_JsonFilePath, missionEconomyData);
    case Shop: return write(shops_JsonFilePath, shopEconomyData);
    case MarketBoard: return write(marketBoards_JsonFilePath, marketBoardEconomyData);
    case Tasks: return write(tasks_JsonFilePath, tasksEconomyData);
    case DailyCat: return write(dailyCat_JsonFilePath, dailyCatEconomyData);
    case AdCat: return write(adCat_JsonFilePath, adCatEconomyData);
    case LoginReward: return write(login_JsonFilePath, loginRewardEconomy);
  }
  // Every case above returns, so only a number outside the enum gets here, such as 12 from a cast.
  project.Fail(Format("There is no economy table number {}", static_cast<int>(table)));
}

}  // namespace potluck::import_tool
