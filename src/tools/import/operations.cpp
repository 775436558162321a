/*
 * Maps the operation names of the command line to the code that carries them out. RunOperation
 * splits a request into name and argument, looks the name up in kOperations and calls the function
 * it finds. Operations on a sheet are composed from templates: FromSheet reads the file into a
 * Sheet, then IntoDesign, IntoHolder or IntoQuiz loads the target asset, marks it as changed and
 * calls the loader. Errors are recorded in the shared Project, and file changes wait there for its
 * Commit.
 */
#include "tools/import/operations.h"

#include <algorithm>

#include "foundation/data/level_design_data.h"
#include "screens/quiz/quiz_data.h"
#include "tools/import/game_economy_data_holder.h"
#include "tools/import/level_design_loader.h"
#include "tools/import/project.h"
#include "tools/import/quiz_loader.h"
#include "tools/import/sheet.h"
#include "tools/import/spreadsheet_syncing.h"

namespace potluck::import_tool {
namespace {

using Holder = GameEconomyDataHolder;
using Design = LevelDesignLoader;

// In the order of `ExportJsonOf`.
constexpr std::string_view kTableNames[Holder::kTableCount] = {
    "GameMode",    "ExpLevel", "ToolUpgrade", "AvatarCosmetic", "KitchenCosmetics", "Mission", "Shop",
    "MarketBoard", "Tasks",    "DailyCat",    "AdCat",          "LoginReward"};

// Marking comes before the caller's edits, which is fine because the project keeps a pointer and
// makes the file's text at Commit. A null asset passes through unmarked, so callers need just one
// test.
template <class T>
T* Changing(Project& project, T* asset) {
  if (asset) project.MarkChanged(*asset);
  return asset;
}

// T must have a kAssetPath. The result is null when the project cannot load its assets soundly,
// and the run has then failed.
template <class T>
T* LoadToChange(Project& project) {
  return Changing(project, project.Load<T>(T::kAssetPath));
}

// Both routes fill the design data that the sync asset names.
LevelDesignData* DesignToChange(Project& project) {
  // The sync asset is only read here, so it is not marked; the design data it points to is.
  const auto* sync = project.Load<SpreadsheetSyncing>(SpreadsheetSyncing::kAssetPath);
  return sync ? Changing(project, sync->RequireDesign(project)) : nullptr;
}

// The loader is a template argument, not a parameter, so each instance is a plain function with
// the signature that FromSheet can call.
template <auto load>
void IntoDesign(Project& project, const Sheet& sheet) {
  if (LevelDesignData* design = DesignToChange(project)) (Design(project, *design).*load)(sheet);
}

template <auto load>
void IntoHolder(Project& project, const Sheet& sheet) {
  if (Holder* holder = LoadToChange<Holder>(project)) (holder->*load)(sheet);
}

// Unlike the other two, the quiz loaders are free functions, so the asset is passed as an
// argument.
template <auto load>
void IntoQuiz(Project& project, const Sheet& sheet) {
  if (QuizData* quiz = LoadToChange<QuizData>(project)) load(*quiz, sheet);
}

// The sheet's title, which its messages begin with, is the file name without folder and extension:
// "Sheets/Shop.csv" gives "Shop". When the file cannot be read, ReadFile has already failed the
// run and nothing is loaded.
template <auto load>
void FromSheet(Project& project, const std::string& path) {
  if (const std::optional<std::string> csv = project.ReadFile(path)) {
    load(project, Sheet(project, std::filesystem::path(path).stem(), *csv));
  }
}

// The unnamed parameter is there to fit Operation::run; an operation without an argument receives
// an empty string.
void SyncAll(Project& project, const std::string&) {
  if (auto* sync = project.Load<SpreadsheetSyncing>(SpreadsheetSyncing::kAssetPath)) sync->SyncAll(project);
}

void LoadBuilding(Project& project, const std::string&) {
  if (LevelDesignData* design = DesignToChange(project)) Design(project, *design).LoadBuilding();
}

void ResetClasses(Project& project, const std::string&) {
  if (Holder* holder = LoadToChange<Holder>(project)) holder->ResetClasses();
}

// An export only reads the holder, so the asset is loaded without being marked as changed.
void ExportJsonOfSelection(Project& project, const std::string&) {
  if (const Holder* holder = project.Load<Holder>(Holder::kAssetPath)) holder->ExportJsonOfSelection(project);
}

void SetPathAndJson(Project& project, const std::string& tableName) {
  // The index of the name is the value of the enum: "Shop" is at 6, and so is ExportJsonOf::Shop.
  // The match is exact, letter case included.
  const int table = IndexOf(kTableNames, tableName);
  if (table < 0) {
    const std::string names = Join({std::begin(kTableNames), std::end(kTableNames)}, ", ");
    return project.Fail(Format("\"{}\" is none of the tables {}", tableName, names));
  }
  if (const Holder* holder = project.Load<Holder>(Holder::kAssetPath)) {
    holder->SetPathAndJson(project, static_cast<Holder::ExportJsonOf>(table));
  }
}

// One entry of the command table. The argument word does double duty: it is shown in the help, and
// its being empty or not tells RunOperation whether to demand an argument.
struct Operation {
  std::string_view name;
  std::string_view argument;  // its word in the help; empty when it takes none
  void (*run)(Project&, const std::string& argument);

  std::string Usage() const { return argument.empty() ? std::string(name) : Format("{}={}", name, argument); }
};

// The help lists the operations in this order. It has no effect on what runs, which follows the
// order of the requests.
constexpr Operation kOperations[] = {
    {"SyncAll", "", SyncAll},
    {"LoadTools", "FILE", FromSheet<IntoDesign<&Design::LoadTools>>},
    {"LoadIngredients", "FILE", FromSheet<IntoDesign<&Design::LoadIngredients>>},
    {"LoadToolInOutput", "FILE", FromSheet<IntoDesign<&Design::LoadToolInOutput>>},
    {"LoadRecipes", "FILE", FromSheet<IntoDesign<&Design::LoadRecipes>>},
    {"LoadRecipeIngredients", "FILE", FromSheet<IntoDesign<&Design::LoadRecipeIngredients>>},
    {"LoadThemes", "FILE", FromSheet<IntoDesign<&Design::LoadThemes>>},
    {"LoadThemeLevels", "FILE", FromSheet<IntoDesign<&Design::LoadThemeLevels>>},
    {"LoadBuilding", "", LoadBuilding},
    {"LoadScoringSystem", "FILE", FromSheet<IntoDesign<&Design::LoadScoringSystem>>},
    {"LoadGameModes", "FILE", FromSheet<IntoHolder<&Holder::LoadGameModes>>},
    {"LoadExpLevel", "FILE", FromSheet<IntoHolder<&Holder::LoadExpLevel>>},
    {"LoadToolUpgrade", "FILE", FromSheet<IntoHolder<&Holder::LoadToolUpgrade>>},
    {"LoadAvatarCosmetic", "FILE", FromSheet<IntoHolder<&Holder::LoadAvatarCosmetic>>},
    {"LoadKitchenCosmetic", "FILE", FromSheet<IntoHolder<&Holder::LoadKitchenCosmetic>>},
    {"LoadMission", "FILE", FromSheet<IntoHolder<&Holder::LoadMission>>},
    {"LoadShop", "FILE", FromSheet<IntoHolder<&Holder::LoadShop>>},
    {"LoadMarketBoard", "FILE", FromSheet<IntoHolder<&Holder::LoadMarketBoard>>},
    {"LoadTask", "FILE", FromSheet<IntoHolder<&Holder::LoadTask>>},
    {"LoadDailyCat", "FILE", FromSheet<IntoHolder<&Holder::LoadDailyCat>>},
    {"LoadAdCat", "FILE", FromSheet<IntoHolder<&Holder::LoadAdCat>>},
    {"LoadLoginReward", "FILE", FromSheet<IntoHolder<&Holder::LoadLoginReward>>},
    {"ResetClasses", "", ResetClasses},
    {"SetPathAndJson", "TABLE", SetPathAndJson},
    {"ExportJsonOfSelection", "", ExportJsonOfSelection},
    {"ParseSettings", "FILE", FromSheet<IntoQuiz<ParseSettings>>},
    {"ParseQuestions", "FILE", FromSheet<IntoQuiz<ParseQuestions>>},
};

}  // namespace

void RunOperation(Project& project, std::string_view request) {
  if (project.failed()) return;
  // Only the first '=' divides, so a path may contain others. Without one, find gives npos and the
  // whole request is the name.
  const std::string_view name = request.substr(0, request.find('='));
  // The min keeps substr from throwing when there is no '='. For "SyncAll" it starts at min(8, 7)
  // = 7, the end, which gives an empty argument; for "LoadShop=a.csv" it starts at 9 and gives
  // "a.csv".
  const std::string argument(request.substr(std::min(name.size() + 1, request.size())));

  const auto* operation = std::ranges::find(kOperations, name, &Operation::name);
  if (operation == std::end(kOperations)) return project.Fail(Format("There is no operation \"{}\"", name));
  // Rejects a missing argument as well as a superfluous one. "LoadShop=" counts as missing, since
  // its argument is empty.
  if (operation->argument.empty() != argument.empty()) return project.Fail("Write it as " + operation->Usage());
  operation->run(project, argument);
}

std::vector<std::string> DescribeOperations() {
  std::vector<std::string> usages;
  for (const Operation& operation : kOperations) usages.push_back(operation.Usage());
  return usages;
}

}  // namespace potluck::import_tool
