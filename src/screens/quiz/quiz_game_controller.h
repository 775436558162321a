#pragma once

#include <vector>

#include "engine/core/core.h"
#include "screens/quiz/quiz_data.h"

namespace potluck {

class Text;
class Toggle;

// Asks the questions one by one against a countdown, until the player reaches the winning streak or they run out.
class QuizGameController : public Component {
 public:
  // Set by the scene.
  QuizData* data = nullptr;
  Ref<Object> startScreen, gameScreen, resultScreen;
  Ref<Text> questionText, timeLimitText;
  std::vector<Ref<Text>> answerTexts;
  std::vector<Ref<Toggle>> answerButtons;  // in the same order
  Ref<Text> outcome, results;

  void Play();

 private:
  void Start() override { ShowOnly(startScreen); }

  Routine Game();
  Routine Question(const potluck::Question* question, bool* answeredRight);
  void ShowQuestion(const potluck::Question& question);
  int ChosenSlot() const;  // -1 while there is none

  void Win() { ShowOutcome("Congratulations! You Win."); }
  void Lose() { ShowOutcome("Game Over. Try Again?"); }
  void ShowOutcome(std::string text);
  void ShowOnly(const Object* screen);
};

}  // namespace potluck
