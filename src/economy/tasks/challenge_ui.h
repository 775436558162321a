/*
 * Declares the row that shows a task's progress and reward.
 */
#pragma once

#include "engine/core/core.h"

namespace potluck {

class Challenge;
class Image;
class Text;

// One row of the tasks page.
class ChallengeUI : public Component {
 public:
  static inline StaticEvent<> onCollectReward;

  // Set by the scene.
  Ref<Text> title, collectTitle, completeTitle, progressText;
  // Its fill amount is also what the tasks page sorts the rows in progress by.
  Ref<Image> fill;
  Ref<Image> inProgressRewardImage, collectRewardImage;
  Ref<Text> inProgressRewardQuantity, collectRewardQuantity;
  Ref<Object> inProgressTaskObj, inProgressRewardObj, collectRewardObj, collectNowText;
  Ref<Object> completeRewardOverlay, completeObj;

  // Not owned. ApplyChallenge must set it before the other methods run, as they use it unchecked.
  Challenge* challenge = nullptr;

  void ApplyChallenge(Challenge& task);
  void UpdateChallenge();
  void CollectReward();

 private:
  void ShowProgress();
  void ShowState();
};

}  // namespace potluck
