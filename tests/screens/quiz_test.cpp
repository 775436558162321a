/*
 * Checks the quiz at two levels: a controller wired by hand to bare objects and driven through its
 * toggles, and the bootable quiz played by taps. The first fixture owns the question data and
 * hands the controller a pointer to it, so a test can change a rule between games. Both levels
 * play a second game in the same run to show that counts and streak start again.
 */
#include "engine/ui/node.h"
#include "engine/ui/toggle.h"
#include "scenes/quiz/quiz_scene.h"
#include "screens/quiz/quiz_game_controller.h"
#include "support/device_test.h"
#include "support/game_test.h"

namespace potluck {
namespace {

// Five questions with the first answer right, on a screen with one slot more than they have answers.
class QuizTest : public DeviceTest {
 protected:
  QuizTest() {
    data.answerTimeout = 2;
    data.winningStreak = 3;
    data.questions.assign(5, {"Which?", {{"This", true}, {"That", false}}});
    quiz = &Spawn<QuizGameController>([this](QuizGameController& built) {
      const Node root = built.object();
      built.data = &data;
      // The three screens may share a child name because each reference gets its own object, and
      // the tests reach them through the controller's fields.
      for (Ref<Object>* screen : {&built.startScreen, &built.gameScreen, &built.resultScreen}) {
        *screen = root.Child("Screen").get();
      }
      for (Ref<Text>* label : {&built.questionText, &built.timeLimitText, &built.outcome, &built.results}) {
        *label = &root.Label("Label").Get<Text>();
      }
      // Slots 0 and 1 match the two answers of each question, and slot 2 has no answer behind it.
      for (int slot = 0; slot < 3; ++slot) {
        built.answerTexts.push_back(root.Label("Answer"));
        built.answerButtons.push_back(root.Child("Toggle").Add<Toggle>());
      }
    });
    Step();
  }

  // Steps after each choice, so the listed slots answer successive questions.
  void Choose(std::initializer_list<int> slots) {
    for (int slot : slots) {
      quiz->answerButtons[slot]->SetIsOn(true);
      Step();
    }
  }

  QuizData data;
  QuizGameController* quiz;
};

TEST_F(QuizTest, AStreakWinsAndEachGameStartsAfresh) {
  EXPECT_FALSE(quiz->gameScreen->activeSelf());
  quiz->Play();
  // Slot 2 counts as a wrong answer and breaks the streak: two right, one wrong, two right gives a
  // best streak of 2, short of the 3 that win.
  Choose({0, 0, 2, 0, 0});
  EXPECT_EQ(quiz->outcome->text, "Game Over. Try Again?");
  EXPECT_EQ(quiz->results->text, "Correct Answers: 4\nWrongAnswers: 1\nBest Streak: 2");

  quiz->Play();
  Choose({0, 0});
  EXPECT_FALSE(quiz->resultScreen->activeSelf());
  // The third right answer ends the game at once, with two of the five questions never asked.
  Choose({0});
  EXPECT_TRUE(quiz->resultScreen->activeSelf());
  EXPECT_EQ(quiz->outcome->text, "Congratulations! You Win.");
  EXPECT_EQ(quiz->results->text, "Correct Answers: 3\nWrongAnswers: 0\nBest Streak: 3");
}

TEST_F(QuizTest, RunningOutOfTimeIsAWrongAnswer) {
  quiz->Play();
  Wait(1);
  EXPECT_EQ(quiz->timeLimitText->text, "Time Left: 1s");
  // 2.1 seconds have now passed against a limit of 2. The results text already counts the miss
  // although four questions remain.
  Wait(1.1);
  EXPECT_EQ(quiz->results->text, "Correct Answers: 0\nWrongAnswers: 1\nBest Streak: 0");

  // With a limit below zero all five questions run out inside Play itself, so no step is needed
  // before reading the results.
  data.answerTimeout = -1;
  quiz->Play();
  EXPECT_EQ(quiz->results->text, "Correct Answers: 0\nWrongAnswers: 5\nBest Streak: 0");
}

// The quiz a host starts in place of the game, with its shipped questions, played by taps.
class QuizSceneTest : public GameTest {
 protected:
  QuizSceneTest() : GameTest({.boot = scenes::StartQuiz}) {}
};

TEST_F(QuizSceneTest, FourRightAnswersWinAndTheClockEndsTheNextGame) {
  ASSERT_TRUE(Play("phone quiz \n until Play \n tap Play \n until \"Time Left: 12s\""));
  for (const char* answer : {"Seaweed", "Avocado", "Yeast", "Gazpacho"}) {
    ASSERT_TRUE(Play(Format("tap \"{}\" \n wait 0.2", answer)));
  }
  ASSERT_TRUE(Play("expect \"Congratulations! You Win.\" \n expect \"Best Streak: 4\""));

  // The wait outlasts the whole game: eight questions left unanswered at 12 seconds each take 96
  // seconds.
  ASSERT_TRUE(Play("tap PlayAgain \n expect \"What is wrapped around a maki roll?\" \n wait 100"));
  ASSERT_TRUE(Play("expect \"Game Over. Try Again?\" \n expect \"WrongAnswers: 8\""));
}

}  // namespace
}  // namespace potluck
