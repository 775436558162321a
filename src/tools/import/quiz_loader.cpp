/*
 * Fills the quiz asset from two sheets, one with settings by name and one with a block of answer
 * rows for each question.
 */
#include "tools/import/quiz_loader.h"

#include "screens/quiz/quiz_data.h"
#include "tools/import/sheet.h"

namespace potluck::import_tool {

void ParseSettings(QuizData& quiz, const Sheet& sheet) {
  const Row* timeout = sheet.RowWhere("Name", "AnswerTimeout");
  const Row* streak = sheet.RowWhere("Name", "WinningStreak");
  // An empty "Value" also gives -1, while text that is not a number gives 0.
  quiz.answerTimeout = timeout ? timeout->ParseFloat("Value") : -1;
  quiz.winningStreak = streak ? streak->ParseInt("Value") : -1;
}

void ParseQuestions(QuizData& quiz, const Sheet& sheet) {
  // The sheet replaces the whole list, so loading it again adds no duplicates.
  quiz.questions.clear();
  for (const Block& block : sheet.GetBlocks("Question")) {
    Question& question = quiz.questions.emplace_back();
    question.name = block.ParseString("Question");
    // The block includes its key row, so the first answer stands on the same line as the question.
    for (const Row& row : block) question.answers.push_back({row.ParseString("Answer"), row.ParseBool("Correct")});
  }
}

}  // namespace potluck::import_tool
