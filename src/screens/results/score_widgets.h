#pragma once

#include <array>

#include "engine/core/core.h"
#include "foundation/common/objects.h"

// The two widgets of a match's scoring panel. The panel starts them when it is shown.
namespace potluck {

class Image;
class LevelData;
class Text;

// The match in figures: its score, the customers' satisfaction, the way to the next star and the delivered orders.
class ScoreMultipleRanks : public Component {
 public:
  // Set by the scene. Any text may be left out.
  float delayStars = 0.3f;  // seconds for each hundred points
  Ref<Text> scoreText;      // beside a NumberCountUp
  Ref<Text> satisfactionText, deliveredCountText, nextStarCountText;
  ObjectList stars;
  Template recipeScorePanelPrefab;
  Ref<Object> recipeDoneListParent;

  Routine DoScore();  // also keeps the level's best score on this phone
  void ListOutDoneRecipe();
  void Reset();

  static int CheckPerc(const LevelData* level, float score);  // 100 at the ninth star
  static int CheckNextStarCount(int score);                   // the points still missing; 0 after the ninth star

 private:
  void OnEnable() override { Reset(); }
  std::array<Ref<Text>, 4> texts() const {
    return {scoreText, satisfactionText, deliveredCountText, nextStarCountText};
  }
};

// Fills the first three stars one after another, as far as the score reaches.
class ScoreStarFill : public Component {
 public:
  static constexpr int kStars = 3;

  // Set by the scene.
  float fillSpeed = 0.01f;  // of a star, each frame
  std::array<Ref<Image>, kStars> StarFill;
  std::array<Ref<Object>, kStars> StarBurst;  // in place of a fill that is complete

  void StartCounting(float score);
  void ResetValues();

  bool StartScoring = false;

 private:
  void Update() override;
  void FillItUp(int star);

  float virtualScore = 0;
  float targetScore = 0;
  std::array<float, kStars> thresholds{};
};

}  // namespace potluck
