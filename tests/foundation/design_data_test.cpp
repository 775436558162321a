/*
 * Writes a small set of design data as JSON assets, loads it through a registry and checks the
 * rules that work on it, from damaged files and translated names to tool rates, unlocking, scores
 * and random levels. The fixture must write the files before it spawns the registry that loads
 * them. Tests then change the loaded objects directly; since levels, themes and tools refer to one
 * another, a change to one shows in the answers of the others. Level events are gathered as
 * strings in one list, which lets a test check their order.
 */
#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "engine/data/asset_store.h"
#include "foundation/data/cuisine_data.h"
#include "foundation/data/data_base.h"
#include "foundation/data/economy_tables.h"
#include "foundation/data/ingredient_data.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/theme_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/data/tool_skin_data.h"
#include "foundation/localization/localization.h"
#include "services/save/global_save.h"
#include "services/save/local_save_load.h"
#include "services/title_data/play_fab_title_consumer.h"
#include "support/device_test.h"

namespace potluck {
namespace {

using testing::Each;
using testing::ElementsAre;

// A playground, and one building with two themes of two levels. The board fillets fish and the pot boils fillets.
class DesignDataTest : public DeviceTest {
 protected:
  DesignDataTest() {
    Put("DataBase", "DataBaseAsset", R"("levelDesignData": "Design", "coins": "Coins", "gems": "Gems")");
    Put("Coins", "SoftCurrency", R"("currencyName": "Coins")");
    Put("Gems", "HardCurrency", R"("currencyName": "Gems")");
    Put("Design", "LevelDesignData", R"("toolsList": ["Board", "Pot"], "themesList": ["Yard", "Tacos1", "Tacos2"],
        "buildingList": ["Cantina"], "cuisinesList": ["Tacos"], "bonusRewardAccordingToStarCount": [{}])");
    Put("Cantina", "BuildingData", R"("themedatas": ["Tacos1", "Tacos2"])");
    Put("Tacos", "CuisineData", R"("themeDatas": ["Tacos1", "Tacos2"])");
    Put("Yard", "ThemeData", R"("levelDatas": [{"uniqueID": "PL0"}])");
    Put("Tacos1", "ThemeData", R"("uniqueID": "TA", "levelDatas": [{"uniqueID": "TA1"}, {"uniqueID": "TA2",
        "recipeList": ["Stew"], "playerSets": [{"tools": ["Pot", "Pot"]}, {"tools": ["Board", "Pot"]}]}])");
    Put("Tacos2", "ThemeData", R"("levelDatas": [{"uniqueID": "TA3"}, {"uniqueID": "TA1"}])");
    Put("Stew", "RecipeData", R"("step1_Ingredients": ["Broth"], "step2_Ingredients": ["Broth"])");
    Put("Fish", "IngredientData", R"("objNameEditor": "Raw fish", "locKey": "Fish", "isSpecial": true)");
    Put("Fillet", "IngredientData", R"("objNameEditor": "Fillet", "locKey": "Untranslated")");
    Put("Broth", "IngredientData", R"("id": 2)");
    Put("Board", "ToolData", R"("uniqueID": "CB", "BaseRate": 10, "skins": ["Wood", "", "Steel"],
        "outputPairs": [{"input": "Fish", "tool": "Board", "output": "Fillet"}])");
    Put("Pot", "ToolData", R"("upgradable": false, "outputPairs": [{"input": "Fillet", "output": "Broth"}])");
    Put("Wood", "ToolSkinData", R"("itemID": "TS0100", "_recipeStatesAddress": ["idle", "busy"])");
    Put("Steel", "ToolSkinData", R"("abilities": [{"type": 1}], "toolPrefab": "Tools/Steel")");
    host.assetFiles.files["Texts/food.csv"] = "Term,en,es\nIngredients/Fish_Name,Fish,Pescado\n";

    Spawn<Localization>();
    design = NewRegistry().levelDesignData;
    board = design->toolsList[0];
    // Each level adds 5 percent, so a rate can be worked out from its level: level 2 gives 10
    // percent and level 30 gives 150.
    for (int i = 0; i < ToolData::kConfigCount; ++i)
      board->upgradeConfig[i] = {.level = i, .increasePercentage = 5.f * i};
    LevelData::OnLevelUnlocked.Add([this](LevelData& level) { heard.push_back("unlocked " + level.uniqueID); });
    LevelData::OnLevelUnlockInvalid.Add([this](LevelData& level) { heard.push_back("refused " + level.uniqueID); });
  }

  // Fields is the bare list of JSON members, without braces. It must not be empty, because a comma
  // always precedes it. A second Put to the same path replaces the first.
  void Put(std::string_view path, std::string_view type, std::string_view fields) {
    host.assetFiles.files[AssetStore::FileOf(path)] = Format(R"({{"$type": "{}", {}}})", type, fields);
  }

  DataBase& NewRegistry() {
    return Spawn<DataBase>([](DataBase& registry) { registry.LoadContents(); });
  }

  // Dereferences the result unchecked, so pass only the ID of a level that the fixture has loaded.
  // TA1 occurs in both Tacos1 and Tacos2; the one in Tacos1 is found.
  LevelData& Level(std::string_view id) const { return *design->GetLevelDataFromID(id); }

  // Coins are set both in the currency and in the save, gems only in the currency. Funds reads
  // coins back from the save, so a charge that left the save alone would fail the tests.
  static void SetFunds(float coins, float gems) {
    DataBase::instance->coins->amount = LocalSaveLoad::data->softCurrency.coins = coins;
    DataBase::instance->gems->amount = gems;
  }
  static std::pair<float, float> Funds() {
    return {LocalSaveLoad::data->softCurrency.coins, DataBase::instance->gems->amount};
  }

  LevelDesignData* design;
  ToolData* board;
  std::vector<std::string> heard;
};

TEST_F(DesignDataTest, LoadingSetsTheBackReferences) {
  EXPECT_THAT(AssetStore::Current().errors(), ElementsAre());
  // The Tacos asset gives no uniqueID of its own; the expected one is that of Tacos1, the first
  // theme in its list.
  EXPECT_EQ(Level("TA3").themeData->cuisineData->uniqueID, "TA");
  EXPECT_EQ(board->skins[0]->toolSkin.itemID, "TS0100");
  // Each player set must own its rewards: writing 5 into the first may not change the -1 that the
  // second has by default.
  Level("TA1").playerSets[0].bonusRewardAccordingToStar.at(0).solo.softCurrency = 5;
  EXPECT_EQ(Level("TA1").playerSets[1].bonusRewardAccordingToStar.at(0).solo.softCurrency, -1);
}

TEST_F(DesignDataTest, ADamagedAssetIsReportedByFileAndField) {
  // A bad field costs only itself: Broken still loads, with one error for each of its three
  // faults. Stew exists but is a recipe, where an ingredient is expected. Garbled is cut off in
  // mid-JSON, so it gives no asset at all, only an error.
  Put("Broken", "ToolData", R"("BaseRate": "fast", "skins": ["Wood", "Glass"], "outputPairs": [{"input": "Stew"}])");
  host.assetFiles.files[AssetStore::FileOf("Garbled")] = R"({"$type": "ToolData", "BaseRate": )";
  EXPECT_NE(LoadAsset<ToolData>("Broken"), nullptr);
  EXPECT_EQ(LoadAsset<ToolData>("Garbled"), nullptr);
  const std::string file = AssetStore::FileOf("Broken");
  EXPECT_THAT(
      AssetStore::Current().errors(),
      testing::IsSupersetOf({file + R"(, BaseRate: cannot hold "fast")", file + R"(, skins[1]: cannot find "Glass")",
                             file + R"(, outputPairs[0].input: "Stew" is of another type)"}));
  EXPECT_THAT(AssetStore::Current().errors(), testing::Contains(testing::StartsWith(AssetStore::FileOf("Garbled"))));
}

TEST_F(DesignDataTest, TheRegistryKeepsTheFirstOfEverything) {
  const DataBase* first = DataBase::instance;
  // A second registry must not take over from the first. Levels can be looked up by ID only once
  // the title data has been applied, which is why the same search first finds nothing.
  NewRegistry();
  EXPECT_EQ(DataBase::instance, first);
  EXPECT_EQ(DataBase::FindLevel("TA1"), nullptr);
  PlayFabTitleConsumer::OnAllTitleDataApplied();
  EXPECT_EQ(DataBase::FindLevel("TA1"), &design->themesList[1]->levelDatas[0]);
}

TEST_F(DesignDataTest, NamesFollowTheLanguageThatThePhoneHasSaved) {
  // Fish has a term in the CSV, which wins over its editor name "Raw fish". Fillet has a locKey
  // without a term and falls back to its editor name.
  EXPECT_EQ(LoadAsset<IngredientData>("Fish")->objName(), "Fish");
  EXPECT_EQ(LoadAsset<IngredientData>("Fillet")->objName(), "Fillet");
  GlobalSave::data->language = "es";
  GlobalSave::Save();

  // A second device on the same host stands for a restart: it starts afresh but finds the language
  // that was saved. The scope makes it current, so it must come before the spawns.
  Device restarted(host, {});
  Device::Scope inRestarted(restarted);
  Spawn<Localization>();
  NewRegistry();
  EXPECT_EQ(LoadAsset<IngredientData>("Fish")->objName(), "Pescado");
}

TEST_F(DesignDataTest, RatesFollowUpgradesAndBoosts) {
  // The handler reads the level while the event is being raised and sees 0, then 1, so the event
  // comes before the level goes up.
  ToolData::OnToolUpgraded.Add([this] { heard.push_back(Format("from {}", board->upgradeLevel)); });
  board->UpgradeTool();
  board->UpgradeTool();
  EXPECT_THAT(heard, ElementsAre("from 0", "from 1"));
  // Base rate 10 at level 2 is 10 * 1.10 = 11; the boosted rate adds 10 percent once more, 11 *
  // 1.10 = 12.1.
  EXPECT_FLOAT_EQ(board->rate, 11);
  EXPECT_FLOAT_EQ(board->GetBoostedToolRate(), 12.1f);

  board->boostLevel = 40;
  // With the boost aimed at the other tool, BoostTool leaves this rate at 11. The boosted level is
  // still worked out, and the boost of 40 is held at level 30. Once the boost is aimed at the
  // board, the rate becomes 10 * 2.50 = 25.
  design->boostModifiers.singleTool = design->toolsList[1];
  board->BoostTool();
  EXPECT_FLOAT_EQ(board->rate, 11);
  EXPECT_EQ(board->GetBoostedLevel().level, 30);
  design->boostModifiers.singleTool = board;
  board->BoostTool();
  EXPECT_FLOAT_EQ(board->rate, 25);

  for (ToolData* tool : design->toolsList) tool->ResetTool();
  EXPECT_EQ(board->upgradeLevel, 0);
  // A tool that cannot be upgraded counts as being at its maximum, even just after a reset.
  EXPECT_TRUE(design->toolsList[1]->isMaxTool());
}

TEST_F(DesignDataTest, ASkinThatIsNotThereGivesTheStandardOne) {
  // An index outside the three slots, such as -1 or 3, gives the first skin rather than an error.
  for (int index : {-1, 1, 3}) EXPECT_EQ(board->GetSkin(index), board->skins[0]) << index;
  EXPECT_FALSE(board->HasToolAbility(ToolAbility::Type::MultiTap));
  LocalSaveLoad::SetCurrentToolSkin("CB", 2);
  EXPECT_TRUE(board->HasToolAbility(ToolAbility::Type::MultiTap));
  EXPECT_EQ(board->toolPrefab(), "Tools/Steel");
  EXPECT_FALSE(design->toolsList[1]->toolPrefab());
  EXPECT_EQ(board->skins[0]->GetRecipeState(1), "busy");
  // There are two states, so index 2 is past the end and gives the first.
  EXPECT_EQ(board->skins[0]->GetRecipeState(2), "idle");
}

TEST_F(DesignDataTest, UnlockConditions) {
  SetFunds(100, 10);
  board->upgradeLevel = 2;
  Level("TA1").completed = true;
  Level("TA1").themeData->starProgression = 11;
  // Having exactly the price is enough, and one more gem or coin than the funds is not. Stars
  // count only together with a levelID: 12 alone passes with 11 earned, but fails once TA1 is
  // named. A named level must also be completed, and an unknown level or tool keeps the level
  // shut.
  const std::pair<UnlockCondition, bool> cases[] = {
      {{}, true},
      {{.gems = 10, .coins = 100}, true},
      {{.gems = 11}, false},
      {{.coins = 101}, false},
      {{.stars = 12}, true},
      {{.stars = 11, .levelID = "TA1"}, true},
      {{.stars = 12, .levelID = "TA1"}, false},
      {{.levelID = "TA3"}, false},
      {{.levelID = "XX0"}, false},
      {{.toolID = "CB", .toolLevel = 2}, true},
      {{.toolID = "CB", .toolLevel = 3}, false},
      {{.toolID = "XX"}, false},
  };
  for (const auto& [condition, opens] : cases) {
    Level("TA1").unlockCondition = Level("TA2").unlockCondition = condition;
    EXPECT_EQ(Level("TA2").CanUnlockLevel(), opens) << ToJsonText(condition);
    EXPECT_TRUE(Level("TA1").CanUnlockLevel());  // the first of an open theme
  }
}

TEST_F(DesignDataTest, UnlockingChargesAtOnceAndNeverIntoDebt) {
  SetFunds(150, 10);
  for (LevelData* level : design->AllLevels()) {
    level->locked = true;
    level->unlockCondition = {.gems = 10, .coins = 50};
  }
  // Takes 50 of 150 coins and the only 10 gems. TA3 costs the same and can no longer be paid, so
  // its next two calls leave it locked, with a single refusal between them. Forcing its theme open
  // then unlocks it without a charge, and the funds stay at 100 and 0.
  Level("TA2").UnlockLevel(true);
  EXPECT_EQ(Funds(), std::pair(100.f, 0.f));
  Level("TA3").UnlockLevel(false);
  Level("TA3").UnlockLevel(true);
  EXPECT_TRUE(Level("TA3").locked);
  Level("TA3").themeData->forceUnlocked = true;
  Level("TA3").UnlockLevel(true);
  EXPECT_EQ(Funds(), std::pair(100.f, 0.f));
  EXPECT_THAT(heard, ElementsAre("unlocked TA2", "refused TA3", "unlocked TA3"));
}

TEST_F(DesignDataTest, ResultsCountForTheWholeBuilding) {
  LevelData::OnAllMenusInThemeCompleted.Add([this](ThemeData& theme) { heard.push_back(theme.uniqueID); });
  // TA1 and TA2 complete their theme; finishing TA2 again must not announce it twice.
  for (const char* id : {"TA1", "TA2", "TA2"}) Level(id).CompleteLevel();
  EXPECT_THAT(heard, ElementsAre("TA"));

  // The best score is copied to each entry, so 0, 2, 1 becomes 2, 2, 2.
  Level("TA1").highScores = {0, 2, 1};
  Level("TA1").UpdateHighScore();
  EXPECT_THAT(Level("TA1").highScores, Each(2));
  Level("TA3").highScores = {5};
  // Called on the playground's theme, yet both themes of the building get the same total: 2 from
  // TA1 and 5 from TA3 make 7.
  design->themesList[0]->UpdateThemeStarProgression(0);
  EXPECT_EQ(design->themesList[1]->starProgression, 7);
  EXPECT_EQ(design->themesList[2]->starProgression, 7);
  EXPECT_FALSE(design->themesList[0]->allCoursesCompleted);
}

TEST_F(DesignDataTest, ALevelNeedsTheSourcesOfItsIngredients) {
  std::vector<std::string_view> names;
  // Stew uses Broth in both steps, and both stay in the list. The sources follow, traced back
  // through the tools: the pot makes Broth from Fillet, the board makes Fillet from Fish, and each
  // is added once.
  for (const IngredientData* ingredient : Level("TA2").ProcessedIngredients()) names.push_back(ingredient->assetName());
  EXPECT_THAT(names, ElementsAre("Broth", "Broth", "Fillet", "Fish"));

  // The board's pair takes Fish, a special ingredient, so it is barred until the level allows
  // those.
  EXPECT_FALSE(board->outputPairs[0].CanPerformInLevel(&Level("TA2")));
  Level("TA2").allowSpecial = true;
  EXPECT_TRUE(board->outputPairs[0].CanPerformInLevel(&Level("TA2")));
}

TEST_F(DesignDataTest, ARandomLevelIsOpenOnOfferAndNotThePlayground) {
  design->themesList[2]->active = false;
  Level("TA1").locked = true;
  // TA2 is the only candidate left: Tacos2 is inactive, TA1 is locked and PL0 belongs to the
  // playground. Repeating the draw matters, since a second candidate with an even chance would
  // slip through 20 draws only about once in a million.
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(design->GetRandomAvailableLevel(), &Level("TA2"));
  Level("TA2").locked = true;
  EXPECT_EQ(design->GetRandomAvailableLevel(), nullptr);
}

TEST(EconomyTables, AbsentKeysKeepTheirDefaults) {
  const auto table = FromJsonText<LevelEconomyData>(
      R"({"themes":[{"menus":[{"levels":[{"soloRewardData":{"starsRewards":[{"experience":5}]}}]}]}]})");
  EXPECT_TRUE(table->themes.at(0).active);
  EXPECT_EQ(ToJsonText(table->themes[0].menus.at(0).levels.at(0).soloRewardData.starsRewards.at(0)),
            R"({"softCurrency":-1,"hardCurrency":-1,"experience":5,"itemReward":{"id":"","amount":0}})");
}

}  // namespace
}  // namespace potluck
