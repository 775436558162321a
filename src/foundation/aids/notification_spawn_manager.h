#pragma once

#include "engine/core/core.h"

namespace potluck {

class AccelerometerUI;

// The two places at one side of the screen where notices about an unseen part of the table appear.
class NotificationSection : public Component {
 public:
  Ref<Object> UpperNotification, LowerNotification;

  void SetActive(bool active);
};

// Shows the notices of the side that the kitchen view has panned away from.
class NotificationSpawnManager : public Component {
 public:
  Ref<NotificationSection> RightNotification, LeftNotification;
  Ref<AccelerometerUI> accelerometerUI;
  Template notificationTemplate;  // for trying the places out: hold left or right and press up or down

 private:
  void Update() override;
  void TryOut(const NotificationSection* section) const;
};

}  // namespace potluck
