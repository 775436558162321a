/*
 * Puts a FeatureLocker on a home screen button and builds the popup that says which level opens a
 * locked feature. The kFeatures table drives both ends: AddFeatureLocker indexes it by the Feature
 * value, and FindLocker later searches the scene for the name that AddFeatureLocker stored as the
 * locker's id. The manager's links to the lockers are filled in through WhenBuilt, since the
 * buttons have to exist before they can be found.
 */
#include "scenes/economy/feature_locks.h"

#include "economy/currencies/experience.h"
#include "economy/locks/feature_lock_manager.h"
#include "economy/locks/feature_locker.h"
#include "foundation/data/data_base.h"
#include "scenes/kit/pages.h"
#include "scenes/main_scene.h"

namespace potluck::scenes {
namespace {

constexpr int kFromTheStart = -1;

// A row's position is the value of its Feature, so the enum and the table must be reordered
// together. `slot` names the manager's member that receives the locker; null means that there is
// no lock to manage.
struct FeatureRow {
  const char* name;
  int playerLevel;
  Ref<FeatureLocker> FeatureLockManager::* slot;
};

// In the order of Feature. Friends can cook together from their first minute.
constexpr FeatureRow kFeatures[] = {
    {"Tools", 1, &FeatureLockManager::tools},
    {"Tasks", 1, &FeatureLockManager::tasks},
    {"Market", 2, &FeatureLockManager::markets},
    {"Shop", kFromTheStart, &FeatureLockManager::stores},
    {"Online", kFromTheStart, &FeatureLockManager::onlineMode},
    {"Party", kFromTheStart, &FeatureLockManager::partyMode},
    {"Solo", kFromTheStart, &FeatureLockManager::soloMode},
    {"Counter_Top", 1, &FeatureLockManager::counterTopSpawn},
    {"Mail", kFromTheStart, &FeatureLockManager::mails},
    {"Wardrobe", kFromTheStart, nullptr},
};

// Returns the first locker whose id matches, or null. Inactive objects are searched too, so a
// button that is hidden at that moment is still found.
FeatureLocker* FindLocker(const MainScene& scene, const FeatureRow& row) {
  for (FeatureLocker* locker : scene.root->GetComponentsInChildren<FeatureLocker>(Search::IncludeInactive)) {
    if (locker->id == row.name) return locker;
  }
  return nullptr;
}

// The overlay lies over the button and takes its taps, so a locked feature answers with the level
// it needs. After this the locker's two events show and hide the overlay.
void AddPadlock(Node button, FeatureLocker& locker) {
  Node overlay = button.Box("Locked", kit::kStone.WithAlpha(0.7f), 40).Floating();
  overlay.OnClick(locker, &FeatureLocker::RequireMoreEXP);
  kit::Icon(overlay, "Padlock", "lock", 84);
  locker.locker = overlay;
  locker.onLock.Wire(overlay, &Object::SetActive, true);
  locker.onUnlock.Wire(overlay, &Object::SetActive, false);
}

// The shop's badge tells what is waiting, in the order of ShopRefreshManager::Alert.
void AddShopAlerts(Node button, FeatureLocker& locker) {
  const auto mark = [&](const char* name, const char* picture) {
    return kit::Pulse(kit::Icon(button, name, picture, 72).Floating().CenterAt(kTopRight, {-16, -16}).Hidden());
  };
  // The third entry is the ordinary badge, so notificationAlert has to be set before this runs.
  locker.alertList = {mark("PartyPackAlert", "Items/gift#9a62d8"), mark("FreeAlert", "Items/gift#f2553d"),
                      locker.notificationAlert};
}

}  // namespace

FeatureLocker& AddFeatureLocker(Node button, Feature feature) {
  const FeatureRow& row = kFeatures[static_cast<int>(feature)];
  auto& locker = button.Add<FeatureLocker>();
  locker.id = locker.lockPanelTitle = row.name;
  // Market has a slot, so it starts locked with playerLevel 2 and gets a padlock. Wardrobe has a
  // null slot, so it starts unlocked with a badge alone. Shop starts locked as well, although its
  // level is kFromTheStart.
  locker.locked = row.slot != nullptr;
  locker.unlockCondition.playerLevel = row.playerLevel;
  if (feature == Feature::CounterTop) return locker;  // its cats are simply away until then

  if (locker.locked) AddPadlock(button, locker);
  locker.notificationAlert = kit::Badge(button).Hidden();
  if (feature == Feature::Shop) AddShopAlerts(button, locker);
  // These badges say only that the feature is new.
  if (Contains(std::array{Feature::Solo, Feature::Party, Feature::Online, Feature::Mail}, feature)) {
    button.OnClick(locker, &FeatureLocker::SetNotification, false);
  }
  return locker;
}

FeatureLocker* FindFeatureLocker(const MainScene& scene, Feature feature) {
  return FindLocker(scene, kFeatures[static_cast<int>(feature)]);
}

void BuildFeatureLocks(MainScene& scene) {
  auto dialog = kit::Dialog(scene.popups, "FeatureLocked", "", kit::Special);
  auto& manager = dialog.root.Add<FeatureLockManager>();
  manager.playerExp = DataBase::instance->exp;
  manager.lockPanelTitle = dialog.title;

  kit::Heading(dialog.body, "Opens", Term("Messages/Opens_At_Level"));
  Node star = kit::Icon(dialog.body, "Star", "experience", 260);
  manager.requireLevel = kit::Outlined(star, "Level", "", kit::kTitleText).Move(0, -10);
  kit::Body(dialog.body, "Hint", Term("Messages/Cook_To_Level_Up"));

  Node progress = kit::Tile(dialog.body, "Progress").AsRow(kit::kGap);
  manager.currentLevel = kit::Heading(progress, "Level");
  const kit::BarParts bar = kit::Bar(progress, "Experience", kit::kPurple, 64);
  manager.expFill = bar.fill;
  manager.currentExpAmount = kit::Outlined(bar.frame.Grow(), "Points", "", kit::kSmallText);
  kit::Button(dialog.body, "OK", kit::Primary, Term("Common/OK")).OnClick(dialog.page, &UI_PageBase::ClosePage);

  scene.WhenBuilt([&scene, &manager] {
    for (const FeatureRow& row : kFeatures) {
      // A feature with no entry in this scene leaves its link null.
      if (row.slot) manager.*row.slot = FindLocker(scene, row);
    }
  });
}

}  // namespace potluck::scenes
