/*
 * Runs the importer on a copy of the real Assets and fails if a file comes out different from the
 * committed one or is new.
 */
#include "tools/import/operations.h"
#include "tools/import/project.h"
#include "tools/import_fixture.h"

namespace potluck::import_tool {
namespace {

TEST_F(ImportTest, TheShippedDataIsWhatTheShippedSheetsGive) {
  namespace fs = std::filesystem;
  // The fixture's own files must go first: the copy would fail on a file that already exists.
  fs::remove_all(root / "Assets");
  fs::copy("Assets", root / "Assets", fs::copy_options::recursive);
  // Taken before the run, which overwrites these files.
  const FileMap committed = DataFiles();

  Project project(root);
  for (const char* operation : {"SyncAll", "ParseSettings=Assets/Sheets/Quiz/settings.csv",
                                "ParseQuestions=Assets/Sheets/Quiz/questions.csv"}) {
    RunOperation(project, operation);
  }
  project.LoadAll<Asset>("");  // every other asset is sound too
  ASSERT_TRUE(project.Commit()) << project.error();
  EXPECT_THAT(LoggedErrors(), testing::IsEmpty());
  for (const auto& [path, text] : DataFiles()) {
    EXPECT_TRUE(committed.contains(path) && committed.at(path) == text) << path << " is stale: run potluck-import";
  }
}

}  // namespace
}  // namespace potluck::import_tool
