#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "foundation/data/unlock_condition.h"

namespace potluck {

// Guards an entry of the home screen until the player has come far enough, and carries that entry's badge.
class FeatureLocker : public Component {
 public:
  // Set by the scene.
  bool locked = false;
  std::string id;  // under which the save remembers the badge; may be empty
  UnlockCondition unlockCondition;
  std::string lockPanelTitle;  // the term "Messages/Lock_" + this names the feature
  Hook onLock, onUnlock;       // both fire repeatedly
  Ref<Object> locker;          // the overlay of a locked entry
  Ref<Object> notificationAlert;
  std::vector<Ref<Object>> alertList;  // when there are any, the first wanted one stands in for the badge

  bool isNotiOn = false;

  // The lock.
  void Lock();
  void Unlock();
  void UnlockAttempt();
  void RequireMoreEXP();  // tells the player which level opens it

  // The badge.
  void SetNotification(bool on);
  void SetAlertState(int index, bool wanted);  // shows at the next redraw
  void UpdateNotification();

 private:
  void Awake() override;
  void OnEnable() override { UpdateNotification(); }
  void Start() override { StartRoutine(RestoreNotification()); }
  Routine RestoreNotification();
  bool isConditionMet() const;
  bool hasCondition() const;  // a feature open from the start is no news

  std::array<bool, 10> showList{};
};

}  // namespace potluck
