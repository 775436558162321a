/*
 * Checks the two ways of reading a sheet from text in memory: CSVReader, which returns only the
 * lines between marks, and Sheet, which finds cells by heading and falls back to defaults. The
 * quiz test then builds a record from two such sheets.
 */
#include "screens/quiz/quiz_data.h"
#include "support/device_test.h"
#include "tools/import/csv_reader.h"
#include "tools/import/project.h"
#include "tools/import/quiz_loader.h"
#include "tools/import/sheet.h"

namespace potluck::import_tool {
namespace {

using testing::ElementsAre;

TEST(CSVReader, CutsAndCleansCells) {
  // Quotes guard commas, doubled quotes become one, backslashes vanish and outer spaces stay. The
  // "d" after each cell shows that the cut came at the right comma.
  const std::pair<std::string, std::string> cases[] = {
      {R"("b,c")", "b,c"}, {R"("say ""hi""")", "say \"hi\""}, {R"("")", "\""}, {R"(a\b)", "ab"}, {" a ", " a "}};
  for (const auto& [written, read] : cases) {
    const auto lines = CSVReader::Read("Mark,Cell,Next\n_start," + written + ",d");
    EXPECT_EQ(lines.at(0).cells.at("Cell"), read);
    EXPECT_EQ(lines.at(0).cells.at("Next"), "d");
  }
}

TEST(CSVReader, ReadsOnlyItsWindows) {
  std::vector<int> numbers;
  for (const auto& line : CSVReader::Read("Mark,A\r\n_START\n\r\"_start\"\r_start,1\n\n_stop,2\n,3\n_start,4\n")) {
    numbers.push_back(line.number);
  }
  EXPECT_THAT(numbers, ElementsAre(4, 5, 6, 8, 9));
  EXPECT_TRUE(CSVReader::Read("").empty());
}

class SheetTest : public DeviceTest {
 protected:
  Project project{"."};
};

TEST_F(SheetTest, CellsForgive) {
  const Sheet sheet(project, "Tools", "\xEF\xBB\xBFStar 0,Empty,Flag,List\n2.5,, YES ,\"1, 2,,3\"\n");
  const Row& row = sheet.rows.at(0);
  EXPECT_EQ(row.ParseFloat("star0"), 2.5f);
  // Text that is no whole number gives 0; the default of 7 is for a blank cell or a missing
  // column.
  EXPECT_EQ(row.ParseInt("Star0", 7), 0);
  EXPECT_EQ(row.ParseInt("Empty", 7), 7);
  EXPECT_TRUE(row.ParseBool("Flag"));
  EXPECT_THAT(row.ParseSequence("List", [](std::string piece) { return piece; }), ElementsAre("1", "2", "", "3"));
  EXPECT_EQ(row.ParseInt("Star9", 7), 7);
  EXPECT_TRUE(Logged("[Tools] No column star9"));
}

TEST_F(SheetTest, FillsTheQuiz) {
  QuizData quiz;
  // Setting names must match in case, so "answertimeout" is passed over and the timeout stays at
  // -1.
  ParseSettings(quiz, Sheet(project, "Settings", "Name,Value\nanswertimeout,9\nWinningStreak,3"));
  // An answer before the first question is dropped, while a blank row still adds an empty answer
  // to question A.
  ParseQuestions(quiz, Sheet(project, "Questions", "Question,Answer,Correct\n,lost,\nA,one,y\n,,\nB,two,"));
  EXPECT_EQ(ToJsonText(quiz), R"({"answerTimeout":-1,"winningStreak":3,"questions":[)"
                              R"({"name":"A","answers":[{"name":"one","correct":true},{"name":"","correct":false}]},)"
                              R"({"name":"B","answers":[{"name":"two","correct":false}]}]})");
}

}  // namespace
}  // namespace potluck::import_tool
