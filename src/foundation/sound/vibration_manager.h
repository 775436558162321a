#pragma once

#include "engine/core/core.h"

namespace potluck {

class GameSetting;

// Keeps the player's haptics switch in the preferences.
class VibrationManager : public Component {
 public:
  static constexpr float VERSION = 0.2f;  // a switch stored by an older version is set to the default again
  static inline Instance<VibrationManager> instance;

  static bool VibrationEnabled();  // false without a manager
  static void SetVibrationEnabled(bool enabled);

  GameSetting* gameSetting = nullptr;

 private:
  void Awake() override;
  void Start() override { Load(); }
  void Load();
  void Save();

  bool init = false;
  bool vibrationEnabled = false;
};

}  // namespace potluck
