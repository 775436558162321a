/*
 * Fills and opens a popup whenever a task's step has been collected. It listens to the task's
 * completion event, which Challenge::CollectReward raises after advancing the task, and so works
 * back from the new position to the step just collected.
 */
#include "economy/tasks/achievement_complete.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/pages/ui_page_base.h"

namespace potluck {

std::string_view AchievementComplete::GenerateCategory(ChallengeType type) {
  static constexpr std::string_view kNames[] = {
      "Reputation Level", "Tools",         "Complete Level",       "Complete Mode", "Cosmetics",
      "Use Tools",        "Upgrade Tools", "Purchase From Market", "Solo",          "Party",
      "Online",           "Tutorial",      "Watch Video Ads"};
  // The type's numeric value is the index, so the table must keep the enum's order. A value
  // outside it is logged and gives an empty text.
  if (InRange(kNames, static_cast<int>(type))) return kNames[static_cast<int>(type)];
  Log::Info("No category for this challenge type.");
  return "";
}

void AchievementComplete::Awake() { Challenge::OnChallengeCompleted.Add(this, &AchievementComplete::Show); }

void AchievementComplete::Show(Challenge& challenge) {
  ShowReward(challenge);
  if (challengeName) challengeName->text = challenge.locTitle();
  if (challengeDescription) challengeDescription->text = challenge.locDesc();
  if (challengeCategory) challengeCategory->text = challenge.locType();
  ShowStars(challenge);
  // Opened last, when the texts and stars are already in place.
  GetComponent<UI_PageBase>()->OpenPage();
}

void AchievementComplete::ShowReward(const Challenge& challenge) {
  // The task has moved on, unless that was its last step.
  const bool completed = challenge.state == ChallengeState::Completed;
  // With three steps, collecting step 0 leaves currentStep at 1, so step 0 is shown. Collecting
  // step 2 completes the task and leaves currentStep at 2, which is then the right index itself.
  const ChallengeStep* collected = challenge.StepAt(completed ? challenge.currentStep : challenge.currentStep - 1);
  if (!collected) return;
  if (collected->rewardImage) rewardImage->sprite = collected->rewardImage;
  rewardQuantity->text = std::to_string(collected->rewardQuantity);
}

void AchievementComplete::ShowStars(const Challenge& challenge) {
  // The popup is reused, so the stars of the previous task must go first.
  stepStarParent->DestroyChildren();
  for (int step = 0; step < Count(challenge.steps); ++step) {
    const auto* star = Instantiate<ChallengeStar>(stepStarPrefab, stepStarParent);
    if (star)
      star->completeStar->SetActive(step < challenge.currentStep || challenge.state == ChallengeState::Completed);
  }
}

}  // namespace potluck
