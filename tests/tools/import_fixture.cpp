/*
 * Builds the temporary project that the import tests run on and turns their in-memory rows into
 * CSV files. The constructor lays out folders, assets and default rows; a test then changes the
 * rows, calls Run, and looks at the files through Design, Table or DataFiles. Each Run writes all
 * sheets again and works on a new Project, so only what is on disk passes from one run to the
 * next. The IDs in the default rows refer to one another across sheets and have to be changed
 * together.
 */
#include "tools/import_fixture.h"

#include <cstdlib>

#include "tools/import/operations.h"
#include "tools/import/project.h"

namespace potluck::import_tool {
namespace {

namespace fs = std::filesystem;

// Both ends are included and each name brings its own leading comma, so the result can be appended
// straight to a list of columns: ("Star", 0, 2) gives ",Star0,Star1,Star2". If last is below first
// the result is empty.
std::string Numbered(std::string_view prefix, int first, int last) {
  std::string names;
  for (int number = first; number <= last; ++number) names += Format(",{}{}", prefix, number);
  return names;
}

// Seven modes with seven columns each give 49 names, from Solo_Reward_Stars to
// Party6_Reward_Item_Quantity.
std::string RewardColumns() {
  std::string names;
  for (const char* mode : {"Solo", "Online", "Party2", "Party3", "Party4", "Party5", "Party6"}) {
    for (const char* what : {"Stars", "Soft", "Hard", "Exp", "Item", "Item_Code", "Item_Quantity"}) {
      names += Format(",{}_Reward_{}", mode, what);
    }
  }
  return names;
}

// Column names by sheet, where the key is also the name of the CSV file. A test's cell reaches the
// file only if its column is listed here letter for letter; a cell under another name is silently
// left out. That is why a spelling such as "Catagorey" has to be the same in both places.
std::map<std::string, std::string> Headers() {
  return {
      {"tools", "Tool,ID,UniqueID,Base Rate,Upgradable" + Numbered("Rate increase % lv ", 0, 30) +
                    Numbered("StagesCount Lv ", 0, 30) + Numbered("Overcooked Lv ", 0, 30)},
      {"ingredients",
       "Ingredient,Ingredient ID,TransformRequirement,Indestructable,IsSpecial,VolatileOutputID" + Numbered("", 0, 8)},
      {"recipes",
       "Recipe Name,RecipeID,Step block,Ingredient,Ingredient ID,Ingredient Amount,Last step tool,tool ID,"
       "TransformRequirement,Recipe Time,Recipe Time Deviation"},
      {"levels",
       "Theme,UniqueID,Level,AllowSpecial,DontCountPlateInRecipes,Difficulty,MechanicList 1,MechanicList 2,"
       "IngredientList 1,IngredientList 2,RecipeList 1,RecipeList 2,Plates,PlatesList 2,IngredientID1,IngredientID2,"
       "RecipeID1,RecipeID2,PlateID,PlateID2,Players,GameDuration,SlotCount,OrderCount,PlatesCount" +
           Numbered("", 0, 9) + Numbered("Star", 0, 8)},
      {"score",
       "Time Base,Steps Time Multiplyer,Ingredient Base,Score Base,2-Step Base,Action Base,Score Multiplyer,"
       "star3RatioRecipe,star2RatioRecipe"},
      {"game_modes",
       "Theme_ID,Theme_Name,Theme_Active,Menu_ID,Active,Level_id,Unlock_Cost_Token,Unlock_Cost_Gem,Unlock_Cost_IAP,"
       "Unlock_Cost_ReputationLevel,Unlock_Cost_Levels,Unlock_Cost_Star,Unlock_Tool_ID,Unlock_Tool_Level" +
           Numbered("Mission_Tier_", 1, 9) + RewardColumns()},
      {"exp_levels", "Rank_Rank,Exp_Total,Slot_Reward,Slot_Ad_Reward"},
      {"tool_upgrades",
       "Tool_ID,Tool_Name,Level,Component_ID,Component_Amount,Item2_ID,Item2_Amount,Soft_Currency_Amount,"
       "Hard_Currency_Amount"},
      {"avatar_cosmetics",
       "Cosmetic_Set,Set_Section,Item_ID,Cost_ItemID,Cost_Item_Quantity,Cost_Coins,Cost_Gems,Cost_IAP,IAP_Product_ID,"
       "IAP_Product_Type"},
      {"kitchen_cosmetics",
       "Tool_Id,Item,Item_ID,Item_Type,Boost_Tool,Cost_Item,Cost_ItemID,Cost_Item_Quantity,Cost_Coins,Cost_Gems,"
       "Cost_Level"},
      {"missions",
       "Mission_Tier,Mission_Gold_Stars,Mission_Amber_Stars,Mission_Purple_Stars,Mission_All_Stars,Mission_Delay,"
       "Mission_Reward_Coins,Mission_Reward_Gems,Mission_Reward_Item,Mission_Reward_Item_ID,"
       "Mission_Reward_Item_Amount"},
      {"shop",
       "Type,ACTIVE,BUNDLE_NAME,BUNDLE_TYPE,BUNDLE_ID,BUNDLE_DURATION,REPLACE_DURATION_TEXT,VISIBLE_BONUS,Cost_Coins,"
       "Cost_Gems,Cost_IAP,IAP_Product_ID,IAP_Product_Type,Obtain_Coins,Obtain_Gems,Obtain_Item,Obtain_ItemID,"
       "Obtain_Item_Amount,Obtain_Extra_Item,Obtain_Extra_ItemID,Obtain_Extra_Item_Amount"},
      {"market",
       "Item,Item_ID,Item_Amount,Catagorey,Spawn_Weight,Spawn_Rate,Cost_Free,Cost_Coins,Cost_Gems,Cost_Rewarded"},
      {"tasks", "Category,Subcategory,Amount,Reward_Coins,Reward_Gems,Reward_ItemID,Reward_Item_Amount"},
      {"chests", "Active,Item,Item_ID,Item_Amount,Category,Spawn_Rate,Daily_Time"},
      {"login_rewards", "Version,Week,Active,Days,Gems,Coins,Exclusive,Item,Item_ID,Item_Amount"},
  };
}

fs::path NewFolder() {
  // mkdtemp writes the final name over the X's, so the pattern must be a string of our own that
  // can be changed. Each test gets a new folder, which the destructor removes.
  std::string pattern = fs::temp_directory_path() / "potluck-import-XXXXXX";
  return mkdtemp(pattern.data());
}

}  // namespace

// The root has to be set first, because files_ is made from it; the order of the members in the
// class sees to that.
ImportTest::ImportTest() : root(NewFolder()) {
  for (const auto& [sheet, header] : Headers()) headers[sheet] = Split(header, ',');
  // Two of these names differ only in case and both are used as table paths, so a disk that tells
  // case apart needs both.
  for (const char* folder : {"_Data_JSON", "_Data_Json", "Data/Import"})
    fs::create_directories(root / "Assets" / folder);
  // The source path is relative, so the tests have to be started from the folder that holds the
  // real Assets.
  fs::copy("Assets/Data/Import/_Spreadsheet Syncing.json", root / "Assets/Data/Import");
  PutAsset("Import/GameEconomyDataHolder", "GameEconomyDataHolder", R"("exportJsonOf": 6)");
  PutAsset("LevelDesignData", "LevelDesignData", R"("bonusRewardAccordingToStarCount": [{}, {}])");

  // Gives each asset its own name as objNameEditor and locKey; {0} puts the one argument in both
  // places.
  const auto putNamed = [&](std::string_view folder, std::string_view type, std::vector<std::string> names) {
    for (const std::string& name : names) {
      PutAsset(Format("{}/{}", folder, name), type, Format(R"("objNameEditor": "{0}", "locKey": "{0}")", name));
    }
  };
  putNamed("ToolsData", "ToolData", {"Board", "Pot"});
  putNamed("IngredientsData", "IngredientData", {"Fish", "Fillet", "Plate", "Inedible"});
  putNamed("RecipesData", "RecipeData", {"Sashimi", "Stew"});
  putNamed("BuildingData", "BuildingData", {"1 Bar", "0 Yard"});
  PutAsset("ThemesData/Sushi", "ThemeData", R"("objNameEditor": "Sushi", "themeInt": 2)");

  // The first name differs from the asset "Pot" in case and has spaces around it.
  rows["tools"] = {
      {{"Tool", " POT "}, {"ID", "0"}, {"UniqueID", "CP"}, {"Base Rate", "2.5"}, {"Upgradable", "Yes"}},
      {{"Tool", "Board"},
       {"ID", "1"},
       {"Upgradable", "YES"},
       {"Rate increase % lv 30", "60"},
       {"Overcooked Lv 2", "7"}},
  };
  rows["ingredients"] = {
      {{"Ingredient", "Fish"}, {"Ingredient ID", "0"}, {"0", "999"}, {"1", "1"}, {"VolatileOutputID", "3"}},
      {{"Ingredient", "Fillet"}, {"Ingredient ID", "1"}, {"TransformRequirement", "4"}, {"IsSpecial", "yes"}},
      {{"Ingredient", "Plate"}, {"Ingredient ID", "2"}, {"Indestructable", "no"}},
      {{"Ingredient", "Inedible"}, {"Ingredient ID", "3"}},
  };
  // A row without a Recipe Name continues the recipe above, so "Pt. 2" belongs to Stew. The
  // numbers are IDs from the other sheets: Stew takes ingredient 0, Fish, with tool 0, the pot,
  // and then ingredient 2, Plate.
  rows["recipes"] = {
      {{"Recipe Name", "Sashimi"},
       {"RecipeID", "0"},
       {"Step block", "Pt. 1"},
       {"Ingredient ID", "1"},
       {"Ingredient Amount", "2"},
       {"Recipe Time", "60"}},
      {{"Recipe Name", "Stew"},
       {"RecipeID", "1"},
       {"Step block", "Pt. 1"},
       {"Ingredient ID", "0"},
       {"Ingredient Amount", "1"},
       {"tool ID", "0"},
       {"Recipe Time", "60"},
       {"Recipe Time Deviation", "-1"}},
      {{"Step block", "Pt. 2"}, {"Ingredient ID", "2"}, {"Ingredient Amount", "1"}},
  };
  // One level in two rows: the second leaves theme and level blank and gives the values for two
  // players. RecipeID1 is 1 for Stew, IngredientID1 is 0 for Fish and PlateID is 2 for Plate.
  rows["levels"] = {
      {{"Theme", "Sushi"},
       {"Level", "Opening"},
       {"UniqueID", "SU0100"},
       {"Players", "1P"},
       {"GameDuration", "90"},
       {"SlotCount", "3"},
       {"IngredientID1", "0"},
       {"RecipeID1", "1"},
       {"1", "2"},
       {"Star0", "100"}},
      {{"Players", "2P"}, {"GameDuration", "120"}, {"SlotCount", "6"}, {"OrderCount", "3"}, {"PlateID", "2"}},
  };
  rows["score"] = {{{"Time Base", "1"}, {"Score Base", "50"}, {"star2RatioRecipe", "0.3"}}};
}

// The path is relative to the root, not to Assets, and missing parent folders are made on the way.
void ImportTest::Put(const std::string& path, std::string_view text) const {
  fs::create_directories((root / path).parent_path());
  ReplaceFile(root / path, text);
}

// The fields are JSON members without the outer braces, and there must be at least one, since a
// comma is always written after the type. Doubled braces in the format stand for single ones in
// the file.
void ImportTest::PutAsset(std::string_view path, std::string_view type, std::string_view fields) const {
  Put("Assets/" + AssetStore::FileOf(path), Format(R"({{"$type": "{}", {}}})", type, fields));
}

// Each sheet ends in a blank row for the stop mark.
std::string ImportTest::SheetText(const std::string& name) {
  // The first column holds the marks, so each row below begins with a mark or with nothing before
  // its first comma.
  std::string text = "Read_Start," + Join(headers[name], ",");
  // The loop goes one past the last row to write the blank stop row. With no rows at all that is
  // the only line under the heading, and there is no start mark.
  for (size_t i = 0; i <= rows[name].size(); ++i) {
    // This is a copy, so looking up a missing column below adds a blank to the copy and leaves the
    // test's rows alone.
    Cells cells = ElementOrDefault(rows[name], static_cast<int>(i));
    text += i == rows[name].size() ? "\n_stop" : i == 0 ? "\n_start" : "\n";
    for (const std::string& column : headers[name]) text += ',' + cells[column];
  }
  return text + '\n';
}

std::string ImportTest::Run(const std::vector<std::string>& operations) {
  for (const auto& [name, header] : headers) Put(Format("Assets/Sheets/{}.csv", name), SheetText(name));
  // Drops the assets that Design has loaded, so that its next call reads what this run has
  // written. A reference taken from Design before this point must not be used afterwards.
  store_.reset();
  Project project(root);
  for (const std::string& operation : operations) RunOperation(project, operation);
  // Operations work on the project in memory, so the commit has to follow the last of them. The
  // error is read after it so that a failed commit is reported too.
  project.Commit();
  return project.error();
}

LevelDesignData& ImportTest::Design() {
  // The store is made on first use after a run and then kept, so repeated calls within a test do
  // not start over.
  if (!store_) store_.emplace(files_);
  return *store_->Load<LevelDesignData>("LevelDesignData");
}

Json ImportTest::Table(const std::string& path) const {
  // Paths are relative to Assets and leave out the "_Json.txt" ending. A missing file and one that
  // does not parse both give a default Json, so a test sees a wrong value and not a crash.
  return Json::Parse(files_.Read(path + "_Json.txt").value_or("")).value_or(Json());
}

FileMap ImportTest::DataFiles() const {
  FileMap texts;
  // Takes in assets as well as tables. Sheets are left out because they are the input of a run and
  // not its result.
  for (const std::string& path : files_.List("")) {
    if (!path.ends_with(".csv")) texts[path] = *files_.Read(path);
  }
  return texts;
}

}  // namespace potluck::import_tool
