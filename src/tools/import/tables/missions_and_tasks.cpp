// The tables of mission tiers and of tasks. Task categories are known by position: their cells only begin one.
#include "tools/import/sheet.h"
#include "tools/import/spreadsheet_syncing.h"
#include "tools/import/tables/prices.h"

namespace potluck::import_tool {
namespace {

using MissionTier = MissionEconomyData::MissionTierEconomy;
using TaskCategory = TasksEconomyData::TasksCategoryEconomyData;
using TaskSubCategory = TasksEconomyData::TasksSubCategoryEconomyData;

// The column names are joined from parts: "Mission_Reward_" with "Item_ID" reads
// Mission_Reward_Item_ID and Mission_Reward_Item_Amount, while "Reward_" with "ItemID" reads
// Reward_ItemID and Reward_Item_Amount. The id's suffix is a parameter because the two tables
// spell that column differently.
CostReward ReadReward(const Cells& row, const std::string& prefix, const char* idSuffix) {
  CostReward reward = ReadItem(row, prefix + idSuffix, prefix + "Item_Amount");
  reward.tokens = row.ParseInt(prefix + "Coins");
  reward.gems = row.ParseInt(prefix + "Gems");
  return reward;
}

// A blank delay depends on the source, 0 from the CSV and -1 from the worksheet, while blank
// all-stars read as 0 from both. The list of rewards starts empty, and AddMissionReward fills it,
// from the row that names the tier onwards.
MissionTier ReadTier(const Cells& row, int emptyDelay) {
  return {.tier = row.ParseString("Mission_Tier"),
          .goldStars = row.ParseInt("Mission_Gold_Stars"),
          .amberStars = row.ParseInt("Mission_Amber_Stars"),
          .purpleStars = row.ParseInt("Mission_Purple_Stars"),
          .allStars = row.ParseInt("Mission_All_Stars", 0),
          .delayTime = static_cast<float>(row.ParseInt("Mission_Delay", emptyDelay)),
          .potentialRewards = {}};
}

// Every row adds one, even a blank row: the game drops what gives nothing.
void AddMissionReward(MissionTier& tier, const Cells& row) {
  tier.potentialRewards.push_back(ReadReward(row, "Mission_Reward_", "Item_ID"));
}

void AddTaskStep(TaskSubCategory& task, const Cells& row) {
  const int amount = row.ParseInt("Amount");
  // Only -1 means that the row has no step. An amount of 0 still adds one, with whatever reward
  // the row holds.
  if (amount != -1) task.steps.push_back({amount, ReadReward(row, "Reward_", "ItemID")});
}

}  // namespace

void SpreadsheetSyncing::ParseMissionEconomyDataCsv(Project& project) {
  const Columns columns =
      Columns()
          .Add(Kind::Text, {"Mission_Tier", "Mission_Reward_Item", "Mission_Reward_Item_ID"})
          .Add(Kind::StrictWhole,
               {"Mission_Gold_Stars", "Mission_Amber_Stars", "Mission_Purple_Stars", "Mission_All_Stars",
                "Mission_Delay", "Mission_Reward_Coins", "Mission_Reward_Gems", "Mission_Reward_Item_Amount"});
  // Emptied first, so that reading again replaces the tiers and does not append to them.
  _missionEconomyData = {};
  Current<MissionTier> tier;
  for (CsvTable row = Open(project, _missionsCsv, columns); row.Next();) {
    // The tier has to start before the reward is added, since a tier's first reward stands on the
    // row that names it. Rows with the names A, blank, B give A two rewards and B one.
    if (!row.IsEmpty("Mission_Tier")) tier.Start(_missionEconomyData.tiers, ReadTier(row, /*emptyDelay=*/0));
    AddMissionReward(*tier, row);
  }
}

void GameEconomyDataHolder::LoadMission(const Sheet& sheet) {
  missionEconomyData = {};
  for (const Block& tierBlock : sheet.MarkedBlocks("Mission_Tier")) {
    MissionTier& tier = missionEconomyData.tiers.emplace_back(ReadTier(tierBlock, /*emptyDelay=*/-1));
    // The reference to the tier is used only until the next one is appended, so growth of the list
    // cannot leave it dangling.
    for (const Row& row : tierBlock) AddMissionReward(tier, row);
  }
}

void SpreadsheetSyncing::ParseTasksEconomyDataCsv(Project& project) {
  const Columns columns = Columns()
                              .Add(Kind::Text, {"Category", "Subcategory", "Reward_ItemID"})
                              .Add(Kind::StrictWhole, {"Amount", "Reward_Coins", "Reward_Gems", "Reward_Item_Amount"});
  _tasksEconomyData = {};
  Current<TaskCategory> category;
  Current<TaskSubCategory> task;
  for (CsvTable row = Open(project, _tasksCsv, columns); row.Next();) {
    // The order matters: a task starts inside the current category, and a step goes to the current
    // task. One row can begin a category and a task and add the first step.
    if (!row.IsEmpty("Category")) category.Start(_tasksEconomyData.categorys);
    if (!row.IsEmpty("Subcategory")) task.Start(category->subCategorys);
    AddTaskStep(*task, row);
  }
}

void GameEconomyDataHolder::LoadTask(const Sheet& sheet) {
  tasksEconomyData = {};
  for (const Block& categoryBlock : sheet.MarkedBlocks("Category")) {
    TaskCategory& category = tasksEconomyData.categorys.emplace_back();
    // The nesting of the blocks does the work of the two Current values in the CSV reader. A task
    // block whose rows all have an amount of -1 still leaves a task, with no steps.
    for (const Block& taskBlock : categoryBlock.GetBlocks("Subcategory")) {
      TaskSubCategory& task = category.subCategorys.emplace_back();
      for (const Row& row : taskBlock) AddTaskStep(task, row);
    }
  }
}

}  // namespace potluck::import_tool
