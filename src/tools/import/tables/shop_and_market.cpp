// The tables of the shop's offers and of the market board.
#include "tools/import/sheet.h"
#include "tools/import/spreadsheet_syncing.h"
#include "tools/import/tables/prices.h"

namespace potluck::import_tool {
namespace {

using ShopType = ShopEconomyData::ShopTypeEconomyData;
using Offer = ShopEconomyData::ShopValueEconomyData;
using MarketItem = MarketBoardEconomyData::MarketBoardItemEconomyData;

// Covers the names that ReadStorePrice has built in as well as those read here, so a renamed cost
// column has to change in both places.
Columns ShopColumns() {
  return Columns()
      .Add(Kind::Text, {"Type", "ACTIVE", "BUNDLE_NAME", "BUNDLE_TYPE", "BUNDLE_ID", "REPLACE_DURATION_TEXT",
                        "VISIBLE_BONUS", "IAP_Product_ID", "IAP_Product_Type", "Obtain_Item", "Obtain_ItemID",
                        "Obtain_Extra_Item", "Obtain_Extra_ItemID"})
      .Add(Kind::StrictWhole, {"BUNDLE_DURATION", "Cost_Coins", "Cost_Gems", "Obtain_Coins", "Obtain_Gems",
                               "Obtain_Item_Amount", "Obtain_Extra_Item_Amount"})
      .Add(Kind::StrictDecimal, {"Cost_IAP"});
}

ShopType ReadType(const Cells& row) { return {row.ParseString("Type"), {}}; }

// Whether the offer is active is passed in, because the two sources read that cell in different
// ways.
Offer ReadOffer(const Cells& row, bool active) {
  Offer offer;
  offer.active = active;
  offer.bundleName = row.ParseString("BUNDLE_NAME");
  offer.bundleType = row.ParseString("BUNDLE_TYPE");
  offer.bundleId = row.ParseString("BUNDLE_ID");
  offer.visibleBonus = row.ParseString("VISIBLE_BONUS");
  offer.bundleDuration = row.ParseInt("BUNDLE_DURATION");
  offer.replaceDurationText = row.ParseString("REPLACE_DURATION_TEXT");
  offer.cost = ReadStorePrice(row);
  offer.containCoin = row.ParseInt("Obtain_Coins");
  offer.containGem = row.ParseInt("Obtain_Gems");
  return offer;
}

// The two lists are filled independently: a row can add to both, to one or to neither. The ids
// decide, so an amount beside a blank id is ignored.
void AddContents(Offer& offer, const Cells& row, int emptyAmount) {
  if (!row.IsEmpty("Obtain_ItemID")) {
    offer.contains.push_back(ReadItem(row, "Obtain_ItemID", "Obtain_Item_Amount", emptyAmount));
  }
  if (!row.IsEmpty("Obtain_Extra_ItemID")) {
    offer.additions.push_back(ReadItem(row, "Obtain_Extra_ItemID", "Obtain_Extra_Item_Amount", emptyAmount));
  }
}

// The spawn rate comes from the Spawn_Weight column, not from Spawn_Rate, which the CSV reader
// declares as text. The spelling "Catagorey" has to stay the same here and in the declared
// columns.
MarketItem ReadMarketItem(const Cells& row, int emptyWeight) {
  MarketItem item{.item = row.ParseString("Item"),
                  .category = row.ParseString("Catagorey"),
                  .spawnRate = row.ParseInt("Spawn_Weight", emptyWeight),
                  .videoAd = row.ParseBool("Cost_Rewarded"),
                  .data = ReadItem(row, "Item_ID", "Item_Amount"),
                  .cost = ReadPrice(row)};
  // ReadPrice sets only coins and gems, so the free flag is added afterwards.
  item.cost.free = row.ParseBool("Cost_Free");
  return item;
}

}  // namespace

void SpreadsheetSyncing::ParseShopEconomyDataCsv(Project& project) {
  _shopEconomyData = {};
  Current<ShopType> type;
  Current<Offer> offer;
  for (CsvTable row = Open(project, _shopCsv, ShopColumns()); row.Next();) {
    if (!row.IsEmpty("Type")) type.Start(_shopEconomyData.types, ReadType(row));
    // Any text in this cell begins an offer, but only the exact "true" makes it active. An offer
    // starts inside the current type, so the type has to be handled first.
    if (!row.IsEmpty("ACTIVE")) offer.Start(type->values, ReadOffer(row, row.ParseString("ACTIVE") == "true"));
    // Rows above the first offer may be blank or name only a type, and those pass quietly. An item
    // there would have no offer to go to, so it is reported as a failure.
    if (offer.isStarted()) {
      AddContents(*offer, row, /*emptyAmount=*/0);
    } else if (!row.IsEmpty("Obtain_ItemID") || !row.IsEmpty("Obtain_Extra_ItemID")) {
      row.Fail("ACTIVE", "the row has an item, but no offer has begun");
    }
  }
}

void GameEconomyDataHolder::LoadShop(const Sheet& sheet) {
  shopEconomyData = {};
  for (const Block& typeBlock : sheet.MarkedBlocks("Type")) {
    ShopType& type = shopEconomyData.types.emplace_back(ReadType(typeBlock));
    for (const Block& offerBlock : typeBlock.GetBlocks("ACTIVE")) {
      // A -1 here drops the whole block, with the items on the rows beneath it, before any offer
      // is added.
      if (offerBlock.ParseInt("ACTIVE") == -1) continue;
      Offer& offer = type.values.emplace_back(ReadOffer(offerBlock, offerBlock.ParseBool("ACTIVE")));
      // The block's first row can hold items too, so the offer's own row is read again here for
      // its contents.
      for (const Row& row : offerBlock) AddContents(offer, row, /*emptyAmount=*/-1);
    }
  }
}

void SpreadsheetSyncing::ParseMarketBoardEconomyDataCsv(Project& project) {
  const Columns columns = Columns()
                              .Add(Kind::Text, {"Item", "Item_ID", "Catagorey", "Spawn_Rate"})
                              .Add(Kind::StrictWhole, {"Item_Amount", "Spawn_Weight", "Cost_Coins", "Cost_Gems"})
                              .Add(Kind::StrictBoolean, {"Cost_Free", "Cost_Rewarded"});
  _marketBoardEconomyData = {};
  for (CsvTable row = Open(project, _marketBoardContentsCsv, columns); row.Next();) {
    // A row without an "Item" is skipped even when its other cells are filled.
    if (!row.IsEmpty("Item")) _marketBoardEconomyData.items.push_back(ReadMarketItem(row, /*emptyWeight=*/0));
  }
}

// Here a row without an "Item" is an entry too.
void GameEconomyDataHolder::LoadMarketBoard(const Sheet& sheet) {
  // Replaces the earlier items, so loading the sheet twice does not double the board.
  marketBoardEconomyData = {};
  for (const Row& row : sheet.MarkedRows())
    marketBoardEconomyData.items.push_back(ReadMarketItem(row, /*emptyWeight=*/-1));
}

}  // namespace potluck::import_tool
