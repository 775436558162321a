/*
 * Runs the quiz as a coroutine: Play starts Game, which awaits Question for each entry and keeps
 * the score. Question polls the toggles every frame until one is on or the time is up. The result
 * screen follows a win or the end of the list.
 */
#include "screens/quiz/quiz_game_controller.h"

#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace potluck {

void QuizGameController::Play() {
  ShowOnly(gameScreen);
  // Stops a game still running, so that two never share the toggles and texts.
  StopAllRoutines();
  StartRoutine(Game());
}

Routine QuizGameController::Game() {
  int correct = 0, wrong = 0, streak = 0, bestStreak = 0;
  // Without data or questions the loop is skipped and the game is lost at once.
  for (int i = 0; data && i < Count(data->questions); ++i) {
    // Stays false when time runs out, so a timeout counts as wrong and breaks the streak.
    bool answeredRight = false;
    co_await Question(&data->questions[i], &answeredRight);
    ++(answeredRight ? correct : wrong);
    streak = answeredRight ? streak + 1 : 0;
    bestStreak = std::max(bestStreak, streak);
    results->text = Format("Correct Answers: {}\nWrongAnswers: {}\nBest Streak: {}", correct, wrong, bestStreak);
    // With a winning streak of 3, right, right, wrong, right, right, right wins on the sixth
    // question.
    if (streak >= data->winningStreak) co_return Win();
  }
  Lose();
}

Routine QuizGameController::Question(const potluck::Question* question, bool* answeredRight) {
  ShowQuestion(*question);
  for (float secondsLeft = data->answerTimeout; secondsLeft > 0; secondsLeft -= Time::Delta()) {
    if (const int slot = ChosenSlot(); slot >= 0) {
      *answeredRight = ElementOrDefault(question->answers, slot).correct;
      co_return;
    }
    timeLimitText->text = Format("Time Left: {}s", RoundToInt(secondsLeft));
    co_await NextFrame();
  }
}

void QuizGameController::ShowQuestion(const potluck::Question& question) {
  questionText->text = question.name;
  for (int slot = 0; slot < Count(answerTexts); ++slot) {
    answerTexts[slot]->text = ElementOrDefault(question.answers, slot).name;
  }
  // Cleared for each question, or the last choice would be read as the answer to the next.
  for (Toggle* button : answerButtons) button->SetIsOn(false);
}

int QuizGameController::ChosenSlot() const {
  // If several toggles are on, the lowest slot counts.
  for (int slot = 0; slot < Count(answerButtons); ++slot) {
    if (answerButtons[slot]->isOn) return slot;
  }
  return -1;
}

void QuizGameController::ShowOutcome(std::string text) {
  ShowOnly(resultScreen);
  outcome->text = std::move(text);
}

void QuizGameController::ShowOnly(const Object* screen) {
  for (Object* each : {startScreen.get(), gameScreen.get(), resultScreen.get()}) each->SetActive(each == screen);
}

}  // namespace potluck
