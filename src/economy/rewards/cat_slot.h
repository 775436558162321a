#pragma once

#include <string>

#include "engine/core/core.h"

namespace potluck {

class Text;

// A cat on the home screen: awake with a reward, or asleep beside a countdown.
class CatSlot : public Component {
 public:
  // Set by the scene.
  Ref<Object> icon, iconActive;  // asleep and awake
  Ref<Object> collect, cooldownObj;
  Ref<Text> cooldownText;
  Hook OnUnavailable;                                          // it was pressed in its sleep
  std::string description = "A kitty has something for you!";  // of its notification channel

 protected:
  virtual void RefreshEverySecond() = 0;
  void ShowAwake(bool awake);
  // Schedules a notification for the end of the countdown, if one runs.
  void Remind(const std::string& channel, const std::string& title) const;

  TimeSpan difference;  // left to sleep

 private:
  void Update() override;

  float timer = 0;  // seconds until the next refresh
};

}  // namespace potluck
