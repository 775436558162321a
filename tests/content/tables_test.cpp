// The economy tables against the assets that they are applied to. What the shop, the tasks, the missions and the login
// calendar hand out is tested with the economy.
#include <set>

#include "content/content_test.h"
#include "economy/cosmetics/cosmetic_db.h"
#include "economy/items/consumables_db.h"
#include "engine/data/json.h"
#include "foundation/data/cuisine_data.h"
#include "foundation/data/economy_tables.h"
#include "foundation/data/theme_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/data/tool_skin_data.h"

namespace potluck {
namespace {

// Positions in `DataBase::jsonFiles`.
enum Text {
  kGameModes = 0,
  kToolUpgrades = 3,
  kExperience = 4,
  kMarket = 6,
  kOutfits = 7,
  kDailyChest = 8,
  kAdChest = 9,
  kChefNames = 10,
  kRestaurantNames = 11,
  kToolSkins = 12,
  kStarterNames = 13,
  // The number of files, not a position. `SetUp` compares it with the loaded list, so adding a
  // file to the list means raising it here and checking that the positions above still hold.
  kTextCount = 15,
};

constexpr int kSeats = LevelData::kPlayerCounts;
constexpr int kGoldStars = 3;

class TableContent : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    base = &Spawn<DataBase>([](DataBase& registry) { registry.LoadContents(); });
    // A fatal failure here keeps the test body from running, so the positions in `Text` can be
    // used as indexes without another check.
    ASSERT_EQ(Count(base->jsonFiles), kTextCount);
  }

  // Parses the text anew on each call and returns a table of its own. Text that does not parse is
  // recorded as a failure and gives an empty table, so the caller's loops may then have nothing to
  // check.
  template <class Table>
  Table Read(Text text) const {
    const std::optional<Table> table = FromJsonText<Table>(base->jsonFiles[text].text());
    EXPECT_TRUE(table) << base->jsonFiles[text].path;
    return table.value_or(Table());
  }

  // Flattens cuisines, menus and levels in the order of the file. Callers depend on that order:
  // one lets a level refer only to rows above it, another takes the first rows as the first theme.
  std::vector<LevelEconomy> LevelRows() const {
    std::vector<LevelEconomy> rows;
    for (const ThemeEconomy& cuisine : Read<LevelEconomyData>(kGameModes).themes) {
      for (const MenuEconomy& menu : cuisine.menus) rows.insert(rows.end(), menu.levels.begin(), menu.levels.end());
    }
    return rows;
  }

  // An id of an unknown kind resolves too, but to another item.
  void ExpectItem(const std::string& id, int amount) const {
    const Purchasable* item = base->consumablesDB->returnPurchasable(id);
    EXPECT_TRUE(item && item->itemID == id && amount > 0) << amount << " of " << id;
  }

  DataBase* base = nullptr;
};

TEST_F(TableContent, TheRegistryIsCompleteForSixSeats) {
  EXPECT_FALSE(base->gameSetting->enableCheats);
  EXPECT_FALSE(base->textChats.empty());
  ExpectTemplate(base->baseEmojiPrefab_NewAvatar);
  EXPECT_EQ(Count(base->playerColors), kSeats);
  EXPECT_EQ(Count(base->avatars), kSeats);
  for (const auto& avatar : base->avatars) EXPECT_GT(base->sfx_ch.at(avatar.soundClipCode).SoundClip.length(), 0);

  EXPECT_FALSE(Read<std::vector<std::string>>(kRestaurantNames).empty());
  for (Text list : {kChefNames, kStarterNames}) {
    // The file is one line of names parted by commas. A trailing comma would give an empty name,
    // and a space after a comma a name that differs from its trimmed form; both fail.
    const std::vector<std::string> names = Split(base->jsonFiles[list].text(), ',');
    EXPECT_GT(Count(names), kSeats);
    for (const std::string& name : names) EXPECT_TRUE(!name.empty() && Trim(name) == name) << '"' << name << '"';
  }
}

TEST_F(TableContent, GameModesListTheLevelsInTheirOrder) {
  std::vector<std::string> listed, designed;
  for (const ThemeEconomy& cuisine : Read<LevelEconomyData>(kGameModes).themes) {
    for (const MenuEconomy& menu : cuisine.menus) {
      EXPECT_TRUE(cuisine.active && menu.active) << menu.menuID;
      // Each row becomes one key of theme, menu and level, so comparing the two lists finds
      // missing rows, extra rows and a changed order at once. The menu's id has to equal the
      // theme's `locKey`.
      for (const LevelEconomy& row : menu.levels)
        listed.push_back(Join({cuisine.themeID, menu.menuID, row.levelID}, "/"));
    }
  }
  for (const LevelData* level : design->AllLevels()) {
    const ThemeData& theme = *level->themeData;
    // The theme with id 0 has no rows in the table.
    if (theme.id > 0) designed.push_back(Join({theme.uniqueID, theme.locKey, level->uniqueID}, "/"));
  }
  EXPECT_EQ(listed, designed);
}

TEST_F(TableContent, EveryLevelCanBeOpenedAndOnlyTheLastCuisinesCost) {
  constexpr int kFirstPricedTheme = 16;
  // The empty id stands for no condition, so a row without one passes from the start.
  std::set<std::string> earlier{""};
  for (const LevelEconomy& row : LevelRows()) {
    SCOPED_TRACE(row.levelID);
    const LevelData* level = design->GetLevelDataFromID(row.levelID);
    ASSERT_TRUE(level);
    // A price of -1 means that the currency is not used, so this counts the currencies asked for:
    // 500 tokens and -1 gems give 1. A price of 0 would count as well.
    const int prices = (row.unlockCost.tokens != -1) + (row.unlockCost.gems != -1);
    // The first level of a theme from 16 on is priced in exactly one currency; every other level
    // has no price.
    EXPECT_EQ(prices, level->themeData->id >= kFirstPricedTheme && level->id == 0 ? 1 : 0);
    EXPECT_TRUE(earlier.contains(row.conditionLevel));
    // A number of stars makes sense only together with the level that they are earned in.
    EXPECT_TRUE(row.conditionLevelStars == -1 || !row.conditionLevel.empty());
    EXPECT_TRUE(row.conditionToolID.empty() || design->GetToolDataFromID(row.conditionToolID));
    // Added after the checks, so a level cannot be its own condition, and following the conditions
    // back always ends at a row without one.
    earlier.insert(row.levelID);
  }
}

TEST_F(TableContent, EveryLevelPaysInEveryModeAndOffersMissions) {
  for (const LevelEconomy& row : LevelRows()) {
    SCOPED_TRACE(row.levelID);
    EXPECT_TRUE(std::ranges::min(row.tiers) >= 0 && std::ranges::max(row.tiers) > 0);
    std::vector modes{row.soloRewardData, row.onlineRewardData};
    // The first party entry is left out of the check.
    modes.insert(modes.end(), row.partyRewardData.begin() + 1, row.partyRewardData.end());
    for (const auto& mode : modes) {
      EXPECT_EQ(Count(mode.starsRewards), LevelData::kStarCount + 1);
      std::set<std::string> items;
      for (const LevelRewardData& reward : mode.starsRewards) {
        EXPECT_TRUE(reward.softCurrency > 0 && reward.experience > 0);
        // The item is optional, while coins and experience are required for every result, even one
        // without stars.
        if (reward.itemReward.id.empty()) continue;
        EXPECT_TRUE(base->consumablesDB->returnUpgradeComponent(reward.itemReward.id) && reward.itemReward.amount > 0);
        items.insert(reward.itemReward.id);
      }
      // Gathered over all results of one mode: they may differ in the amount of the item but not
      // in its kind.
      EXPECT_LE(Count(items), 1) << "a match pays only the last kind";
    }
  }
}

TEST_F(TableContent, FortyPlayerLevelsRiseFromNothing) {
  const auto rows = Read<ExpLevelEconomyData>(kExperience).levelDatas;
  // Row 0 and the 40 levels after it; each row's rank equals its index.
  ASSERT_EQ(Count(rows), 41);
  EXPECT_EQ(rows[0].expRequired, 0);
  EXPECT_LT(rows[0].slotUnlock, 0);
  for (int rank = 1; rank < Count(rows); ++rank) {
    EXPECT_EQ(rows[rank].rank, rank);
    EXPECT_GT(rows[rank].expRequired, rows[rank - 1].expRequired) << rank;
  }
}

TEST_F(TableContent, EveryUpgradeHasAPriceInPartsAndCoins) {
  const auto tools = Read<ToolUpgradeEconomyData>(kToolUpgrades).info;
  // Compares only the numbers. The loop below then checks that each id belongs to a tool with a
  // component of its own.
  EXPECT_EQ(Count(tools), std::ranges::count_if(design->toolsList, &ToolData::upgradable));
  for (const auto& [id, prices] : tools) {
    SCOPED_TRACE(id);
    const ToolData* tool = design->GetToolDataFromID(id);
    ASSERT_TRUE(tool && tool->upgradeComponent && Count(prices) == 16);
    // Entry 0 is skipped, which leaves 15 prices to check. Each is paid in coins and the tool's
    // own component, never in gems, and may ask for a second item.
    for (const CostReward& price : std::span(prices).subspan(1)) {
      EXPECT_EQ(base->consumablesDB->returnUpgradeComponent(price.itemID), tool->upgradeComponent);
      EXPECT_TRUE(price.itemAmount > 0 && price.tokens > 0 && price.gems <= 0);
      if (!price.item2ID.empty()) ExpectItem(price.item2ID, price.item2Amount);
    }
  }
}

TEST_F(TableContent, ThreeStarsInTheFirstThemeBuyAnUpgrade) {
  // Entry 1 is the first real price, as entry 0 is passed over in the test above too.
  const CostReward price = Read<ToolUpgradeEconomyData>(kToolUpgrades).info.at(0).levels.at(1);
  const std::vector<LevelEconomy> rows = LevelRows();
  int coins = 0, parts = 0;
  for (const LevelEconomy& row : std::span(rows).first(ThemeData::kLevelSlots)) {
    // Takes entries 0 to 3 and adds them up, so a level with three stars counts the rewards of the
    // lower results as well.
    for (const LevelRewardData& reward : std::span(row.soloRewardData.starsRewards).first(kGoldStars + 1)) {
      coins += reward.softCurrency;
      if (reward.itemReward.id == price.itemID) parts += reward.itemReward.amount;
    }
  }
  EXPECT_GE(coins, price.tokens);
  EXPECT_GE(parts, price.itemAmount);
  // A second item would not be covered by the coins and parts counted above.
  EXPECT_EQ(price.item2ID, "");
}

// Rewards and saved outfits are looked up in the assets before the tables have been applied.
TEST_F(TableContent, ToolsListTheSkinsOfTheTable) {
  for (const auto& [toolId, rows] : Read<KitchenCosmeticEconomyData>(kToolSkins).kitchenSets) {
    const ToolData* tool = design->GetToolDataFromID(toolId);
    // Equal sizes let one index walk both lists below, where the order has to match as well.
    ASSERT_TRUE(tool && tool->skins.size() == rows.size()) << toolId;
    for (int i = 0; i < Count(rows); ++i) {
      EXPECT_EQ(rows[i].itemID, tool->skins[i]->itemID);
      // The first skin of a tool is free and each later one has a price.
      EXPECT_EQ(rows[i].unlockCost.tokens > 0 || rows[i].unlockCost.gems > 0, i > 0) << rows[i].itemID;
      ExpectItem(rows[i].itemID, 1);
    }
  }
}

TEST_F(TableContent, OutfitsListTheVariantsOfTheTable) {
  const CosmeticDB& catalogue = *base->cosmeticsDB;
  const auto sets = Read<AvatarCosmeticEconomyData>(kOutfits).cosmeticSets;
  EXPECT_GE(Count(sets), 8);
  for (int set = 0; set < Count(sets); ++set) {
    // Compares one section of a set with the catalogue, row by row. The assertion on the size
    // leaves only this lambda, so the remaining sections are still compared. With `needsCoupon`
    // each row must name an item that unlocks it; otherwise an empty id is accepted.
    const auto expectSection = [&](int section, const auto& variants, bool needsCoupon) {
      const auto& rows = sets[set].sections.at(section).values;
      ASSERT_EQ(rows.size(), variants.size()) << "set " << set << ", section " << section;
      for (int i = 0; i < Count(rows); ++i) {
        EXPECT_EQ(rows[i].variantID, variants[i].itemID);
        if (needsCoupon || !rows[i].unlockItemID.empty()) ExpectItem(rows[i].unlockItemID, rows[i].unlockItemQuantity);
      }
    };
    expectSection(0, catalogue.headDatas.at(set)->hairVars, true);
    expectSection(1, catalogue.faceDatas.at(set)->variances, true);
    expectSection(2, catalogue.bodyDatas.at(set)->clothVar, false);
    // Hair and skin colours both come from the head's data, as sections 0 and 3.
    expectSection(3, catalogue.headDatas.at(set)->skinVars, false);
    EXPECT_EQ(sets[set].sections[3].values.at(0).unlockItemID, "") << "the first skin colour is free";
  }
}

TEST_F(TableContent, TheMarketAndTheChestsAlwaysHaveSomethingToOffer) {
  std::set<bool> stockedSlots;  // by whether a video pays
  for (const auto& row : Read<MarketBoardEconomyData>(kMarket).items) {
    const std::string& id = row.data.itemID;
    ExpectItem(id, row.data.itemAmount);
    EXPECT_TRUE(row.videoAd || row.cost.free || row.cost.tokens > 0 || row.cost.gems > 0) << id;
    // Items that can be used only once do not count as stock, nor do rows that never spawn. What
    // is left must include a row with a video and one without.
    if (row.spawnRate > 0 && !DataBase::IsOneTimeUsed(id)) stockedSlots.insert(row.videoAd);
  }
  // A set of bool is sorted with false first, so this asks for both kinds.
  EXPECT_THAT(stockedSlots, testing::ElementsAre(false, true));

  for (Text chest : {kDailyChest, kAdChest}) {
    const std::vector<CatInformation> rows = Read<CatEconomyData>(chest).informations;
    EXPECT_TRUE(std::ranges::any_of(rows, [](const CatInformation& row) { return row.spawnRate > 0; }));
    for (const CatInformation& row : rows) ExpectItem(row.item, row.amount);
  }
}

}  // namespace
}  // namespace potluck
