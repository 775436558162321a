// The level design table is read twice: for the list of themes, then for their levels. A level has a row for each
// number of players, and any of them may add to its recipes, ingredients and plates.
#include "foundation/data/level_design_data.h"
#include "foundation/data/theme_data.h"
#include "tools/import/asset_matcher.h"
#include "tools/import/level_design_loader.h"
#include "tools/import/spreadsheet_syncing.h"

namespace potluck::import_tool {
namespace {

constexpr AssetTable kThemes{.folder = "ThemesData",
                             .keyColumn = "Theme",
                             .trimsKey = false,
                             .idColumn = "",
                             .title = "Theme",
                             .noun = "Theme",
                             .idAdvice = ""};
// The CSV route has tool columns "0" to "9", one more than in its ingredients table. The worksheet
// route takes as many as there are tools.
constexpr int kCsvToolColumns = 10;
constexpr int kDefaultDuration = 150;  // seconds
// A floor for numSlots: a cell of 2 or -1 gives 4, and 6 stays 6.
constexpr int kFewestSlots = 4;
// The order carries the meaning: "3P" is at index 2, from which PlayerCountOf gets 3.
constexpr std::string_view kPlayerCountNames[] = {"1P", "2P", "3P", "4P", "5P", "6P"};

// The columns that add to a level's lists. In a worksheet they may hold their heading in place of an id.
enum class List { Ingredients, Recipes, Plates };
struct ListColumn {
  std::string_view name;
  std::string_view heading;
  List list;
};
// One row can add two ingredients, two recipes and a plate. The order here is the order in which
// they join the level's lists.
constexpr ListColumn kListColumns[] = {
    {"IngredientID1", "INGREDIENTS", List::Ingredients},
    {"IngredientID2", "INGREDIENTS", List::Ingredients},
    {"RecipeID1", "RECIPES", List::Recipes},
    {"RecipeID2", "RECIPES", List::Recipes},
    {"PlateID", "PLATES", List::Plates},
};

Columns LevelColumns() {
  return Columns()
      .Add(Kind::Text, {"Theme", "UniqueID", "Level", "Difficulty", "Players"})
      .Add(Kind::Boolean, {"AllowSpecial", "DontCountPlateInRecipes"})
      .Add(Kind::Whole, {"MechanicList 1", "MechanicList 2", "IngredientList 1", "IngredientList 2", "RecipeList 1",
                         "RecipeList 2", "Plates", "PlatesList 2", "PlateID2"})
      .Add(Kind::Whole, {"IngredientID1", "IngredientID2", "RecipeID1", "RecipeID2", "PlateID", "GameDuration",
                         "SlotCount", "OrderCount", "PlatesCount"})
      .AddNumbered(Kind::Whole, "", 0, kCsvToolColumns - 1)
      .AddNumbered(Kind::Decimal, "Star", 0, LevelData::kStarCount - 1);
}

// The first pass needs just the themes themselves, so the matcher gets nothing to fill in. Their
// levels follow in the second pass.
void FillNothing(ThemeData&, const Cells&) {}

// The n-th theme row takes the n-th theme, whatever its name.
ThemeData* ThemeOfRow(Project& project, const Cells& row, int position, const LevelDesignData& design) {
  ThemeData* theme = ElementOrDefault(design.themesList, position);
  if (theme) {
    // Marked as changed because the caller goes on to rewrite the theme's levels.
    project.MarkChanged(*theme);
  } else {
    row.Fail("Theme", "there are more theme rows than themes; does each have an asset of its name?");
  }
  return theme;
}

// Makes or refreshes the level in a slot. What the sheet does not hold, such as its icon and tips, stays.
LevelData* StartLevel(const Cells& row, ThemeData& theme, int slot) {
  // Checked before a slot is made. The numbering below gives each theme kLevelSlots numbers, so
  // one level more would take the first number of the next theme.
  if (slot >= ThemeData::kLevelSlots) {
    row.Fail("Level", Format("a theme has only {} levels", ThemeData::kLevelSlots));
    return nullptr;
  }
  // Callers count slots up from 0, so a missing one is just past the end and the new level lands
  // in the right place. Adding a level may move the others in memory, so pointers to earlier
  // levels must not be kept.
  LevelData& level = slot < Count(theme.levelDatas) ? theme.levelDatas[slot] : theme.levelDatas.emplace_back();
  level.name = level.descriptiveName = row.ParseString("Level");
  level.allowSpecial = row.ParseBool("AllowSpecial");
  level.excludePlateFromRecipe = row.ParseBool("DontCountPlateInRecipes");
  level.themeData = &theme;
  level.id = slot;
  // Numbers run on from theme to theme and begin at 1, given that themeInt does. If a theme had 10
  // slots, slot 3 of theme 2 would get 3 + 10 * (2 - 1) + 1 = 14.
  level.idInTheme = slot + ThemeData::kLevelSlots * (theme.themeInt - 1) + 1;
  // The level may come from an earlier run and its rows append to these lists, so they must start
  // empty.
  level.ingredientList.clear();
  level.recipeList.clear();
  level.plateList.clear();
  level.multiplayerDuration.clear();
  level.NewPlayerSets(LevelData::kPlayerCounts);
  return &level;
}

// Runs for each row of a level. An empty cell keeps what an earlier row gave, so the last filled
// one counts.
void ReadLabels(LevelData& level, const Cells& row) {
  if (!row.IsEmpty("Difficulty")) level.difficulty = row.ParseString("Difficulty");
  if (row.IsEmpty("UniqueID")) return;
  level.uniqueID = row.ParseString("UniqueID");
  if (level.uniqueID.size() < 2) return row.Fail("UniqueID", "must begin with the two characters of its theme");
  // The theme takes its id from its levels: "AB07" gives "AB". The length test above ensures that
  // there are two characters to take.
  level.themeData->uniqueID = level.uniqueID.substr(0, 2);
}

// Callers must first rule out cells that hold no id. Nothing filters repeats: an id named in two
// rows is in the list twice.
void AddToList(LevelData& level, const Cells& row, const ListColumn& column, const LevelDesignData& design) {
  switch (column.list) {
    case List::Ingredients: return level.ingredientList.push_back(row.EntryOf(design.ingredientsList, column.name));
    case List::Recipes: return level.recipeList.push_back(row.EntryOf(design.recipesList, column.name));
    // Plates are ingredients too, so their ids are looked up in the ingredients list.
    case List::Plates: return level.plateList.push_back(row.EntryOf(design.ingredientsList, column.name));
  }
}

// 1 to 6, or 0 when the row names no number of players.
int PlayerCountOf(const Cells& row) { return IndexOf(kPlayerCountNames, row.ParseString("Players")) + 1; }

// The column named by a tool's id holds how many of it are placed. The rows of star rewards are not stored with the
// set: each gets its own copy when the design data is loaded.
void SetPlayerCountSettings(LevelData& level, const Cells& row, const LevelDesignData& design, int toolColumns) {
  // Bounds the insert below, where a mistyped count would otherwise add that many pointers.
  constexpr int kMostOfOneTool = 1000;
  // One to six players map to index 0 to 5. Callers must check that the count is above 0, or the
  // index would be -1.
  LevelData::PlayerSets& set = level.playerSets[PlayerCountOf(row) - 1];
  set.numSlots = std::max(row.ParseInt("SlotCount"), kFewestSlots);
  set.numOrder = row.ParseInt("OrderCount");
  set.numPlate = row.ParseInt("PlatesCount");
  for (int tool = 0; tool < std::min(toolColumns, Count(design.toolsList)); ++tool) {
    // A negative value, such as the -1 of a cell without a number, counts as no tools.
    const int count = std::max(row.ParseInt(std::to_string(tool)), 0);
    if (count > kMostOfOneTool) return row.Fail(std::to_string(tool), "no kitchen holds that many tools");
    // A 3 in column "2" adds the third tool three times. The list grows, so a second row for the
    // same number of players adds to its tools, while the slots, orders and plates are
    // overwritten.
    set.tools.insert(set.tools.end(), count, design.toolsList[tool]);
  }
  for (int star = 0; star < LevelData::kStarCount; ++star)
    set.scoreForStars[star] = row.ParseInt(Format("Star{}", star));
}

// A cell of 90 gives 90 seconds; 0 or a negative value gives the default.
int CsvDuration(const Cells& row) {
  const int seconds = row.ParseInt("GameDuration");
  return seconds >= 1 ? seconds : kDefaultDuration;
}

void ReadCsvLevelRow(LevelData& level, const Cells& row, const LevelDesignData& design) {
  ReadLabels(level, row);
  for (const ListColumn& column : kListColumns) {
    if (row.ParseInt(column.name) != -1) AddToList(level, row, column, design);
  }
  if (PlayerCountOf(row) > 0) SetPlayerCountSettings(level, row, design, kCsvToolColumns);
  // Rows without a duration add nothing, so a position in this list counts the rows that have one,
  // not the players. A 0 does add an entry, of 150 seconds.
  if (row.ParseInt("GameDuration") != -1) level.multiplayerDuration.push_back(CsvDuration(row));
}

// Mirrors what ReadCsvLevelRow takes from a row, apart from the flags and name that begin a level.
// A column added there belongs here as well, or its values would go unreported when no level has
// begun.
bool HasLevelValues(const Cells& row) {
  const auto holdsId = [&](const ListColumn& column) { return row.ParseInt(column.name) != -1; };
  return !row.IsEmpty("UniqueID") || !row.IsEmpty("Difficulty") || std::ranges::any_of(kListColumns, holdsId) ||
         PlayerCountOf(row) > 0 || row.ParseInt("GameDuration") != -1;
}

void ReadWorksheetLevelRow(LevelData& level, const Cells& row, const LevelDesignData& design) {
  ReadLabels(level, row);
  for (const ListColumn& column : kListColumns) {
    const std::string cell = row.ParseString(column.name);
    // Tests the text and not the number, so that "RECIPES" in "RecipeID1" is passed over while
    // other text goes on to the lookup.
    if (!cell.empty() && cell != column.heading) AddToList(level, row, column, design);
  }
  if (PlayerCountOf(row) > 0) {
    SetPlayerCountSettings(level, row, design, Count(design.toolsList));
  } else if (!row.IsEmpty("Players")) {
    Log::Error("Players count column has invalid text. Check spreadsheet");
  }
  // Stored as read, without the default that the CSV route puts in place of values below 1.
  if (!row.IsEmpty("GameDuration")) level.multiplayerDuration.push_back(row.ParseInt("GameDuration"));
}

// Logs and changes nothing. It needs the level's lists complete, since any of its rows may bring
// the first plate or recipe.
void ReportWhatCannotSpawn(const LevelData& level) {
  // Ids count from 0, so 1 is added to show the level's place as people count it.
  const std::string name = Red(Format("{} {}", level.themeData->objNameEditor, level.id + 1));
  for (const LevelData::PlayerSets& set : level.playerSets) {
    if (level.plateList.empty() && set.numPlate > 0) {
      Log::Error(
          "Error on Level : {}, Player set :  {},  Plate spawning is greater than 0 but nothing is in plate list.",
          name, Red(set.numPlayers));
    }
    if (level.recipeList.empty() && set.numOrder > 0) {
      Log::Error(
          "Error on Level : {}, Player set : {},  Recipe spawning is greater than 0 but nothing is in recipe list.",
          name, Red(set.numPlayers));
    }
  }
}

}  // namespace

void SpreadsheetSyncing::ParseLevelDesignCsv(Project& project) {
  AssetMatcher themes(project, kThemes, _levelDesignData->themesList);
  themes.ReadCsv(Open(project, _levelDesignCsv, LevelColumns()), FillNothing);
}

void LevelDesignLoader::LoadThemes(const Sheet& sheet) {
  AssetMatcher(project_, kThemes, design_.themesList).ReadWorksheet(sheet, FillNothing);
}

void SpreadsheetSyncing::ParseThemeLevels(Project& project) {
  const LevelDesignData& design = *_levelDesignData;
  // Needed before front() below, which must not be called on an empty list.
  if (design.themesList.empty()) return project.Fail(Format("{}: no row names a theme", _levelDesignCsv));

  // A starting value, used by a level that stands above the first row naming a theme.
  ThemeData* theme = design.themesList.front();
  LevelData* level = nullptr;
  int themeRows = 0;
  CsvTable row = Open(project, _levelDesignCsv, LevelColumns());
  while (row.Next() && !IsBreakLine(row.ParseString("Theme"))) {
    if (!row.IsEmpty("Theme")) {
      theme = ThemeOfRow(project, row, themeRows++, design);
      if (!theme) return;
      // Makes the new theme's levels begin again at slot 0, and keeps rows before its first level
      // from adding to the last level of the theme before.
      level = nullptr;
    }
    if (!row.IsEmpty("Level")) {
      // The slot follows from the level before: after id 0 comes slot 1, and with no level yet it
      // is 0.
      level = StartLevel(row, *theme, level ? level->id + 1 : 0);
      if (!level) return;
      level->duration = CsvDuration(row);
    }
    if (level) {
      // Also runs for the row that began the level, which may hold the settings for its first
      // number of players.
      ReadCsvLevelRow(*level, row, design);
    } else if (HasLevelValues(row)) {
      row.Fail("Level", "the row has values for a level, but its theme has not begun one");
    }
  }
}

void LevelDesignLoader::LoadThemeLevels(const Sheet& sheet) {
  int themeRows = 0;
  for (const Block& themeBlock : sheet.GetBlocks("Theme")) {
    // Ends the whole pass and not just this theme, so the blocks below the break line are left
    // unread.
    if (IsBreakLine(themeBlock.ParseString("Theme"))) return kThemes.LogBreakLine();
    ThemeData* theme = ThemeOfRow(project_, themeBlock, themeRows++, design_);
    if (!theme) return;
    int slot = 0;
    for (const Block& levelBlock : themeBlock.GetBlocks("Level")) ParseLevels(levelBlock, *theme, slot++);
  }
}

// Handles one level from its block of rows; levelID is its slot in the theme.
void LevelDesignLoader::ParseLevels(const Block& levelBlock, ThemeData& theme, int levelID) {
  // Must be found out before StartLevel, which adds the missing slot and would make this false for
  // new levels too.
  const bool isNew = levelID >= Count(theme.levelDatas);
  LevelData* level = StartLevel(levelBlock, theme, levelID);
  if (!level) return;
  if (isNew) level->descriptiveName = levelBlock.ParseString("Names");
  level->duration = levelBlock.ParseInt("GameDuration", kDefaultDuration);
  for (const Row& row : levelBlock) ReadWorksheetLevelRow(*level, row, design_);
  // Comes after the loop, when each row has added its share.
  ReportWhatCannotSpawn(*level);
}

}  // namespace potluck::import_tool
