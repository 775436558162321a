#pragma once

#include <string_view>

#include "engine/core/core.h"

namespace potluck {

class Experience;
class FeatureLocker;
class Image;
class Text;

// Keeps the nine feature locks in step with the save and the player's progress. The page on its object is the popup
// for a locked feature.
class FeatureLockManager : public Component {
 public:
  static inline Instance<FeatureLockManager> instance;

  // Set by the scene.
  Ref<FeatureLocker> tools, tasks, markets, stores, onlineMode, partyMode, soloMode, counterTopSpawn, mails;
  Ref<Image> expFill;
  Ref<Text> currentExpAmount, currentLevel, requireLevel, lockPanelTitle;
  Experience* playerExp = nullptr;

  void SetUp();
  void UnlockAllAttempt();
  void SaveLock();

  // For the debug panel; neither touches the save.
  void LockAll();
  void UnlockAll();

  void NotEnoughEXP(int level, std::string_view lockTitle);

 private:
  struct Feature {
    FeatureLocker* locker;
    bool* savedLock;
  };

  void Awake() override;
  Routine SetUpLocks();
  std::vector<Feature> features() const;
  void SetLock(const Feature& feature, bool locked);

  bool isSetUp_ = false;
};

}  // namespace potluck
