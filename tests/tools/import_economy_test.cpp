/*
 * Puts small economy sheets through the importer by two routes and checks the JSON tables that
 * result. One route is a single SyncAll; the other loads one worksheet into the holder's asset and
 * exports it from there in a second run. Tests fill the rows, take typed records back from disk,
 * and pin where the routes differ for the same cells, such as blanks, fractions and the closing
 * blank row. Files stay on disk between the runs of a test, so a later step sees what an earlier
 * one left.
 */
#include "foundation/data/economy_tables.h"
#include "tools/import_fixture.h"

namespace potluck::import_tool {
namespace {

class EconomyImportTest : public ImportTest {
 protected:
  template <class T>
  T ByCsv(const std::string& file) {
    // SyncAll also writes the tables of the other sheets, so after one call a test can Read those
    // without running again.
    EXPECT_EQ(Run(), "");
    // A name with a leading underscore already carries its folder, as "_Data_Json/dailyCat" does,
    // while "missions" becomes "_Data_JSON/missions".
    return Read<T>(file.starts_with("_") ? file : "_Data_JSON/" + file);
  }

  // Two runs, so that the record has to survive in the holder's asset.
  template <class T>
  T ByWorksheet(std::string_view loader, std::string_view sheet, std::string_view table, const std::string& file) {
    EXPECT_EQ(Run({Format("{}=Assets/Sheets/{}.csv", loader, sheet)}), "");
    EXPECT_EQ(Run({Format("SetPathAndJson={}", table)}), "");
    return Read<T>(file);
  }

  template <class T>
  T Read(const std::string& file) {
    T record;
    // A failure here does not stop the test, and the record may then be empty. That is why callers
    // go through at(0), which throws rather than reading past the end.
    EXPECT_TRUE(FromJson(Table(file), record)) << file;
    return record;
  }
};

TEST_F(EconomyImportTest, GameModes) {
  // The second row leaves theme, menu and level blank and so adds its rewards to level SU0 above.
  // The third has "break line" for a theme, which opens no theme of its own.
  rows["game_modes"] = {
      {{"Theme_ID", "SU"},
       {"Menu_ID", "A"},
       {"Active", "TRUE"},
       {"Level_id", "SU0"},
       {"Unlock_Cost_Gem", "5"},
       {"Mission_Tier_2", "3"}},
      {{"Solo_Reward_Stars", "0"},
       {"Solo_Reward_Soft", "2.2"},
       {"Party6_Reward_Stars", "0"},
       {"Party6_Reward_Item_Code", "UC0100"}},
      {{"Theme_ID", "break line"}, {"Menu_ID", "B"}},
  };
  const auto csv = ByCsv<LevelEconomyData>("gameModes");
  ASSERT_EQ(csv.themes.size(), 1u);
  // Theme_Active is blank in the sheet; the TRUE under Active belongs to the menu.
  EXPECT_FALSE(csv.themes[0].active);
  ASSERT_EQ(csv.themes[0].menus.size(), 2u);
  EXPECT_TRUE(csv.themes[0].menus[0].active);
  const LevelEconomy& level = csv.themes[0].menus[0].levels.at(0);
  // A blank cost becomes -1, which keeps it apart from a cost of 0.
  EXPECT_EQ(std::pair(level.unlockCost.tokens, level.unlockCost.gems), std::pair(-1, 5));
  // The nine Mission_Tier columns count from 1 and the list from 0, so the 3 under Mission_Tier_2
  // lands at index 1.
  EXPECT_EQ(ToJsonText(level.tiers), "[-1,3,-1,-1,-1,-1,-1,-1,-1]");
  // This reward is rounded up, 2.2 to 3, unlike the upgrade costs in ToolUpgrades, where 2.5 gives
  // 2.
  EXPECT_EQ(level.soloRewardData.starsRewards.at(0).softCurrency, 3);
  EXPECT_EQ(level.partyRewardData.at(5).starsRewards.at(0).itemReward.id, "UC0100");
  EXPECT_TRUE(level.onlineRewardData.starsRewards.empty());

  const auto worksheet = ByWorksheet<LevelEconomyData>("LoadGameModes", "game_modes", "GameMode", "gameModes");
  // By this route menu B of the "break line" row does not join the theme, and the reward that was
  // 3 above is 0.
  ASSERT_EQ(worksheet.themes.at(0).menus.size(), 1u);
  EXPECT_EQ(worksheet.themes[0].menus[0].levels.at(0).soloRewardData.starsRewards.at(0).softCurrency, 0);
}

TEST_F(EconomyImportTest, ABlankRowIsNoExperienceLevel) {
  rows["exp_levels"] = {{{"Rank_Rank", "0"}, {"Exp_Total", "0"}},
                        {{"Rank_Rank", "1"}, {"Exp_Total", "40"}, {"Slot_Ad_Reward", "true"}}};
  // The sheet's closing blank row must add no third entry here. Both routes have to give this same
  // text, and the file on disk has a line break after it.
  const std::string text = R"({"levelDatas":[{"rank":0,"expRequired":0,"slotUnlock":-1,"adSlotUnlock":false},)"
                           R"({"rank":1,"expRequired":40,"slotUnlock":-1,"adSlotUnlock":true}]})";
  ASSERT_EQ(Run(), "");
  EXPECT_EQ(DataFiles()["_Data_JSON/expLevels_Json.txt"], text + '\n');
  EXPECT_EQ(ToJsonText(ByWorksheet<ExpLevelEconomyData>("LoadExpLevel", "exp_levels", "ExpLevel", "expLevels")), text);
}

TEST_F(EconomyImportTest, ToolUpgrades) {
  // The first row comes before any Tool_ID, so there is no tool to hold it and it is dropped. The
  // last row has a blank Tool_ID and stays with CB.
  rows["tool_upgrades"] = {
      {{"Level", "0"}},
      {{"Tool_ID", "CB"}, {"Level", "1"}, {"Soft_Currency_Amount", "2.5"}, {"Hard_Currency_Amount", "3.5"}},
      {{"Level", "5"}, {"Item2_ID", "UC0200"}, {"Item2_Amount", "2"}}};
  const auto levels = ByCsv<ToolUpgradeEconomyData>("toolUpgrades").info.at(0).levels;
  ASSERT_EQ(levels.size(), 2u);
  // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. The index is the place in
  // the list, not the level number, so levels[1] is level 5.
  EXPECT_EQ(std::pair(levels[0].tokens, levels[0].gems), std::pair(2, 4));
  EXPECT_EQ(levels[1].item2Amount, 2);
  const auto worksheet =
      ByWorksheet<ToolUpgradeEconomyData>("LoadToolUpgrade", "tool_upgrades", "ToolUpgrade", "toolUpgrades");
  EXPECT_EQ(worksheet.info.at(0).levels.at(0).gems, 0);
}

TEST_F(EconomyImportTest, Cosmetics) {
  rows["avatar_cosmetics"] = {{{"Cosmetic_Set", "A"},
                               {"Set_Section", "Hair"},
                               {"Item_ID", "HR0"},
                               {"Cost_IAP", "0.99"},
                               {"IAP_Product_Type", "NON-CONSUMABLE"}},
                              {{"Cosmetic_Set", "A"}, {"Item_ID", "HR1"}}};
  rows["kitchen_cosmetics"] = {{{"Tool_Id", "CB"}, {"Item_ID", "TS0"}, {"Cost_Coins", "70"}}};

  const auto hair = ByCsv<AvatarCosmeticEconomyData>("avatarCosmetics").cosmeticSets.at(0).sections.at(0).values;
  ASSERT_EQ(hair.size(), 2u);  // a new set does not end the section
  // A blank Cost_Item_Quantity counts as one item.
  EXPECT_EQ(hair[0].unlockItemQuantity, 1);
  EXPECT_EQ(ToJsonText(hair[0].unlockCost.iapProduct), R"({"iapPrice":0.99,"iapProductId":"","iapProductType":1})");
  const auto skin = Read<KitchenCosmeticEconomyData>("_Data_JSON/ketchenCosmetics").kitchenSets.at(0).values.at(0);
  EXPECT_EQ(std::pair(skin.unlockCost.tokens, skin.bonus), std::pair(70, 0.f));

  const auto outfits = ByWorksheet<AvatarCosmeticEconomyData>("LoadAvatarCosmetic", "avatar_cosmetics",
                                                              "AvatarCosmetic", "avatarCosmetics");
  // Here HR1, whose Set_Section is blank, is not added to the Hair section, so one value is left
  // of the two above.
  EXPECT_EQ(outfits.cosmeticSets.at(0).sections.at(0).values.size(), 1u);
  EXPECT_TRUE(Logged("Cannot parse 'Cost_Item_Quantity' for variantID: HR0 will set default amount of 1"));
  const auto skins = ByWorksheet<KitchenCosmeticEconomyData>("LoadKitchenCosmetic", "kitchen_cosmetics",
                                                             "KitchenCosmetics", "ketchenCosmetics");
  // This loader looks up cost_coin, the sheet's heading is Cost_Coins, and so the 70 is not picked
  // up and the cost stays at -1. The log entry checked below names the heading it wanted.
  EXPECT_EQ(skins.kitchenSets.at(0).values.at(0).unlockCost.tokens, -1);
  EXPECT_TRUE(Logged("[kitchen_cosmetics] No column cost_coin"));

  // 4294967296 is 2^32, one more than 32 bits can hold, so it has to be reported and not wrapped
  // to 0. The heading is row 1 of the sheet, which makes the first entry of rows row 2 in the
  // message.
  rows["avatar_cosmetics"][0]["Cost_Item_Quantity"] = "4294967296";
  EXPECT_THAT(Run({"LoadAvatarCosmetic=Assets/Sheets/avatar_cosmetics.csv"}),
              testing::HasSubstr("avatar_cosmetics, row 2"));
}

TEST_F(EconomyImportTest, MissionsAndTasks) {
  rows["missions"] = {{{"Mission_Tier", "Tier 1"}, {"Mission_Reward_Coins", "9"}},
                      {{"Mission_Reward_Item_ID", "UC0100"}}};
  rows["tasks"] = {{{"Category", "A"}, {"Subcategory", "a"}, {"Amount", "0"}, {"Reward_Gems", "2"}},
                   {{"Category", "B"}, {"Amount", "5"}, {"Reward_ItemID", "CB0000"}, {"Reward_Item_Amount", "3"}}};

  const auto tier = ByCsv<MissionEconomyData>("missions").tiers.at(0);
  ASSERT_EQ(tier.potentialRewards.size(), 3u);  // the blank last row adds one too
  EXPECT_EQ(tier.potentialRewards[0].tokens, 9);
  EXPECT_EQ(tier.potentialRewards[1].itemID, "UC0100");
  // What a blank gives depends on the column: -1 for gold stars, but 0 for all stars and for the
  // delay. The worksheet route below gives -1 for that same delay.
  EXPECT_EQ(std::tuple(tier.goldStars, tier.allStars, tier.delayTime), std::tuple(-1, 0, 0.f));
  const auto steps = Read<TasksEconomyData>("_Data_JSON/tasks").categorys.at(0).subCategorys.at(0).steps;
  // The second task names category B but no subcategory, and its step still goes to the open
  // subcategory "a" of category A. The worksheet route keeps it out, hence one step there.
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(std::pair(steps[0].reward.gems, steps[1].reward.itemAmount), std::pair(2, 3));

  EXPECT_EQ(ByWorksheet<MissionEconomyData>("LoadMission", "missions", "Mission", "missions").tiers.at(0).delayTime,
            -1);
  const auto tasks = ByWorksheet<TasksEconomyData>("LoadTask", "tasks", "Tasks", "tasks");
  EXPECT_EQ(tasks.categorys.at(0).subCategorys.at(0).steps.size(), 1u);
}

TEST_F(EconomyImportTest, ShopAndMarket) {
  // Cells are written to the sheet as they stand, so a name with a comma or quotes has to be
  // quoted here by CSV rules. The second row has no Type and extends the same offer.
  rows["shop"] = {
      {{"Type", "Packs"}, {"ACTIVE", "TRUE"}, {"BUNDLE_NAME", "\"Fish, \"\"fresh\"\"\""}, {"Obtain_ItemID", "UC0100"}},
      {{"Obtain_ItemID", "UC0200"}, {"Obtain_Item_Amount", "4"}, {"Obtain_Extra_ItemID", "CB0000"}}};
  rows["market"] = {{{"Item", "Bolt"}, {"Item_ID", "UC0100"}, {"Catagorey", "Parts"}, {"Cost_Free", "true"}}};

  const auto offer = ByCsv<ShopEconomyData>("shops").types.at(0).values.at(0);
  EXPECT_FALSE(offer.active);
  EXPECT_EQ(offer.bundleName, "Fish, \"fresh\"");
  // The first item has no amount and reads as 0 by this route; the worksheet route gives -1 for
  // it.
  EXPECT_EQ(std::pair(offer.contains.at(0).itemAmount, offer.contains.at(1).itemAmount), std::pair(0, 4));
  EXPECT_EQ(offer.additions.at(0).itemID, "CB0000");
  const auto items = Read<MarketBoardEconomyData>("_Data_JSON/marketBoards").items;
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(std::tuple(items[0].category, items[0].spawnRate, items[0].cost.free), std::tuple("Parts", 0, true));

  const auto loaded = ByWorksheet<ShopEconomyData>("LoadShop", "shop", "Shop", "shops").types.at(0).values.at(0);
  EXPECT_TRUE(loaded.active);
  EXPECT_EQ(loaded.contains.at(0).itemAmount, -1);
  // The worksheet route takes the closing blank row as an item too: one row of data and the stop
  // row make two.
  EXPECT_EQ(
      ByWorksheet<MarketBoardEconomyData>("LoadMarketBoard", "market", "MarketBoard", "marketBoards").items.size(), 2u);
}

TEST_F(EconomyImportTest, ChestsAndLoginRewards) {
  // The second chest has no Active mark and must not appear in the table.
  rows["chests"] = {{{"Active", "TRUE"}, {"Item_ID", "B00100"}, {"Daily_Time", "1.5"}}, {{"Item_ID", "B00000"}}};
  rows["login_rewards"] = {{{"Version", "3"}, {"Week", "1"}, {"Days", "1"}, {"Coins", "50"}},
                           {{"Days", "0"}, {"Item_ID", "UC0100"}}};

  EXPECT_EQ(ToJsonText(ByCsv<CatEconomyData>("_Data_Json/dailyCat").informations),
            R"([{"item":"B00100","amount":0,"category":"","spawnRate":0,"cooldown":1.5}])");
  // One chests sheet feeds both tables in a SyncAll, so they must come out the same.
  EXPECT_EQ(Table("_Data_Json/adCat"), Table("_Data_Json/dailyCat"));
  // A row with Days at 0 starts no new day; its item joins the day opened by the row before, the
  // one with 50 coins.
  EXPECT_EQ(Table("_Data_Json/login_reward").Dump(),
            R"({"version":3,"weeks":[{"rewards":[{"gems":0,"coins":50,"exclusive":false,)"
            R"("items":[{"itemID":"UC0100","amount":0}]}]}]})");

  EXPECT_EQ(ByWorksheet<CatEconomyData>("LoadAdCat", "chests", "AdCat", "_Data_Json/adCat").informations.at(0).amount,
            -1);
  const auto login =
      ByWorksheet<LoginRewardEconomyData>("LoadLoginReward", "login_rewards", "LoginReward", "_Data_Json/login_reward");
  // By this route the row with Days at 0 counts as a reward of its own.
  EXPECT_EQ(login.weeks.at(0).rewards.size(), 2u);
  EXPECT_EQ(login.version, -1);  // the stop mark begins a stretch without one
}

TEST_F(EconomyImportTest, AResetEmptiesTheShopButNotTheChests) {
  rows["shop"] = {{{"Type", "Packs"}}};
  rows["chests"] = {{{"Active", "yes"}}};
  // All five operations share one project and their order matters: both loads come before the
  // reset, so an empty shop shows that the reset cleared it, and the exports come last to show
  // what it left.
  ASSERT_EQ(Run({"LoadShop=Assets/Sheets/shop.csv", "LoadDailyCat=Assets/Sheets/chests.csv", "ResetClasses",
                 "ExportJsonOfSelection", "SetPathAndJson=DailyCat"}),
            "");
  EXPECT_EQ(Table("shops").Dump(), R"({"types":[]})");
  EXPECT_EQ(Table("_Data_Json/dailyCat")["informations"].size(), 1u);
}

}  // namespace
}  // namespace potluck::import_tool
