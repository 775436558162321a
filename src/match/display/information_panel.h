#pragma once

#include <vector>

#include "engine/core/core.h"

namespace potluck {

class Image;
class Text;

// The top of the match screen: the clock, the stars earned so far and the count of finished orders.
class InformationPanel : public Component {
 public:
  static inline Instance<InformationPanel> instance;

  // Set by the scene.
  Ref<Text> Minutetext;
  Ref<Text> Seconds2Text;  // the tens
  Ref<Text> Seconds1Text;  // the units
  Ref<Image> TimeFill;
  std::vector<Ref<Object>> stars;  // one for each score threshold
  Ref<Text> orderCountText;

  // Hints of what letting go would do; the avatars and the bin show them.
  Ref<Object> actionPeeking;
  Ref<Object> actionSending;
  Ref<Object> actionInvalid;
  Ref<Object> actionBin;

  float timeLeft = 0;  // seconds
  float levelDuration = 0;

  void SetUpTime(float duration);
  void UpdateTimerUI();
  void UpdateScoreUI();

 private:
  void Awake() override;
  void Start() override { UpdateScoreUI(); }
  void Update() override;

  void TurnOffAllStar();
};

}  // namespace potluck
