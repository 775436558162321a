/*
 * Applies the saved lock flags to the scene's lockers, then tries to open them whenever the
 * inventory, the experience amount or the player's level changes. SetLock brings a locker and its
 * flag to the same state: SetUpLocks takes that state from the save, SaveLock takes it from the
 * lockers. An attempt on a locked feature calls back into SaveLock, so one round of attempts may
 * write all the flags several times.
 */
#include "economy/locks/feature_lock_manager.h"

#include "economy/currencies/experience.h"
#include "economy/items/inventory_manager.h"
#include "economy/locks/feature_locker.h"
#include "engine/ui/text.h"
#include "foundation/localization/localization.h"
#include "foundation/pages/ui_page_base.h"
#include "services/save/local_save_load.h"

namespace potluck {

// The lockers that the scene has, each with its flag in the save.
std::vector<FeatureLockManager::Feature> FeatureLockManager::features() const {
  // The list holds pointers into the loaded save, so it is built anew for each use and should not
  // be kept.
  auto& player = LocalSaveLoad::data->player;
  std::vector<Feature> all{
      {tools, &player.feature_lock_tools},       {tasks, &player.feature_lock_tasks},
      {markets, &player.feature_lock_markets},   {stores, &player.feature_lock_stores},
      {onlineMode, &player.feature_lock_online}, {partyMode, &player.feature_lock_party},
      {soloMode, &player.feature_lock_solo},     {counterTopSpawn, &player.feature_lock_counter},
      {mails, &player.feature_lock_mail},
  };
  std::erase_if(all, [](const Feature& feature) { return !feature.locker; });
  return all;
}

void FeatureLockManager::Awake() {
  if (!instance) instance = this;
  InventoryManager::OnInventoryUpdated.Add(this, &FeatureLockManager::UnlockAllAttempt);
  playerExp->OnAmountChanged.Add(this, &FeatureLockManager::UnlockAllAttempt);
  Experience::OnPlayerLevelUp.Add(this, &FeatureLockManager::UnlockAllAttempt);
  SetUp();
}

void FeatureLockManager::SetUp() { StartRoutine(SetUpLocks()); }

Routine FeatureLockManager::SetUpLocks() {
  co_await Until([] { return *LocalSaveLoad::isLoaded; });
  for (const Feature& feature : features()) SetLock(feature, *feature.savedLock);
  // Must be set before the attempt below, which would otherwise return at once.
  isSetUp_ = true;
  UnlockAllAttempt();
}

void FeatureLockManager::UnlockAllAttempt() {
  if (!isSetUp_) return;  // an attempt would write the scene's defaults over the saved flags
  for (const Feature& feature : features()) feature.locker->UnlockAttempt();
}

void FeatureLockManager::SaveLock() {
  for (const Feature& feature : features()) SetLock(feature, feature.locker->locked);
}

void FeatureLockManager::SetLock(const Feature& feature, bool locked) {
  locked ? feature.locker->Lock() : feature.locker->Unlock();
  *feature.savedLock = locked;
  // A new player is pointed at the first solo match.
  if (feature.locker == soloMode && !LocalSaveLoad::IsFTUECompleted()) soloMode->SetNotification(true);
}

// The state changes in the lockers themselves, so a later SaveLock would carry it into the save.
void FeatureLockManager::LockAll() {
  for (const Feature& feature : features()) feature.locker->Lock();
}

void FeatureLockManager::UnlockAll() {
  for (const Feature& feature : features()) feature.locker->Unlock();
}

void FeatureLockManager::NotEnoughEXP(int level, std::string_view lockTitle) {
  playerExp->ShowProgress(currentLevel, currentExpAmount, expFill);
  // A title of "Online_Mode" asks for "Messages/Lock_Online_Mode" and passes "Online Mode" along
  // as the readable text.
  const std::string title = Localization::Term(Format("Messages/Lock_{}", lockTitle), Replace(lockTitle, "_", " "));
  lockPanelTitle->text = ToUpper(title) + " <sprite=8>";
  requireLevel->text = std::to_string(level);
  GetComponent<UI_PageBase>()->OpenPage();
}

}  // namespace potluck
