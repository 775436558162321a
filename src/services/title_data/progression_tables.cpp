// The tables of levels, missions, tool upgrades, experience and tasks.
#include <algorithm>

#include "economy/items/consumables_db.h"
#include "economy/items/purchasable.h"
#include "economy/missions/missions_db.h"
#include "economy/tasks/challenge.h"
#include "economy/tasks/challenge_db.h"
#include "foundation/data/building_data.h"
#include "foundation/data/economy_tables.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/theme_data.h"
#include "foundation/data/tool_data.h"
#include "services/title_data/play_fab_title_consumer.h"
#include "services/title_data/table_reading.h"

namespace potluck {
namespace {

constexpr char kGameModes[] = "game modes";
constexpr char kToolUpgrades[] = "tool upgrades";
constexpr char kTasks[] = "tasks";

// Star counts beyond the table's keep what the level's asset says.
void ApplyStarRewards(LevelData::PlayerSets& set, LevelRewardData GameModeRewardData::* mode,
                      const LevelEconomy::LevelRewardsEconomy& table) {
  for (int stars = 0; InRange(set.bonusRewardAccordingToStar, stars) && InRange(table.starsRewards, stars); ++stars) {
    set.bonusRewardAccordingToStar[stars].*mode = table.starsRewards[stars];
  }
}

bool ApplyLevel(LevelData& level, const LevelEconomy& row) {
  auto& weights = level.missionData.tierMissionWeight;
  // Tested before the first write, so a short row leaves the level untouched. Tiers beyond the
  // level's own count are ignored.
  if (row.tiers.size() < weights.size()) return DataError(kGameModes, row.levelID + " lacks mission tiers");
  std::copy_n(row.tiers.begin(), weights.size(), weights.begin());

  // Saved themes are found by the id of their first level, so progress has to be loaded after
  // this.
  level.uniqueID = row.levelID;
  UnlockCondition& condition = level.unlockCondition;
  condition.levelID = row.conditionLevel;
  condition.stars = row.conditionLevelStars;
  condition.coins = row.unlockCost.tokens;
  condition.gems = row.unlockCost.gems;
  condition.reputationLevel = row.reputationLv;
  condition.toolID = row.conditionToolID;
  condition.toolLevel = row.conditionToolLevel;

  for (int i = 0; i < Count(level.playerSets); ++i) {
    LevelData::PlayerSets& set = level.playerSets[i];
    ApplyStarRewards(set, &GameModeRewardData::online, row.onlineRewardData);
    ApplyStarRewards(set, &GameModeRewardData::solo, row.soloRewardData);
    // Set i takes party row i, and set 0 gets no party rewards from the table.
    if (i > 0 && InRange(row.partyRewardData, i))
      ApplyStarRewards(set, &GameModeRewardData::party, row.partyRewardData[i]);
  }
  return true;
}

bool ApplyMenu(ThemeData& theme, const MenuEconomy& menu) {
  // Too few levels is an error, too many is not: a theme of 5 levels takes the first 5 of a menu
  // of 7.
  if (menu.levels.size() < theme.levelDatas.size()) return DataError(kGameModes, menu.menuID + " lacks levels");
  theme.active = menu.active;
  for (int i = 0; i < Count(theme.levelDatas); ++i) {
    if (!ApplyLevel(theme.levelDatas[i], menu.levels[i])) return false;
  }
  return true;
}

MissionConfiguration ConfigurationOf(const MissionEconomyData::MissionTierEconomy& tier) {
  MissionConfiguration configuration{
      tier.tier, tier.goldStars, tier.amberStars, tier.purpleStars, tier.allStars, static_cast<int>(tier.delayTime),
      {}};
  for (const CostReward& reward : tier.potentialRewards) {
    if (reward.gems <= 0 && reward.tokens <= 0 && reward.itemID.empty()) continue;
    configuration.potentialRewards.push_back({reward.itemID, reward.itemAmount, reward.tokens, reward.gems});
  }
  return configuration;
}

std::vector<ItemUnlockRequirement> UpgradePrice(const CostReward& row, const ConsumablesDB& items) {
  std::vector<ItemUnlockRequirement> price = {
      {ItemType::UpgradeComponent, row.itemAmount, nullptr, items.returnUpgradeComponent(row.itemID)},
      {ItemType::Coin, row.tokens},
      {ItemType::Gem, row.gems},
      {ItemType::UpgradeComponent, row.item2Amount, nullptr, items.returnUpgradeComponent(row.item2ID)},
  };
  // Parts that cost nothing go: 2 of the first item, 500 tokens, 0 gems and 0 of the second item
  // leave a price of two parts, in the order above. A row of zeros gives an empty price.
  std::erase_if(price, [](const ItemUnlockRequirement& part) { return part.cost <= 0; });
  return price;
}

bool AssignStepsToChallenge(Challenge& challenge, const TasksEconomyData::TasksSubCategoryEconomyData& table,
                            const ConsumablesDB& items) {
  // Emptied so that applying the table again replaces the steps instead of adding to them.
  challenge.steps.clear();
  for (const auto& [goal, reward] : table.steps) {
    ChallengeStep& step = challenge.steps.emplace_back();
    step.stepGoal = goal;
    step.grantHardCurrency = IsGiven(reward.gems);
    step.grantSoftCurrency = IsGiven(reward.tokens);
    step.grantItem = !reward.itemID.empty();
    // One quantity serves every kind of reward and the later assignment wins: with 5 gems and 100
    // tokens it ends at 100, and an item's amount replaces both.
    if (step.grantHardCurrency) step.rewardQuantity = reward.gems;
    if (step.grantSoftCurrency) step.rewardQuantity = reward.tokens;
    if (!step.grantItem) continue;

    const Purchasable* item = items.returnPurchasable(reward.itemID);
    if (!item) return DataError(kTasks, "no item has the id " + reward.itemID);
    step.itemID = reward.itemID;
    step.rewardQuantity = reward.itemAmount;
    step.rewardImage = item->GetImage();
  }
  return true;
}

}  // namespace

// The table's themes are cuisines, and their menus are the design data's themes. The playground, at 0, has no row.
bool PlayFabTitleConsumer::ApplyGameModesJSON() {
  const auto table = ReadTable<LevelEconomyData>(kGameModes, localTitleData->GameModesJSON);
  if (!table) return false;
  const std::vector<ThemeData*>& themes = designData->themesList;
  if (themes.size() < 2) return DataError(kGameModes, "the design data has no themes");

  // Walks both lists with two cursors, so cuisines must stand in the same order in each. With
  // themes 0, A, A, B, B and rows A and B of two menus each, the entries after 0 take A's menus 0
  // and 1, then, as the id changes, B's menus 0 and 1.
  int cuisine = 0, menu = 0;
  for (int i = 1; i < Count(themes) && InRange(table->themes, cuisine); ++i) {
    if (!themes[i]) continue;
    const bool isLast = i == Count(themes) - 1;
    // The last entry is not compared by id; it takes the next menu of the current cuisine.
    if (!isLast && themes[i]->uniqueID != table->themes[cuisine].themeID) {
      menu = 0;
      // Running out of rows is not an error: the themes left over keep their data and the table
      // still counts as received.
      if (!InRange(table->themes, ++cuisine)) break;
    }
    const ThemeEconomy& row = table->themes[cuisine];
    // Buildings sit one place later than rows, so row 0 belongs to building 1 and building 0 is
    // not touched.
    BuildingData* building = ElementOrDefault(designData->buildingList, cuisine + 1);
    if (!building || !InRange(row.menus, menu))
      return DataError(kGameModes, row.themeID + " lacks a building or a menu");
    building->active = row.active;
    if (!ApplyMenu(*themes[i], row.menus[menu++])) return false;
  }
  // Sets the flag and returns true in one go, as the other tables below do; an earlier return
  // leaves the flag as it was.
  return gameModesReceived = true;
}

bool PlayFabTitleConsumer::ApplyMissionsJSON() {
  const std::string& text = localTitleData->MissionsJSON;
  // Missions are the lenient table: an empty or unreadable text becomes a table without tiers,
  // which passes and still counts as received.
  const auto table = text.empty() ? MissionEconomyData()
                                  : ReadTable<MissionEconomyData>("missions", text).value_or(MissionEconomyData());
  missionsDB->LoadAllMissions();
  missionsDB->configurations.clear();
  for (const auto& tier : table.tiers) {
    const MissionConfiguration& configuration = missionsDB->configurations.emplace_back(ConfigurationOf(tier));
    // The tier's last character is its number, so tier3 gives '3' - '0' = 3. An empty name gives
    // -1, which the range check below rejects.
    const int number = tier.tier.empty() ? -1 : tier.tier.back() - '0';
    if (!InRange(missionsDB->tierCooldownHours, number)) return DataError("missions", tier.tier + " ends in no digit");
    missionsDB->tierCooldownHours[number] = configuration.delayTime;
  }
  if (!table.tiers.empty()) missionsDB->LoadMissionConfiguration();
  if (table.tiers.empty() && debugMode) Log::Error("Mission configuration is null, please check JSON");
  DebugLog("Apply mission title data");
  return missionsReceived = true;
}

bool PlayFabTitleConsumer::ApplyToolUpgradesJSON() {
  const auto table = ReadTable<ToolUpgradeEconomyData>(kToolUpgrades, localTitleData->ToolUpgradesJSON);
  if (!table) return false;
  if (table->info.empty() || table->info[0].levels.empty()) return DataError(kToolUpgrades, "it is empty");
  // Levels count from 0, and the first row speaks for every tool: 6 levels there make a highest
  // level of 5.
  designData->MaxToolLevel = Count(table->info[0].levels) - 1;

  for (ToolData* tool : designData->toolsList) {
    if (!tool) continue;
    const auto info = std::ranges::find(table->info, tool->uniqueID, &ToolUpgradeEconomyData::ToolUpgradeInfo::id);
    if (info == table->info.end()) continue;
    // upgradeConfig is not resized here, so a longer row would write past its end; a shorter one
    // leaves the remaining levels as they are.
    if (info->levels.size() > tool->upgradeConfig.size())
      return DataError(kToolUpgrades, info->id + " has too many levels");
    for (int i = 0; i < Count(info->levels); ++i) {
      tool->upgradeConfig[i].upgradeConditions = UpgradePrice(info->levels[i], *consumablesDB);
    }
  }
  return toolUpgradesRecieved = true;
}

bool PlayFabTitleConsumer::ApplyExpLevelsJSON() {
  const auto table = ReadTable<ExpLevelEconomyData>("experience", localTitleData->ExpLevelsJSON);
  if (!table) return false;
  designData->expThresholds.clear();
  designData->slotConfigs.clear();
  for (const auto& row : table->levelDatas) {
    designData->expThresholds.push_back(row.expRequired);
    // Every row adds a threshold but only some add a slot: a slotUnlock of 0 does, -1 does not.
    // Positions in the two lists can therefore differ.
    if (row.slotUnlock >= 0) designData->slotConfigs.push_back({row.rank, row.adSlotUnlock});
  }
  return expLevelsRecieved = true;
}

bool PlayFabTitleConsumer::ApplyTasksJSON() {
  using Groups = ChallengeGroups;
  // The position is the category's number in the table: 0 reads levelling, 9 levelCompletion.
  // Reordering would give groups the wrong tasks.
  constexpr std::array kGroupOfCategory = {
      &Groups::levelling,      &Groups::upgradeTools,        &Groups::toolsUse,          &Groups::playerCount,
      &Groups::modeCompletion, &Groups::purchasedFromMarket, &Groups::cosmeticsUnlocked, &Groups::tutorial,
      &Groups::adsWatched,     &Groups::levelCompletion};

  const auto table = ReadTable<TasksEconomyData>(kTasks, localTitleData->TasksJSON);
  if (!table) return false;
  for (int category = 0; category < Count(kGroupOfCategory); ++category) {
    const std::vector<Challenge*>& group = challengeDB->challengeGroups.*kGroupOfCategory[category];
    // A category the table lacks reads as one without rows, which passes only for an empty group.
    const auto rows = ElementOrDefault(table->categorys, category).subCategorys;
    if (rows.size() < group.size()) return DataError(kTasks, Format("category {} lacks tasks", category));
    for (int i = 0; i < Count(group); ++i) {
      // A null challenge still uses up its row, since rows match by position.
      if (group[i] && !AssignStepsToChallenge(*group[i], rows[i], *consumablesDB)) return false;
    }
  }
  return tasksRecieved = true;
}

}  // namespace potluck
