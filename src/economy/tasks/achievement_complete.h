#pragma once

#include <string_view>

#include "economy/tasks/challenge.h"
#include "engine/core/core.h"

namespace potluck {

class Image;
class Text;

// One step of a task, as a star.
class ChallengeStar : public Component {
 public:
  Ref<Object> completeStar;
};

// The popup for a collected step of a task. Its page is on the same object.
class AchievementComplete : public Component {
 public:
  // Set by the scene.
  Ref<Image> rewardImage;
  Ref<Text> rewardQuantity;
  Ref<Text> challengeName, challengeDescription, challengeCategory;  // optional
  Ref<Object> stepStarParent;
  Template stepStarPrefab;  // carries a ChallengeStar

  // In English.
  static std::string_view GenerateCategory(ChallengeType type);

 private:
  void Awake() override;
  void Show(Challenge& challenge);
  void ShowReward(const Challenge& challenge);
  void ShowStars(const Challenge& challenge);
};

}  // namespace potluck
