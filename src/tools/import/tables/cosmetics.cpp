// The prices of outfits and of tool skins. Sets and sections are known by position: their cells only begin one.
#include "engine/core/log.h"
#include "tools/import/sheet.h"
#include "tools/import/spreadsheet_syncing.h"
#include "tools/import/tables/prices.h"

namespace potluck::import_tool {
namespace {

using CosmeticSet = AvatarCosmeticEconomyData::CosmeticSetEconomy;
using CosmeticSection = AvatarCosmeticEconomyData::CosmeticValuesEconomy;
using CosmeticVariant = AvatarCosmeticEconomyData::CosmeticVariantEconomy;
using KitchenSection = KitchenCosmeticEconomyData::KitchenSection;
using KitchenCosmetic = KitchenCosmeticEconomyData::KitchenCosmeticEconomy;

// The quantity is passed in because the routes treat a cell without a number differently: the CSV
// route hands ParseInt a default of 1, the worksheet route asks WorksheetQuantity.
CosmeticVariant ReadVariant(const Cells& row, int quantity) {
  return {.variantID = row.ParseString("Item_ID"),
          .unlockItemID = row.ParseString("Cost_ItemID"),
          .unlockItemQuantity = quantity,
          .unlockCost = ReadStorePrice(row),
          .iapProduct = {}};
}

// Accepts one leading sign and then digits of any length: "+12" and "-3" pass; "-", "1.5" and a
// blank cell do not. With no limit on size, it can tell a number too large for an int from text
// that is no number.
bool IsDigits(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
  return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

// Text that parses is used as it stands. Digits that do not fit, such as 99999999999, are reported
// as an error, while other text gets a warning and counts as 1.
int WorksheetQuantity(const Cells& row) {
  const std::string text = row.ParseString("Cost_Item_Quantity");
  if (const std::optional<int> quantity = ParseInt(text)) return *quantity;
  if (IsDigits(text)) {
    row.Fail("Cost_Item_Quantity", Format("{} is too large", text));
  } else {
    Log::Warning("Cannot parse 'Cost_Item_Quantity' for variantID: {} will set default amount of 1",
                 row.ParseString("Item_ID"));
  }
  return 1;
}

// The empty braces are the section's skins, which the callers append afterwards.
KitchenSection ReadKitchenSection(const Cells& row) { return {row.ParseString("Tool_Id"), {}}; }

// The two parameters carry what differs between the routes: the CSV heading is "Cost_Coins" and an
// empty boost gives 0, the worksheet heading is "Cost_Coin" and an empty boost gives -1.
KitchenCosmetic ReadSkin(const Cells& row, std::string_view coinColumn, float emptyBonus) {
  return {.itemID = row.ParseString("Item_ID"),
          .bonus = row.ParseFloat("Boost_Tool", emptyBonus),
          .unlockItemID = row.ParseString("Cost_ItemID"),
          .unlockItemAmount = row.ParseInt("Cost_Item_Quantity"),
          .unlockCost = ReadPrice(row, coinColumn)};
}

}  // namespace

void SpreadsheetSyncing::ParseAvatarCosmeticEconomyDataCsv(Project& project) {
  const Columns columns = Columns()
                              .Add(Kind::Text, {"Cosmetic_Set", "Set_Section", "Item_ID", "Cost_ItemID",
                                                "IAP_Product_ID", "IAP_Product_Type"})
                              .Add(Kind::StrictWhole, {"Cost_Item_Quantity", "Cost_Coins", "Cost_Gems"})
                              .Add(Kind::StrictDecimal, {"Cost_IAP"});
  // Emptied first, because the loop appends: a second run would otherwise add the sets again.
  _avatarCosmeticEconomyData = {};
  Current<CosmeticSet> set;
  Current<CosmeticSection> section;
  for (CsvTable row = Open(project, _avatarCosmeticsCsv, columns); row.Next();) {
    // The tests go from the outside in, so that one row can begin a set, its first section and a
    // variant. In another order the new section would land in the set before.
    if (!row.IsEmpty("Cosmetic_Set")) set.Start(_avatarCosmeticEconomyData.cosmeticSets);
    if (!row.IsEmpty("Set_Section")) section.Start(set->sections);
    if (!row.IsEmpty("Item_ID")) section->values.push_back(ReadVariant(row, row.ParseInt("Cost_Item_Quantity", 1)));
  }
}

void GameEconomyDataHolder::LoadAvatarCosmetic(const Sheet& sheet) {
  avatarCosmeticEconomyData = {};
  for (const Block& setBlock : sheet.MarkedBlocks("Cosmetic_Set")) {
    // The reference holds while this set is filled, since the list grows again only on the next
    // turn, which takes a new reference.
    CosmeticSet& set = avatarCosmeticEconomyData.cosmeticSets.emplace_back();
    // Sections are looked for inside the set's own block, so no running state is needed as on the
    // CSV route.
    for (const Block& sectionBlock : setBlock.GetBlocks("Set_Section")) {
      CosmeticSection& section = set.sections.emplace_back();
      for (const Block& variant : sectionBlock.GetBlocks("Item_ID")) {
        section.values.push_back(ReadVariant(variant, WorksheetQuantity(variant)));
      }
    }
  }
}

void SpreadsheetSyncing::ParseKitchenCosmeticEconomyDataCsv(Project& project) {
  const Columns columns = Columns()
                              .Add(Kind::Text, {"Tool_Id", "Item", "Item_ID", "Item_Type", "Cost_Item", "Cost_ItemID"})
                              .Add(Kind::StrictWhole, {"Cost_Item_Quantity", "Cost_Coins", "Cost_Gems", "Cost_Level"})
                              .Add(Kind::StrictDecimal, {"Boost_Tool"});
  _kitchenCosmeticEconomyData = {};
  Current<KitchenSection> section;
  for (CsvTable row = Open(project, _kitchenCosmeticsCsv, columns); row.Next();) {
    // Begins the section before the skin is read, as a tool's row may hold its first skin as well.
    // A row with no Item_ID adds no skin.
    if (!row.IsEmpty("Tool_Id")) section.Start(_kitchenCosmeticEconomyData.kitchenSets, ReadKitchenSection(row));
    if (!row.IsEmpty("Item_ID")) section->values.push_back(ReadSkin(row, "Cost_Coins", /*emptyBonus=*/0));
  }
}

void GameEconomyDataHolder::LoadKitchenCosmetic(const Sheet& sheet) {
  kitchenCosmeticEconomyData = {};
  for (const Block& toolBlock : sheet.MarkedBlocks("Tool_Id")) {
    KitchenSection& section = kitchenCosmeticEconomyData.kitchenSets.emplace_back(ReadKitchenSection(toolBlock));
    for (const Block& skin : toolBlock.GetBlocks("Item_ID")) {
      section.values.push_back(ReadSkin(skin, "Cost_Coin", /*emptyBonus=*/-1));
    }
  }
}

}  // namespace potluck::import_tool
