#pragma once

#include "engine/core/core.h"

namespace potluck {

// Carries the player's progress between the design data, where it lives, and the save record.
class ThemeLevelProgression : public Component {
 public:
  static inline StaticEvent<> OnCompleteAllMission;

  void SaveThemeProgression() const;
  void LoadThemeProgression() const;  // also gives every level, saved or not, its missions to choose from
  void Reset(bool onlyMission, bool doSave) const;
  void ForceUnlockThemes() const;  // those that are free to everyone

  // For the debug panel.
  void CompleteAllMission() const;
  void ResetMissionCoolDown() const;
  void UnlockAllThemesAndLevels() const;
};

}  // namespace potluck
