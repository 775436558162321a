/*
 * Builds the quiz as a scene of its own and starts it. StartQuiz registers the scene builder under
 * the one scene number and then loads that number. The builder lays the lasting foundation, adds a
 * QuizGameController to the root and hands it a start, a game and a result screen. The controller
 * has to exist first, because the screen builders store their texts and toggles in it and wire
 * both play buttons to its Play.
 */
#include "scenes/quiz/quiz_scene.h"

#include "engine/core/scenes.h"
#include "engine/ui/toggle.h"
#include "scenes/foundation/foundation_objects.h"
#include "scenes/kit/kit.h"
#include "screens/quiz/quiz_game_controller.h"

namespace potluck::scenes {
namespace {

constexpr int kQuizScene = 0;  // the only one of this device
constexpr kit::Tone kAnswerTones[] = {kit::Danger, kit::Secondary, kit::Gold, kit::Special};

Node Screen(Node root, std::string name) {
  return root.SafeChild(std::move(name)).Column("Content", 2 * kit::kGap).Padding(2 * kit::kMargin);
}

Node BuildStartScreen(Node root, QuizGameController& quiz) {
  Node content = Screen(root, "StartScreen");
  kit::Bob(kit::Icon(content, "Hat", "hat", 360));
  kit::Ribbon(content, "Title", Term("Quiz/Title"));
  // The streak is put into the rules once, as the scene is built, and reads 0 when the quiz data
  // did not load.
  kit::Body(kit::Card(content, "Rules"), "Text", Term("Quiz/Rules"))
      .Get<Text>()
      .SetParameter("streak", std::to_string(quiz.data ? quiz.data->winningStreak : 0));
  kit::Button(content, "Play", kit::Primary, Term("Common/Play")).OnClick(quiz, &QuizGameController::Play);
  return content.Parent();
}

Node BuildGameScreen(Node root, QuizGameController& quiz) {
  Node content = Screen(root, "GameScreen");
  const kit::CounterParts clock = kit::Counter(content, "TimeLimit", "clock");
  clock.frame.Width(420);
  quiz.timeLimitText = clock.amount;
  quiz.questionText = kit::Heading(kit::Card(content, "Question"), "Text").Height(320);
  // The tones set the number of answers. Toggle and text are pushed in the same turn, so one index
  // finds both parts of an answer.
  for (int slot = 0; slot < Count(kAnswerTones); ++slot) {
    Node answer = content.Child(Format("Answer{}", slot)).Height(kit::kButtonHeight);
    quiz.answerButtons.push_back(answer.Add<Toggle>());
    quiz.answerTexts.push_back(kit::LabelOf(kit::Ribbon(answer, "Plate", {}, kAnswerTones[slot]).Inset(0)));
  }
  return content.Parent();
}

Node BuildResultScreen(Node root, QuizGameController& quiz) {
  Node content = Screen(root, "ResultScreen");
  Node card = kit::PopIn(kit::Card(content, "Card"));
  kit::Icon(card, "Hat", "hat", 240);
  quiz.outcome = kit::Heading(card, "Outcome");
  quiz.results = kit::Body(kit::Tile(card, "Tally"), "Results");
  kit::Button(content, "PlayAgain", kit::Primary, Term("Quiz/Play_Again")).OnClick(quiz, &QuizGameController::Play);
  return content.Parent();
}

void BuildQuizScene(Object& scene) {
  BuildLastingFoundation(scene);
  Node root = Node(scene).Child("Quiz");
  kit::Wall(root);
  auto& quiz = root.Add<QuizGameController>();
  // Must come before BuildStartScreen, which reads the winning streak from it.
  quiz.data = LoadAsset<QuizData>(QuizData::kAssetPath);
  quiz.startScreen = BuildStartScreen(root, quiz);
  quiz.gameScreen = BuildGameScreen(root, quiz);
  quiz.resultScreen = BuildResultScreen(root, quiz);
}

}  // namespace

void StartQuiz() {
  Control::OnAnyClick.Add(kit::Sound("button"));
  Scenes::Define(kQuizScene, "Quiz", BuildQuizScene);
  Scenes::Load(kQuizScene);
}

}  // namespace potluck::scenes
