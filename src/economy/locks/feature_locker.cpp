/*
 * Holds the lock and the badge of one entry. UnlockAttempt compares the unlock condition with the
 * player's progress, opens the entry if it is met, and has the manager write the flags either way.
 * The badge's state is kept in the save under the id, and UpdateNotification turns it into what is
 * visible.
 */
#include "economy/locks/feature_locker.h"

#include "economy/currencies/hard_currency.h"
#include "economy/locks/feature_lock_manager.h"
#include "foundation/data/data_base.h"
#include "services/save/local_save_load.h"

namespace potluck {

void FeatureLocker::Awake() {
  if (notificationAlert) notificationAlert->SetActive(false);
}

Routine FeatureLocker::RestoreNotification() {
  co_await EndOfFrame();
  // Without an id nothing was remembered, so the badge keeps the state it has.
  if (!id.empty()) isNotiOn = LocalSaveLoad::data->player.tracker.GetFeatureLock(id);
  UpdateNotification();
}

void FeatureLocker::Lock() {
  onLock();
  locked = true;
  UpdateNotification();
}

void FeatureLocker::Unlock() {
  // The hook runs while the flag still has its old value. The redraw comes last because a hook may
  // switch the overlay that hides the badge.
  onUnlock();
  locked = false;
  UpdateNotification();
}

void FeatureLocker::UnlockAttempt() {
  if (!locked) return;
  if (isConditionMet()) {
    if (hasCondition()) SetNotification(true);  // news only for what the player had to reach
    Unlock();
  }
  if (FeatureLockManager::instance) FeatureLockManager::instance->SaveLock();
}

bool FeatureLocker::isConditionMet() const {
  // A need of -1 asks for nothing. With playerLevel 5 and the rest at -1, level 5 opens the entry
  // and level 4 does not.
  const auto reaches = [](float have, int needed) { return needed == -1 || have >= needed; };
  const auto& experience = LocalSaveLoad::data->player.experience;
  return reaches(DataBase::instance->gems->amount, unlockCondition.gems) &&
         reaches(LocalSaveLoad::data->softCurrency.coins, unlockCondition.coins) &&
         reaches(experience.playerLevel, unlockCondition.playerLevel) &&
         reaches(experience.totalExp, unlockCondition.reputationLevel);
}

bool FeatureLocker::hasCondition() const {
  const UnlockCondition& needs = unlockCondition;
  return needs.gems != -1 || needs.coins != -1 || needs.playerLevel != -1 || needs.reputationLevel != -1;
}

void FeatureLocker::RequireMoreEXP() {
  if (FeatureLockManager::instance)
    FeatureLockManager::instance->NotEnoughEXP(unlockCondition.playerLevel, lockPanelTitle);
}

void FeatureLocker::SetNotification(bool on) {
  if (!id.empty()) LocalSaveLoad::data->player.tracker.SetFeatureLock(id, on);
  isNotiOn = on;
  UpdateNotification();
}

void FeatureLocker::SetAlertState(int index, bool wanted) {
  // An index outside either list lands on entry 0: with two alerts, index 5 sets the first.
  showList[InRange(alertList, index) && InRange(showList, index) ? index : 0] = wanted;
}

void FeatureLocker::UpdateNotification() {
  if (!notificationAlert) return;
  const bool shown = isNotiOn && !(locker && locker->activeSelf());
  if (alertList.empty()) return notificationAlert->SetActive(shown);

  const int firstWanted = IndexOf(showList, true);
  // One alert shows at a time: with entries 1 and 3 wanted, only entry 1 is active.
  for (int i = 0; i < Count(alertList); ++i) alertList[i]->SetActive(shown && i == firstWanted);
}

}  // namespace potluck
