/*
 * Presents the score in two ways. ScoreMultipleRanks writes figures into labels, any of which may
 * be left out. ScoreStarFill fills one star after another: StartCounting resets and arms it, then
 * each Update moves virtualScore on until it passes the target or no star is left.
 */
#include "screens/results/score_widgets.h"

#include <algorithm>

#include "engine/core/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/recipe_data.h"
#include "foundation/numbers/number_count_up.h"
#include "match/board/level_controller.h"
#include "screens/results/match_stars.h"

namespace potluck {
namespace {

void Write(Text* label, std::string text) {
  if (label) label->text = std::move(text);
}

void KeepBestScore(const LevelData& level, int score) {
  // A missing or negative record counts as 0, so only a score above zero is ever stored.
  if (score > std::max(Preferences::GetInt(level.name), 0)) Preferences::SetInt(level.name, score);
}

}  // namespace

void ScoreMultipleRanks::Reset() {
  for (Text* label : texts()) Write(label, "");
  SetAllActive(stars, false);
}

Routine ScoreMultipleRanks::DoScore() {
  // Holds everything back until each wired label is visible, so the count does not start on a
  // hidden screen.
  for (const Ref<Text>& label : texts()) {
    while (label && !label->object().activeInHierarchy()) co_await NextFrame();
  }
  const LevelController& board = *LevelController::instance;
  const float score = static_cast<float>(board.currentScore);
  if (board.currentLevel) KeepBestScore(*board.currentLevel, board.currentScore);

  Write(scoreText, "0");
  if (NumberCountUp* counter = scoreText ? scoreText->GetComponent<NumberCountUp>() : nullptr)
    counter->StartCount(NumberCountUp::Method::FixedSpeedPerSecond, 0, score, 100 / delayStars);
  Write(satisfactionText, Format("{}%", CheckPerc(board.currentLevel, score)));
  Write(nextStarCountText, std::to_string(CheckNextStarCount(board.currentScore)));
  Write(deliveredCountText, std::to_string(Count(board.doneRecipeList)));
}

// Measured against the last threshold: 450 of 600 gives 75, and 900 gives 150, as nothing caps it.
// The check avoids dividing by zero.
int ScoreMultipleRanks::CheckPerc(const LevelData* level, float score) {
  const int best = ThresholdsOf(level).back();
  return best > 0 ? RoundToInt(score / static_cast<float>(best) * 100) : 0;
}

// Relies on rising thresholds. With 100, 200 and 300, a score of 150 needs 50 more, a negative
// score needs the full 100, and 300 or above returns 0.
int ScoreMultipleRanks::CheckNextStarCount(int score) {
  for (int threshold : ThresholdsOf(LevelController::instance->currentLevel)) {
    if (threshold > score) return threshold - std::max(score, 0);
  }
  return 0;
}

void ScoreMultipleRanks::ListOutDoneRecipe() {
  const std::vector<RecipeData*>& done = LevelController::instance->doneRecipeList;
  Write(deliveredCountText, std::to_string(Count(done)));

  recipeDoneListParent->DestroyChildren();
  recipeDoneListParent->SetActive(false);
  for (const RecipeData* recipe : done) {
    const Object* icon = Instantiate(recipeScorePanelPrefab, recipeDoneListParent);
    if (Image* image = icon ? icon->GetComponentInChildren<Image>() : nullptr) image->sprite = recipe->GetIcon();
  }
  recipeDoneListParent->SetActive(true);
}

void ScoreStarFill::StartCounting(float score) {
  ResetValues();
  virtualScore = 0;
  targetScore = score;
  // Only the first kStars thresholds are used, so the level's array must hold at least that many.
  std::copy_n(ThresholdsOf(LevelController::instance->currentLevel).begin(), kStars, thresholds.begin());
  StartScoring = true;
}

void ScoreStarFill::ResetValues() {
  for (int star = 0; star < kStars; ++star) {
    StarFill[star]->fillAmount = 0;
    StarFill[star]->object().SetActive(true);
    StarBurst[star]->SetActive(false);
  }
  StartScoring = false;
}

void ScoreStarFill::Update() {
  if (!StartScoring) return;
  int star = 0;
  // Starts from the first star every frame, so stars already passed simply get the same state
  // again. Reaching a threshold exactly is not enough; the score has to exceed it.
  for (; star < kStars && virtualScore > thresholds[star]; ++star) {
    StarFill[star]->object().SetActive(false);
    StarBurst[star]->SetActive(true);
  }
  if (star < kStars) FillItUp(star);
}

void ScoreStarFill::FillItUp(int star) {
  if (virtualScore > targetScore) {
    StartScoring = false;
    return;
  }
  // Score and fill advance together by the same share of the gap between two thresholds. From 100
  // to 300 at a fillSpeed of 0.02, each frame adds 4 points and 0.02 of fill, so both are through
  // after about 50 frames. The step is per frame, whatever its length.
  virtualScore += fillSpeed * (thresholds[star] - ElementOrDefault(thresholds, star - 1));
  StarFill[star]->fillAmount += fillSpeed;
}

}  // namespace potluck
