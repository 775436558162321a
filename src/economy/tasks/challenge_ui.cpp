/*
 * Draws one task as a row and passes on the request to collect its reward. Each refresh has the
 * task read its counter first, because the texts, the bar and the visible parts all follow from
 * the result.
 */
#include "economy/tasks/challenge_ui.h"

#include "economy/tasks/challenge.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/level_data.h"

namespace potluck {

void ChallengeUI::ApplyChallenge(Challenge& task) {
  challenge = &task;
  UpdateChallenge();
}

void ChallengeUI::UpdateChallenge() {
  challenge->UpdatePlayerProgress();
  ShowProgress();
  ShowState();
  // A row for a locked level hides itself here and reappears at the first refresh after the
  // unlock.
  if (challenge->typeOfChallenge == ChallengeType::LevelCompletion) {
    object().SetActive(challenge->level && !challenge->level->locked);
  }
}

void ChallengeUI::CollectReward() {
  if (challenge->state == ChallengeState::ReadyToCollect) {
    challenge->CollectReward();
    onCollectReward();
  }
  // Runs even when nothing was ready, so the row shows the current state either way.
  UpdateChallenge();
}

void ChallengeUI::ShowProgress() {
  title->text = collectTitle->text = completeTitle->text = challenge->locTitle();
  const ChallengeStep* step = challenge->StepAt(challenge->currentStep);
  if (!step) return;

  // A goal of zero or less counts as reached, which also avoids dividing by it. Otherwise progress
  // 5 of 20 fills 0.25, and 30 of 20 is clamped to 1.
  const bool reached = challenge->state == ChallengeState::ReadyToCollect || step->stepGoal <= 0;
  fill->fillAmount = reached ? 1 : Clamp01(static_cast<float>(challenge->playerProgress) / step->stepGoal);
  progressText->text = Format("{} / {} {}", challenge->playerProgress, step->stepGoal, challenge->locUnit());
  inProgressRewardImage->sprite = collectRewardImage->sprite = step->rewardImage;
  inProgressRewardQuantity->text = collectRewardQuantity->text = std::to_string(step->rewardQuantity);
}

void ChallengeUI::ShowState() {
  if (challenge->state == ChallengeState::Locked) return;
  const bool ready = challenge->state == ChallengeState::ReadyToCollect;
  const bool completed = challenge->state == ChallengeState::Completed;
  title->object().SetActive(!ready && !completed);
  inProgressTaskObj->SetActive(!completed);
  inProgressRewardObj->SetActive(!ready);
  collectRewardObj->SetActive(ready);
  collectNowText->SetActive(ready);
  completeRewardOverlay->SetActive(completed);
  completeObj->SetActive(completed);
}

}  // namespace potluck
