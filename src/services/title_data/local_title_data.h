#pragma once

#include <string>
#include <vector>

#include "economy/shop/shop_item.h"
#include "engine/core/random.h"
#include "engine/data/record.h"

namespace potluck {

// The texts of the economy tables, and the name lists.
struct LocalTitleData {
  std::string GetRandomNpcName() const { return Random::Pick(npcNames); }

  std::string GameModesJSON, ShopJSON;
  std::string promotionRefreshId;          // in the cache file's format, but never filled
  std::vector<ShopItem> activePromotions;  // likewise
  std::string MissionsJSON, ToolUpgradesJSON, ExpLevelsJSON, TasksJSON, MarketBoardJSON, AvatarCosmeticsJSON,
      DailyCatJSON, AdCatJSON, KitchenCosmeticsJSON, LoginRewardJSON;
  std::vector<std::string> npcNames, restaurantNames, starterNames;
  FIELDS(GameModesJSON, ShopJSON, promotionRefreshId, activePromotions, MissionsJSON, ToolUpgradesJSON, ExpLevelsJSON,
         TasksJSON, MarketBoardJSON, AvatarCosmeticsJSON, DailyCatJSON, AdCatJSON, KitchenCosmeticsJSON,
         LoginRewardJSON, npcNames, restaurantNames, starterNames)
};

}  // namespace potluck
