/*
 * Turns the cells of a row into CostReward values: an item with its amount, a price in coins and
 * gems, or a store price that adds a product to the latter. Each reader sets only its own fields.
 */
#pragma once

#include "foundation/data/cost_reward.h"
#include "tools/import/cells.h"

namespace potluck::import_tool {

inline CostReward ReadItem(const Cells& row, std::string_view idColumn, std::string_view amountColumn,
                           int emptyAmount = -1) {
  CostReward item;
  item.itemID = row.ParseString(idColumn);
  item.itemAmount = row.ParseInt(amountColumn, emptyAmount);
  return item;
}

inline CostReward ReadPrice(const Cells& row, std::string_view coinColumn = "Cost_Coins") {
  CostReward price;
  price.tokens = row.ParseInt(coinColumn);
  price.gems = row.ParseInt("Cost_Gems");
  return price;
}

// In coins, gems or real money.
inline CostReward ReadStorePrice(const Cells& row) {
  // Only this exact text makes a product non-consumable; a blank or any other spelling gives a
  // consumable one.
  const bool once = row.ParseString("IAP_Product_Type") == "NON-CONSUMABLE";
  CostReward price = ReadPrice(row);
  price.iapProduct = {row.ParseFloat("Cost_IAP"), row.ParseString("IAP_Product_ID"),
                      once ? IapProduct::kNonConsumable : IapProduct::kConsumable};
  return price;
}

}  // namespace potluck::import_tool
