#pragma once

namespace potluck {
class QuizData;
}

namespace potluck::import_tool {

class Sheet;

void ParseSettings(QuizData& quiz, const Sheet& sheet);   // columns "Name" and "Value"; a missing row reads as -1
void ParseQuestions(QuizData& quiz, const Sheet& sheet);  // a row for each answer: "Question", "Answer", "Correct"

}  // namespace potluck::import_tool
