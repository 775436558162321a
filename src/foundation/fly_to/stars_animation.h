#pragma once

#include "foundation/fly_to/translation_animation.h"

namespace potluck {

// Flies the stars of a match when the lobby grants them: gold, then amber, then purple.
class StarsAnimation : public TranslationAnimation {
 public:
  // Set by the scene.
  Sprite goldStarSprite, amberStarSprite, purpleStarSprite;

 private:
  void Awake() override;
  TranslationAnimationObject* Spawn() override;
  void OnStarsGranted(int gold, int amber, int purple);

  int goldStars = 0;
  int amberStars = 0;
};

}  // namespace potluck
