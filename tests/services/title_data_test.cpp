// The economy tables, as they reach the data model.
#include <ranges>

#include "economy/items/consumables_db.h"
#include "economy/shop/shop_db.h"
#include "economy/tasks/challenge.h"
#include "economy/tasks/challenge_db.h"
#include "engine/data/asset_store.h"
#include "foundation/data/economy_tables.h"
#include "foundation/data/theme_data.h"
#include "foundation/data/tool_data.h"
#include "services/services_test.h"
#include "services/title_data/play_fab_title_consumer.h"

namespace potluck {
namespace {

// Counts in applied how often the sequence of title tables has run to its end, which is how these
// tests tell a finished application from one that stopped halfway.
class TitleDataTest : public ServicesTest {
 protected:
  // Launch does not wait for the menus, so the callback is in place before the wait for the
  // start-up application. The wait wants a count of exactly 1, and a failure here keeps the test
  // body from running.
  void SetUp() override {
    Launch();
    PlayFabTitleConsumer::OnAllTitleDataApplied.Add([this] { ++applied; });
    ASSERT_TRUE(simulation.WaitUntil([&] { return applied == 1; }, 5));
  }

  // Applies everything again with one table changed, and tells whether that ran to its end.
  template <class Table>
  bool ApplyWith(std::string LocalTitleData::* text, const std::function<void(Table&)>& change) {
    // Unary * binds tighter than .*, so the live tables are dereferenced first and the member is
    // picked second. It must stay a reference, because the text is swapped in place.
    std::string& stored = *PlayFabTitleConsumer::localTitleData.*text;
    Table table = *FromJsonText<Table>(stored);
    change(table);
    // The change is made on a parsed copy, and the shipped text is kept to be put back after the
    // run, so each call starts from shipped text. The data model is not put back, which lets a
    // test read what the changed table did.
    const std::string shipped = std::exchange(stored, ToJsonText(table));
    const int before = applied;
    FindComponent<PlayFabTitleConsumer>()->ApplyAllTitleData();
    stored = shipped;
    // The count is read right after the call, so this relies on the callback running inside
    // ApplyAllTitleData and not in a later frame.
    return applied > before;
  }

  int applied = 0;
};

// Flattens cuisines and menus into one running theme number. It is raised before use, so entry 0
// of themesList is skipped: if the first cuisine had 2 menus, they would be themes 1 and 2, and
// the next cuisine would start at 3.
TEST_F(TitleDataTest, EachThemeTakesTheNextMenuOfItsCuisine) {
  const auto table = *FromJsonText<LevelEconomyData>(PlayFabTitleConsumer::localTitleData->GameModesJSON);
  int theme = 0;
  for (const ThemeEconomy& cuisine : table.themes) {
    for (const MenuEconomy& menu : cuisine.menus) {
      const LevelData& level = Design().themesList.at(++theme)->levelDatas.at(2);
      const LevelEconomy& row = menu.levels.at(2);
      EXPECT_EQ(level.uniqueID, row.levelID);
      EXPECT_EQ(level.unlockCondition.levelID, row.conditionLevel);
      // Comparing the JSON text checks the whole reward at once, including its nested fields.
      EXPECT_EQ(ToJsonText(level.playerSets.at(2).bonusRewardAccordingToStar.at(3).party),
                ToJsonText(row.partyRewardData.at(2).starsRewards.at(3)));
    }
  }
  // No theme may be left over: as entry 0 is not counted, the last number used is the length of
  // the list less one.
  EXPECT_EQ(theme, Count(Design().themesList) - 1);
}

// Both prices lie exactly halfway between two cents and are exact in binary. The even cent wins,
// so 0.125 goes down to 0.12 and 0.375 goes up to 0.38; rounding halves up would give 0.13 for the
// first.
TEST_F(TitleDataTest, ShopRowsAreSortedByTypeAndPricedToTheEvenCent) {
  ShopDB& shop = *DataBase::instance->shopDB;
  // The application in SetUp has already run, so the list is emptied to let indexes 0 and 1 below
  // mean rows of this small table.
  shop.iapProducts.clear();
  ASSERT_TRUE(ApplyWith<ShopEconomyData>(&LocalTitleData::ShopJSON, [](ShopEconomyData& table) {
    table = *FromJsonText<ShopEconomyData>(R"({"types": [{"values": [
        {"active": true, "bundleType": "EVENT SPECIAL", "cost": {"iapProduct": {"iapPrice": 0.125, "iapProductId": "a"}}},
        {"active": false, "bundleType": "GEMS", "cost": {"iapProduct": {"iapPrice": 1, "iapProductId": "b"}}},
        {"active": true, "bundleType": "gems", "cost": {"iapProduct": {"iapPrice": 0.375, "iapProductId": "c"}}}]}]})");
  }));
  ASSERT_EQ(shop.eventOffers.size(), 1u);
  EXPECT_TRUE(shop.eventOffers[0].isEventPack && shop.eventOffers[0].isCosmeticSet && shop.eventOffers[0].isIAP);
  EXPECT_TRUE(shop.medalOffers.empty());
  EXPECT_EQ(shop.iapProducts.at(0).iapPrice, 0.12f);
  // This is the third row: the inactive row between the two, priced 1, takes no place in the list.
  EXPECT_EQ(shop.iapProducts.at(1).iapPrice, 0.38f);
}

TEST_F(TitleDataTest, ATaskStepWithBothCurrenciesPaysTheCoinAmount) {
  ASSERT_TRUE(ApplyWith<TasksEconomyData>(&LocalTitleData::TasksJSON, [](TasksEconomyData& table) {
    // Replaces the steps of one subcategory, which reaches the data model as the first adsWatched
    // group.
    FromJson(
        *Json::Parse(R"([{"amount": 4, "reward": {"tokens": 70, "gems": 5}}, {"reward": {"tokens": -1, "gems": -1}}])"),
        table.categorys[8].subCategorys[0].steps);
  }));
  const std::vector<ChallengeStep>& steps = DataBase::instance->challengeDB->challengeGroups.adsWatched[0]->steps;
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_TRUE(steps[0].grantSoftCurrency && steps[0].grantHardCurrency);
  // A step has a single quantity, so with 70 tokens and 5 gems both flags are set but only the 70
  // is kept. In the second step, -1 for both means that nothing is granted.
  EXPECT_EQ(steps[0].rewardQuantity, 70);
  EXPECT_FALSE(steps[1].grantSoftCurrency || steps[1].grantHardCurrency || steps[1].grantItem);
}

// The table type is named in each call because a lambda gives the compiler nothing to deduce it
// from.
TEST_F(TitleDataTest, ATableThatLacksSomethingStopsTheSequence) {
  using Data = LocalTitleData;
  EXPECT_FALSE(ApplyWith<LevelEconomyData>(&Data::GameModesJSON, [](auto& t) { t.themes[0].menus.clear(); }));
  EXPECT_FALSE(
      ApplyWith<LevelEconomyData>(&Data::GameModesJSON, [](auto& t) { t.themes[0].menus[0].levels.resize(1); }));
  EXPECT_FALSE(ApplyWith<LevelEconomyData>(&Data::GameModesJSON,
                                           [](auto& t) { t.themes[0].menus[0].levels[0].tiers.resize(8); }));
  EXPECT_FALSE(
      ApplyWith<ToolUpgradeEconomyData>(&Data::ToolUpgradesJSON, [](auto& t) { t.info.back().levels.resize(32); }));
  EXPECT_FALSE(ApplyWith<TasksEconomyData>(&Data::TasksJSON, [](auto& t) { t.categorys.resize(3); }));
  EXPECT_FALSE(
      ApplyWith<MarketBoardEconomyData>(&Data::MarketBoardJSON, [](auto& t) { t.items[0].data.itemID = "CP9999"; }));
  EXPECT_FALSE(ApplyWith<AvatarCosmeticEconomyData>(&Data::AvatarCosmeticsJSON,
                                                    [](auto& t) { t.cosmeticSets[0].sections.resize(3); }));
  // An empty list of mission tiers is accepted, and the sequence completes even though the earlier
  // ones stopped.
  EXPECT_TRUE(ApplyWith<MissionEconomyData>(&Data::MissionsJSON, [](auto& t) { t.tiers.clear(); }));
}

TEST_F(TitleDataTest, TheShippedTablesReadCleanAndADamagedOneIsNamedWithItsField) {
  using Data = LocalTitleData;
  // Takes the errors and empties the whole log, so each call returns only what was logged since
  // the one before.
  const auto errors = [&] {
    std::vector<std::string> logged;
    for (const LogEntry& entry : phone().log)
      if (entry.level == LogLevel::Error) logged.push_back(entry.text);
    phone().log.clear();
    return logged;
  };
  EXPECT_THAT(errors(), testing::IsEmpty());
  EXPECT_THAT(AssetStore::Current().errors(), testing::IsEmpty());
  // Entry 0 is passed over here too, as no cuisine's menu is applied to it.
  for (const ThemeData* theme : Design().themesList | std::views::drop(1)) {
    EXPECT_NE(theme->cuisineData, nullptr) << theme->uniqueID;
    for (const LevelData& level : theme->levelDatas) EXPECT_EQ(level.themeData, theme) << level.uniqueID;
  }
  for (const ToolData* tool : Design().toolsList) {
    EXPECT_TRUE(!tool->skins.empty() && tool->skins[0] && tool->toolPrefab()) << tool->uniqueID;
  }
  for (std::string Data::* text :
       {&Data::GameModesJSON, &Data::ShopJSON, &Data::MissionsJSON, &Data::ToolUpgradesJSON, &Data::ExpLevelsJSON,
        &Data::TasksJSON, &Data::MarketBoardJSON, &Data::AvatarCosmeticsJSON, &Data::DailyCatJSON, &Data::AdCatJSON,
        &Data::KitchenCosmeticsJSON, &Data::LoginRewardJSON}) {
    EXPECT_FALSE((*PlayFabTitleConsumer::localTitleData.*text).empty());
  }

  // Text cut off in the middle is damaged as a whole, while text that parses but holds a wrong
  // type is reported by its path. Indexes in the path count from 0, so values[1] is the second
  // row.
  const struct {
    std::string Data::* table;
    std::string text, logged;
  } cases[] = {
      {&Data::GameModesJSON, "", "The game modes table cannot be applied: it is missing"},
      {&Data::ShopJSON, R"({"types": [{"values": [{)", "The shop table cannot be applied: it is damaged"},
      {&Data::ShopJSON, R"({"types": [{"name": "GEMS", "values": [{}, {"bundleDuration": "two"}]}]})",
       R"(The shop table has a damaged field, types[0].values[1].bundleDuration: cannot hold "two")"},
      {&Data::MissionsJSON, "[]", "The missions table has a damaged field, its whole text: cannot hold this list"},
      {&Data::LoginRewardJSON, "7", "The login rewards table has a damaged field, its whole text: cannot hold 7"},
  };
  for (const auto& [table, text, logged] : cases) {
    SCOPED_TRACE(text);
    std::string& stored = *PlayFabTitleConsumer::localTitleData.*table;
    const std::string shipped = std::exchange(stored, text);
    FindComponent<PlayFabTitleConsumer>()->ApplyAllTitleData();
    // Put back before the check, so each case damages one table only.
    stored = shipped;
    EXPECT_THAT(errors(), testing::Contains(testing::HasSubstr(logged)));
  }
}

using PromotionTest = ServicesTest;

// The order of the rounds matters: the backend and the phone's files last through all three, so
// the second "spring" is an id already seen.
TEST_F(PromotionTest, OnlyANewRefreshIdRotatesThePromotions) {
  for (const auto& [id, rotates] : {std::pair{"spring", true}, {"spring", false}, {"summer", true}}) {
    backend().SetTitleData(backend::kPromotionRefreshIdKey, id);
    Launch();
    // With the file gone before the boot goes on, finding it afterwards proves that this run wrote
    // it.
    phone().files.Delete("LocalTitleData");
    ASSERT_TRUE(ReachMenus());
    EXPECT_EQ(DataBase::instance->shopDB->refreshPromotions, rotates) << id;
    EXPECT_EQ(phone().files.Exists("LocalTitleData"), rotates) << id;
    ASSERT_TRUE(Play("quit"));
  }
}

}  // namespace
}  // namespace potluck
