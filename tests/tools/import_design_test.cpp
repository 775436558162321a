/*
 * Runs the design importer on small sheets held in memory and checks the assets, log and files
 * that result. A test edits rows or headers, or puts an asset in place, then calls Run, which
 * returns an empty text on success and otherwise the error. After that it reads Design, Logged or
 * DataFiles. There are two routes to the same data, a list of worksheet operations and the CSV
 * import, and many tests run on both to pin down where they agree and where they differ.
 */
#include "foundation/data/building_data.h"
#include "foundation/data/ingredient_data.h"
#include "foundation/data/recipe_data.h"
#include "foundation/data/theme_data.h"
#include "foundation/data/tool_data.h"
#include "tools/import_fixture.h"

namespace potluck::import_tool {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each entry is an operation, with its file after the equals sign where it reads one; LoadBuilding
// reads none. Ingredients, recipes and levels are each read by two operations, the second adding
// what links the rows to other data.
const std::vector<std::string> kWorksheetRoute = {
    "LoadTools=Assets/Sheets/tools.csv",
    "LoadIngredients=Assets/Sheets/ingredients.csv",
    "LoadToolInOutput=Assets/Sheets/ingredients.csv",
    "LoadRecipes=Assets/Sheets/recipes.csv",
    "LoadRecipeIngredients=Assets/Sheets/recipes.csv",
    "LoadThemes=Assets/Sheets/levels.csv",
    "LoadThemeLevels=Assets/Sheets/levels.csv",
    "LoadBuilding",
    "LoadScoringSystem=Assets/Sheets/score.csv",
};

// Joins the names in list order, so one comparison checks content, order and length together. The
// list must hold no null pointers, as each one is followed.
std::string Names(const auto& assets) {
  std::vector<std::string> names;
  for (const ObjData* asset : assets) names.push_back(asset->objNameEditor);
  return Join(names, ",");
}

// The parameter is true for the worksheet operations and false for Run's default, the CSV route. A
// test compares with GetParam() wherever the two routes are meant to differ.
class BothRoutesTest : public ImportTest, public testing::WithParamInterface<bool> {
 protected:
  std::string Import() { return GetParam() ? Run(kWorksheetRoute) : Run(); }
};
// The last argument ends the test names in Worksheets or Csv instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Import, BothRoutesTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Worksheets" : "Csv"; });

TEST_P(BothRoutesTest, ListsToolsAndIngredientsInRowOrderAndPairsThem) {
  ASSERT_EQ(Import(), "");
  const LevelDesignData& design = Design();
  ASSERT_EQ(Names(design.toolsList), "Pot,Board");
  const ToolData &pot = *design.toolsList[0], &board = *design.toolsList[1];
  EXPECT_EQ(pot.BaseRate, 2.5f);
  EXPECT_FALSE(pot.upgradable);
  EXPECT_TRUE(board.upgradable);
  EXPECT_EQ(board.id, 1);
  EXPECT_EQ(board.upgradeConfig[30].increasePercentage, 60);
  EXPECT_EQ(board.upgradeConfig[2].overcookPercentage, 7);

  const auto& ingredients = design.ingredientsList;
  ASSERT_EQ(Names(ingredients), "Fish,Fillet,Plate,Inedible");
  // One pairing has to turn up in three places: as an output of the fish, as an input of the
  // fillet and on the board that does the work. ElementsAre also rules out a second copy in any of
  // them.
  const ToolInOutput filleting{.input = ingredients[0], .tool = design.toolsList[1], .output = ingredients[1]};
  EXPECT_THAT(ingredients[0]->outputPairs, ElementsAre(filleting));
  EXPECT_THAT(ingredients[1]->inputPairs, ElementsAre(filleting));
  ASSERT_THAT(board.outputPairs, ElementsAre(filleting));
  // Checked on its own, since the expected pairing above does not set this field. The ASSERT
  // before it guarantees that there is an element 0.
  EXPECT_TRUE(board.outputPairs[0].isSpecial);
  EXPECT_TRUE(ingredients[2]->isIndestructable);
  EXPECT_EQ(ingredients[0]->volatileOutput, ingredients[3]);
  EXPECT_EQ(design.ineditableTarget, ingredients[3]);
  // Only the worksheet route logs this summary, so the result must equal the parameter; 4 is the
  // number of ingredients listed above.
  EXPECT_EQ(Logged("<color=red>999</color> List length = 4"), GetParam());
}

TEST_P(BothRoutesTest, FillsRecipesLevelsBuildingsAndScoring) {
  ASSERT_EQ(Import(), "");
  const LevelDesignData& design = Design();
  const RecipeData &sashimi = *design.recipesList.at(0), &stew = *design.recipesList.at(1);
  EXPECT_EQ(Names(sashimi.step1_Ingredients), "Fillet");
  EXPECT_EQ(Names(stew.step2_Ingredients), "Plate");
  EXPECT_EQ(stew.toolOutput, design.toolsList[0]);
  EXPECT_EQ(sashimi.timerDuration, 60);  // an empty deviation adds nothing
  EXPECT_EQ(stew.timerDuration, 59);

  const LevelData& level = *design.GetLevelDataFromID("SU0100");
  EXPECT_EQ(level.themeData->uniqueID, "SU");
  EXPECT_EQ(level.idInTheme, 4);
  EXPECT_EQ(level.duration, 90);
  EXPECT_THAT(level.multiplayerDuration, ElementsAre(90, 120));
  // The three lists are joined without a separator, so this stands for one ingredient, Fish, one
  // recipe, Stew, and one plate, Plate.
  EXPECT_EQ(Names(level.ingredientList) + Names(level.recipeList) + Names(level.plateList), "FishStewPlate");
  // A tool may stand in a player set more than once, and the repeats are kept.
  EXPECT_EQ(Names(level.playerSets[0].tools), "Board,Board");
  EXPECT_EQ(level.playerSets[0].numSlots, 4);
  EXPECT_EQ(level.playerSets[1].numSlots, 6);
  EXPECT_EQ(level.playerSets[0].scoreForStars[0], 100);
  EXPECT_EQ(level.playerSets[5].bonusRewardAccordingToStar.size(), 2u);

  EXPECT_EQ(Names(design.buildingList), "0 Yard,1 Bar");
  EXPECT_EQ(design.recipeScore_ScoreBase, 50);  // the blank last row changes nothing
  EXPECT_EQ(design.star2RatioRecipe, 0.3f);
}

TEST_P(BothRoutesTest, KeepsWhatIsWrittenByHandAndChangesNothingASecondTime) {
  // The tips and the gem condition exist only in this asset, so they survive only if the import
  // merges its rows into the existing level instead of building a new one.
  PutAsset("ThemesData/Sushi", "ThemeData",
           R"("objNameEditor": "Sushi", "levelDatas": [{"TipsSolo": ["Tips/Chop"], "unlockCondition": {"gems": 5}}])");
  ASSERT_EQ(Import(), "");
  const LevelData& level = Design().themesList.at(0)->levelDatas.at(0);
  EXPECT_THAT(level.TipsSolo, ElementsAre("Tips/Chop"));
  EXPECT_EQ(level.unlockCondition.gems, 5);
  EXPECT_EQ(Design().toolsList[0]->locKey, "Pot");

  // A refused import would leave the files alike as well, so the second run must also succeed
  // before the comparison means anything.
  const FileMap first = DataFiles();
  ASSERT_EQ(Import(), "");
  EXPECT_EQ(DataFiles(), first);
}

TEST_P(BothRoutesTest, ARowWithoutAnAssetIsReportedAndLeavesNoGap) {
  // The row without an asset goes between Pot and Board, where a gap in the list would show.
  rows["tools"].insert(rows["tools"].begin() + 1, Cells{{"Tool", "Wok"}});
  rows["tools"].push_back({{"Tool", "break line"}});
  // This row follows the break line, so it must not be read: the list still ends at Board.
  rows["tools"].push_back({{"Tool", "Pot"}});
  // After the insertion, row 2 is Board. The unknown tool took no place, so Board is expected to
  // have ID 1, and the message names that expected number, not the 2 in the sheet.
  rows["tools"][2]["ID"] = "2";
  ASSERT_EQ(Import(), "");
  EXPECT_EQ(Names(Design().toolsList), "Pot,Board");
  EXPECT_TRUE(Logged("No Tool data found with name matching <color=red>Wok</color> in Resource folder"));
  EXPECT_EQ(Logged("Tool ID not match : <color=red>1</color>, Check spreadsheet"), GetParam());
}

// The worksheet route turns a fraction into 0. The CSV route keeps 2.5 for a fractional field and
// rounds star scores to whole numbers with halves going to the even one: 1250.5 becomes 1250 and
// 1251.5 becomes 1252.
TEST_P(BothRoutesTest, TheRoutesReadFractionsDifferently) {
  rows["ingredients"][1]["TransformRequirement"] = "2.5";
  rows["levels"][0].insert({{"Star1", "1250.5"}, {"Star2", "1251.5"}});
  ASSERT_EQ(Import(), "");
  const auto& stars = Design().AllLevels().at(0)->playerSets[0].scoreForStars;
  EXPECT_EQ(Design().ingredientsList[1]->transformRequirement, GetParam() ? 0 : 2.5f);
  EXPECT_EQ(stars[1], GetParam() ? 0 : 1250);
  EXPECT_EQ(stars[2], GetParam() ? 0 : 1252);
}

// The worksheets report ids and names that do not add up, and go on. The CSV route only reports a missing asset.
TEST_F(ImportTest, EachSheetReportsWhatDoesNotAddUp) {
  using Change = std::function<void(std::map<std::string, std::vector<Cells>>&)>;
  // Each case makes one change to the rows and names the message it must cause. csvToo marks the
  // messages that the CSV route gives as well. In the "ID not match" messages the number is the ID
  // expected at that place, so a fifth ingredient without an ID is reported as 4.
  const struct {
    Change change;
    std::string message;
    bool csvToo = false;
  } cases[] = {
      {[](auto& r) { r["tools"].push_back({{"Tool", "Board"}, {"ID", "2"}}); },
       "Tool name repeated : <color=red>Board</color>, Check spreadsheet"},
      {[](auto& r) { r["tools"].push_back({{"Tool", "BREAK LINE"}}); }, "Tool list Break line reached"},
      {[](auto& r) { r["ingredients"].push_back({{"Ingredient", "Fish"}}); },
       "Ingredient ID not match : <color=red>4</color>, Check Spreadsheet"},
      {[](auto& r) { r["ingredients"].push_back({{"Ingredient", "Fish"}, {"Ingredient ID", "4"}}); },
       "Ingredient name repeated : <color=red>Fish</color>, Check spreadsheet"},
      {[](auto& r) { r["ingredients"].push_back({{"Ingredient", "Roe"}}); },
       "No ingredient data found with name matching <color=red>Roe</color> in Resource folder", true},
      {[](auto& r) { r["ingredients"].push_back({{"Ingredient", "Break Line"}, {"Ingredient ID", "BREAK LINE"}}); },
       "Ingredient list Break line reached"},
      {[](auto& r) { r["recipes"][1]["RecipeID"] = "5"; },
       "Recipe ID not match : <color=red>1</color>, check spreadsheet"},
      {[](auto& r) { r["recipes"].push_back({{"Recipe Name", "Stew"}, {"RecipeID", "2"}}); },
       "Recipe name repeated : <color=red>Stew</color>, Check spreadsheet"},
      {[](auto& r) { r["recipes"].push_back({{"Recipe Name", "Curry"}}); },
       "No Recipe data found with name matching <color=red>Curry</color> in Resource folder", true},
      {[](auto& r) { r["recipes"][0]["Step block"] = "pt. 1"; },
       "Step name incorrect on spreadsheet : <color=red>pt. 1</color>"},
      {[](auto& r) { r["recipes"][2]["Ingredient ID"] = "9"; }, "No ingredient found with ID : <color=red>9</color>"},
      {[](auto& r) { r["recipes"][1]["tool ID"] = "5"; }, "No tool found with ID : <color=red>5</color>"},
      {[](auto& r) { r["recipes"].push_back({{"Recipe Name", "break line"}}); }, "Recipe list Break line reached"},
      {[](auto& r) { r["levels"][1]["Players"] = "7P"; }, "Players count column has invalid text. Check spreadsheet"},
      {[](auto& r) { r["levels"][1].erase("PlateID"), r["levels"][0]["PlatesCount"] = "2"; },
       "Error on Level : <color=red>Sushi 1</color>, Player set :  <color=red>1</color>,  Plate spawning is greater "
       "than 0 but nothing is in plate list."},
      {[](auto& r) { r["levels"][0].erase("RecipeID1"); },
       "Error on Level : <color=red>Sushi 1</color>, Player set : <color=red>2</color>,  Recipe spawning is greater "
       "than 0 but nothing is in recipe list."},
      {[](auto& r) { r["levels"].push_back({{"Theme", "Sushi"}}); },
       "Theme name repeated : <color=red>Sushi</color>, Check spreadsheet"},
      {[](auto& r) { r["levels"].push_back({{"Theme", "Ramen"}}); },
       "No Theme data found with name matching <color=red>Ramen</color> in Resource folder", true},
      {[](auto& r) { r["levels"].push_back({{"Theme", "BREAK LINE"}}); }, "Theme list Break line reached"},
  };
  const auto soundRows = rows;
  for (const auto& [change, message, csvToo] : cases) {
    for (const bool worksheets : {true, false}) {
      // Each run starts again from the unchanged rows and an empty log, or an earlier message
      // could satisfy the check.
      rows = soundRows;
      change(rows);
      host.log.clear();
      // The returned text is not looked at, because only the log matters here.
      Run(worksheets ? kWorksheetRoute : std::vector<std::string>{"SyncAll"});
      // An equality, so it also fails when the CSV route logs a message that belongs to the
      // worksheets alone.
      EXPECT_EQ(Logged(message), worksheets || csvToo) << (worksheets ? "Worksheets: " : "Csv: ") << message;
    }
  }
}

// A row without a RecipeID continues the recipe above it. The rows added here belong to an unknown
// recipe, 7, so both of them, including the one without an ID, must be dropped and not fall to
// Stew.
TEST_F(ImportTest, ARecipeNeverTakesTheIngredientsOfTheNext) {
  // Row 1 is Stew's first row. Without an amount its ingredient is not added, and Stew must not
  // take one from a neighbouring row to fill the step.
  rows["recipes"][1].erase("Ingredient Amount");
  rows["recipes"].push_back({{"RecipeID", "7"}, {"Ingredient ID", "3"}, {"Ingredient Amount", "1"}});
  rows["recipes"].push_back({{"Ingredient ID", "3"}, {"Ingredient Amount", "1"}});
  ASSERT_EQ(Run(), "");
  const RecipeData &sashimi = *Design().recipesList[0], &stew = *Design().recipesList[1];
  // The bar parts step 1 from step 2, so an ingredient that lands in the wrong step shows up.
  EXPECT_EQ(Names(sashimi.step1_Ingredients) + '|' + Names(sashimi.step2_Ingredients), "Fillet|");
  EXPECT_EQ(Names(stew.step1_Ingredients) + '|' + Names(stew.step2_Ingredients), "|Plate");
  // The tool is on the same row as the missing amount and must still be read.
  EXPECT_EQ(stew.toolOutput, Design().toolsList[0]);
  EXPECT_TRUE(Logged("No recipe found with ID : <color=red>7</color>"));
}

TEST_F(ImportTest, ABrokenCellIsNamedAndNoFileChanges) {
  // Rows are numbered as in the file, with the header as row 1. Recipes has 3 rows, so an added
  // one is row 5; ingredients has 4, which makes it row 6; a sheet without rows gives row 2. In
  // the case with three added levels, rows 4 and 5 pass and only row 6 is refused.
  const struct {
    std::string sheet;
    std::vector<Cells> added;
    std::string error;
  } cases[] = {
      {"recipes",
       {{{"Recipe Time", "2.5"}}},
       "recipes.csv, row 5, column \"Recipe Time\": \"2.5\" is not a whole number"},
      {"ingredients", {{{"Ingredient ID", "9"}}}, "ingredients.csv, row 6, column \"Ingredient ID\""},
      {"levels", {{{"RecipeID2", "2"}}}, "levels.csv, row 4, column \"RecipeID2\""},
      {"levels", {{{"UniqueID", "S"}}}, "row 4, column \"UniqueID\""},
      {"levels", {{{"Theme", "Nameless"}}}, "row 4, column \"Theme\""},
      {"levels", {{{"Level", "2"}}, {{"Level", "3"}}, {{"Level", "4"}}}, "row 6, column \"Level\""},
      {"game_modes", {{{"Solo_Reward_Stars", "0"}}}, "game_modes.csv, row 2, column \"Level_id\""},
      {"shop", {{{"Obtain_ItemID", "UC0100"}}}, "shop.csv, row 2, column \"ACTIVE\""},
      {"tasks", {{{"Amount", "many"}}}, "tasks.csv, row 2, column \"Amount\""},
      {"login_rewards", {{{"Active", "maybe"}}}, "login_rewards.csv, row 2, column \"Active\""},
  };
  // Taken once for all cases, since not one of them may change a file.
  const FileMap before = DataFiles();
  const auto soundRows = rows;
  for (const auto& [sheet, added, error] : cases) {
    rows = soundRows;
    rows[sheet].insert(rows[sheet].end(), added.begin(), added.end());
    EXPECT_THAT(Run(), HasSubstr(error));
    EXPECT_EQ(DataFiles(), before) << error;
  }
}

// The faults pile up, as none is undone: each refusal has to name the newest fault although the
// earlier ones are still there. Changing the order of these steps can therefore change which error
// comes back.
TEST_F(ImportTest, AMissingColumnFolderOrReferenceChangesNoFile) {
  const auto expectRefused = [&](const std::string& error) {
    // Taken anew in each call, because the test itself changes files between the calls.
    const FileMap before = DataFiles();
    EXPECT_THAT(Run(), HasSubstr(error));
    EXPECT_EQ(DataFiles(), before) << error;
  };
  // This removes only an empty folder and throws if there is anything in it.
  std::filesystem::remove(root / "Assets/_Data_Json");
  expectRefused("Assets/_Data_Json/adCat_Json.txt: cannot be written");

  // The column is taken out of the header, yet the error points to row 2, the first row that needs
  // a value from it.
  RemoveFirst(headers["score"], "Ingredient Base");
  expectRefused("score.csv, row 2, column \"Ingredient Base\": missing");

  // A skin has to be a reference, so the number 7 is refused with the asset's file and the index
  // in its list.
  PutAsset("ToolsData/Pot", "ToolData", R"("objNameEditor": "Pot", "skins": [7])");
  expectRefused("Assets/Data/ToolsData/Pot.json, skins[0]");

  // A wrong operation is refused by its name, and one that needs a file is answered with the form
  // to write.
  EXPECT_EQ(Run({"LoadEverything"}), "There is no operation \"LoadEverything\"");
  EXPECT_EQ(Run({"LoadShop"}), "Write it as LoadShop=FILE");
}

}  // namespace
}  // namespace potluck::import_tool
