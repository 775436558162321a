// The twelve economy tables: the import tool writes them and the game applies them at start-up. The field names are
// the keys of the files, so their spelling stays. An amount of -1, or an empty id, means none.
#pragma once

#include <string>
#include <vector>

#include "foundation/data/cost_reward.h"
#include "foundation/data/level_reward_data.h"

namespace potluck {

struct LevelEconomy {
  struct LevelRewardsEconomy {
    std::vector<LevelRewardData> starsRewards;  // by number of stars, from 0
    FIELDS(starsRewards)
  };

  std::string levelID;
  CostReward unlockCost;
  int reputationLv = 0;
  std::string conditionLevel;
  int conditionLevelStars = 0;
  std::string conditionToolID;
  int conditionToolLevel = 0;
  std::vector<int> tiers;  // the weights of the nine mission tiers
  LevelRewardsEconomy soloRewardData;
  LevelRewardsEconomy onlineRewardData;
  std::vector<LevelRewardsEconomy> partyRewardData;  // by number of players minus one
  FIELDS(levelID, unlockCost, reputationLv, conditionLevel, conditionLevelStars, conditionToolID, conditionToolLevel,
         tiers, soloRewardData, onlineRewardData, partyRewardData)
};

// Stands for a `ThemeData`.
struct MenuEconomy {
  std::string menuID;
  bool active = false;
  std::vector<LevelEconomy> levels;
  FIELDS(menuID, active, levels)
};

// Stands for a cuisine and its building.
struct ThemeEconomy {
  std::string themeID;
  bool active = true;
  std::vector<MenuEconomy> menus;
  FIELDS(themeID, active, menus)
};

struct LevelEconomyData {
  std::vector<ThemeEconomy> themes;
  FIELDS(themes)
};

struct ExpLevelEconomyData {
  struct ExpLevelEconomy {
    int rank = 0;
    int expRequired = 0;
    int slotUnlock = 0;  // 0 or more opens a market slot
    bool adSlotUnlock = false;
    FIELDS(rank, expRequired, slotUnlock, adSlotUnlock)
  };

  std::vector<ExpLevelEconomy> levelDatas;
  FIELDS(levelDatas)
};

struct ToolUpgradeEconomyData {
  struct ToolUpgradeInfo {
    std::string id;
    std::vector<CostReward> levels;  // the price of reaching each level
    FIELDS(id, levels)
  };

  std::vector<ToolUpgradeInfo> info;
  FIELDS(info)
};

struct AvatarCosmeticEconomyData {
  struct CosmeticVariantEconomy {
    std::string variantID;
    std::string unlockItemID;
    int unlockItemQuantity = 0;
    CostReward unlockCost;  // with the variant's store price
    IapProduct iapProduct;
    FIELDS(variantID, unlockItemID, unlockItemQuantity, unlockCost, iapProduct)
  };
  struct CosmeticValuesEconomy {
    std::vector<CosmeticVariantEconomy> values;
    FIELDS(values)
  };
  struct CosmeticSetEconomy {
    std::vector<CosmeticValuesEconomy> sections;  // hair, emotions, cloth, head skins
    FIELDS(sections)
  };

  std::vector<CosmeticSetEconomy> cosmeticSets;
  FIELDS(cosmeticSets)
};

struct KitchenCosmeticEconomyData {
  struct KitchenCosmeticEconomy {
    std::string itemID;
    float bonus = 0;
    std::string unlockItemID;
    int unlockItemAmount = 0;
    CostReward unlockCost;
    FIELDS(itemID, bonus, unlockItemID, unlockItemAmount, unlockCost)
  };
  struct KitchenSection {
    std::string toolId;
    std::vector<KitchenCosmeticEconomy> values;  // the tool's skins, the standard one first
    FIELDS(toolId, values)
  };

  std::vector<KitchenSection> kitchenSets;
  FIELDS(kitchenSets)
};

struct MissionEconomyData {
  struct MissionTierEconomy {
    std::string tier;  // ends in the tier's digit
    int goldStars = 0;
    int amberStars = 0;
    int purpleStars = 0;
    int allStars = 0;
    float delayTime = 0;  // hours
    std::vector<CostReward> potentialRewards;
    FIELDS(tier, goldStars, amberStars, purpleStars, allStars, delayTime, potentialRewards)
  };

  std::vector<MissionTierEconomy> tiers;
  FIELDS(tiers)
};

struct ShopEconomyData {
  struct ShopValueEconomyData {
    bool active = false;
    std::string bundleName;
    std::string bundleType;
    std::string bundleId;
    std::string visibleBonus;
    int bundleDuration = 0;  // hours
    std::string replaceDurationText;
    CostReward cost;
    int containCoin = 0;
    int containGem = 0;
    std::vector<CostReward> contains;
    std::vector<CostReward> additions;
    FIELDS(active, bundleName, bundleType, bundleId, visibleBonus, bundleDuration, replaceDurationText, cost,
           containCoin, containGem, contains, additions)
  };
  struct ShopTypeEconomyData {
    std::string name;
    std::vector<ShopValueEconomyData> values;
    FIELDS(name, values)
  };

  std::vector<ShopTypeEconomyData> types;
  FIELDS(types)
};

struct MarketBoardEconomyData {
  struct MarketBoardItemEconomyData {
    std::string item;
    std::string category;
    int spawnRate = 0;  // its weight in the draw
    bool videoAd = false;
    CostReward data;  // what is offered
    CostReward cost;
    FIELDS(item, category, spawnRate, videoAd, data, cost)
  };

  std::vector<MarketBoardItemEconomyData> items;
  FIELDS(items)
};

struct TasksEconomyData {
  struct TaskStepsEconomyData {
    int amount = 0;  // the goal
    CostReward reward;
    FIELDS(amount, reward)
  };
  struct TasksSubCategoryEconomyData {
    std::vector<TaskStepsEconomyData> steps;
    FIELDS(steps)
  };
  struct TasksCategoryEconomyData {
    std::vector<TasksSubCategoryEconomyData> subCategorys;
    FIELDS(subCategorys)
  };

  std::vector<TasksCategoryEconomyData> categorys;
  FIELDS(categorys)
};

// The daily chest and the ad chest have tables of one shape.
struct CatInformation {
  std::string item;
  int amount = 0;
  std::string category;
  float spawnRate = 0;  // its weight in the draw
  float cooldown = 0;   // hours
  FIELDS(item, amount, category, spawnRate, cooldown)
};

struct CatEconomyData {
  std::vector<CatInformation> informations;
  FIELDS(informations)
};

using DailyCatInformation = CatInformation;
using AdCatInformation = CatInformation;
using DailyCatEconomyData = CatEconomyData;
using AdCatEconomyData = CatEconomyData;

struct LoginRewardEconomyData {
  struct LoginRewardInfo {
    int gems = 0;
    int coins = 0;
    bool exclusive = false;
    std::vector<ItemAmount> items;
    FIELDS(gems, coins, exclusive, items)
  };
  struct LoginRewardWeek {
    std::vector<LoginRewardInfo> rewards;  // one a day
    FIELDS(rewards)
  };

  int version = 0;
  std::vector<LoginRewardWeek> weeks;
  FIELDS(version, weeks)
};

}  // namespace potluck
