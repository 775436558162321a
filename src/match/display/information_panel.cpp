/*
 * Shows the match clock, the stars and the finished orders, reading them from the running
 * controller and the level. The clock is polled in Update, while stars and count are refreshed at
 * the start, when an order is done and when a rejoined player has loaded. SetUpTime has to supply
 * the level's length, against which the fill is measured.
 */
#include "match/display/information_panel.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/board/level_controller.h"
#include "match/controllers/game_controller_base.h"
#include "match/gm.h"
#include "match/level_events.h"
#include "multiplayer/rejoin/migration_controller.h"

namespace potluck {
namespace {

constexpr float kLongestShown = 599;  // the minutes have one digit

}  // namespace

void InformationPanel::Awake() {
  if (!instance) instance = this;
  LevelEvents::OnGameStart.Add(this, &InformationPanel::SetUpTime);
  LevelEvents::OnOrderDone.Add(this, &InformationPanel::UpdateScoreUI);
  MigrationController::OnRejoinedPlayerLoaded.Add(this, &InformationPanel::UpdateScoreUI);
}

void InformationPanel::Update() {
  if (!GameControllerBase::instance) return;
  timeLeft = static_cast<float>(GameControllerBase::instance->currentTime);
  UpdateTimerUI();
}

void InformationPanel::SetUpTime(float duration) {
  levelDuration = duration;
  TurnOffAllStar();
}

void InformationPanel::UpdateTimerUI() {
  timeLeft = std::min(timeLeft, kLongestShown);
  const bool running = GM::IsState(GM::GameState::LevelPlaying);
  const int seconds = running ? std::max(FloorToInt(timeLeft), 0) : 0;
  Minutetext->text = Format("{}", seconds / 60);
  // 125 seconds show as 2, 0 and 5. The units need no % 60, since 60 is a multiple of 10.
  Seconds2Text->text = Format("{}", seconds % 60 / 10);
  Seconds1Text->text = Format("{}", seconds % 10);
  if (running && TimeFill) TimeFill->fillAmount = InverseLerp(0, levelDuration, timeLeft);
}

void InformationPanel::UpdateScoreUI() {
  LevelController* board = LevelController::instance;
  if (board && orderCountText) orderCountText->text = Format("{}", Count(board->doneRecipeList));
  if (!board || !board->currentLevel) return TurnOffAllStar();

  const auto& sets = board->currentLevel->playerSets;
  // One player uses set 0; a count beyond the last set uses the last one, and an empty board
  // counts as one player.
  const auto& thresholds = sets[std::clamp(Count(board->players()), 1, Count(sets)) - 1].scoreForStars;
  for (int i = 0; i < Count(stars); ++i)
    stars[i]->SetActive(InRange(thresholds, i) && board->currentScore >= thresholds[i]);
}

void InformationPanel::TurnOffAllStar() {
  for (Object* star : stars) star->SetActive(false);
}

}  // namespace potluck
