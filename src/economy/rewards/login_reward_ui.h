#pragma once

#include <array>

#include "engine/core/core.h"

namespace potluck {

class LoginRewardSlot;
class Text;

// The login reward page, on the same object: this week's seven days, of which one can be collected every 24 hours.
class LoginRewardUI : public Component {
 public:
  static inline Instance<LoginRewardUI> instance;

  // Set by the scene.
  Ref<Object> collectable, nextReward, collectNewBar;
  Ref<Text> timer;
  Ref<Text> nextDay, today;     // terms with the parameter "num"
  Ref<Object> characterHolder;  // one of its children is shown
  Template itemTemplate, exlcusiveTemplate;
  std::array<Ref<Object>, 3> itemHolders;  // days 1 to 3, 4 to 6, and 7

  Ref<LoginRewardSlot> currentActive;
  bool isNewDay = false;

  static TimeSpan TimeToNextReward();
  void CheckNewDay();

  void OpenPage();
  void Open();      // draws the page
  void TryClose();  // collects today's reward first
  void ShowNextReward();

 private:
  void Awake() override;
  void Start() override { CheckAutoOpenPage(); }
  void Update() override;
  void CheckAutoOpenPage();
  void ShowCollectable(bool canCollect);
  void RandomizeCharacter();
  void SpawnItems();

  float counter = 0;  // seconds until the timer is redrawn
};

}  // namespace potluck
