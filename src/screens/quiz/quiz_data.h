#pragma once

#include <string>
#include <vector>

#include "foundation/data/worksheet.h"

namespace potluck {

struct Answer {
  std::string name;
  bool correct = false;
  FIELDS(name, correct)
};

struct Question {
  std::string name;
  std::vector<Answer> answers;
  FIELDS(name, answers)
};

// The questions of the quiz: a small example of an asset that worksheets fill and a screen shows.
class QuizData : public Worksheet {
 public:
  static constexpr std::string_view kAssetPath = "Quiz/QuizData";

  float answerTimeout = 0;  // seconds for each question
  int winningStreak = 0;    // right answers in a row
  std::vector<Question> questions;
  FIELDS(answerTimeout, winningStreak, questions)
};

}  // namespace potluck
