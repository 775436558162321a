/*
 * Loads the switch from the preferences once, at the first question or at Start, whichever comes
 * first, and writes it back at each change together with the version.
 */
#include "foundation/sound/vibration_manager.h"

#include "engine/core/device.h"
#include "engine/core/preferences.h"
#include "foundation/common/utils.h"
#include "foundation/data/data_base.h"

namespace potluck {
namespace {

constexpr std::string_view kOnKey = "VibrationOn";
constexpr std::string_view kVersionKey = "VibrationManagerVersion";
constexpr Color kCyan{0, 1, 1};

}  // namespace

void VibrationManager::Awake() {
  if (instance) return object().Destroy();
  instance = this;
  object().SurviveSceneLoads();
}

bool VibrationManager::VibrationEnabled() {
  if (!instance) return false;
  instance->Load();
  return instance->vibrationEnabled;
}

void VibrationManager::SetVibrationEnabled(bool enabled) {
  if (!instance) return;
  instance->vibrationEnabled = enabled;
  instance->Save();
}

void VibrationManager::Load() {
  if (std::exchange(init, true)) return;
  vibrationEnabled = Preferences::GetInt(kOnKey) == 1;
  // A stored version of 0.1 is below 0.2, so the value just read gives way to the default; saving
  // that with the new version keeps it from happening again.
  if (Preferences::GetFloat(kVersionKey) >= VERSION) return;
  // Without a game setting, haptics alone decide.
  vibrationEnabled = App::System().hasHaptics && !(gameSetting && gameSetting->disableVibrationsByDefault);
  Save();
}

void VibrationManager::Save() {
  Preferences::SetFloat(kVersionKey, VERSION);
  Preferences::SetInt(kOnKey, vibrationEnabled);
  Utils::Log(Format("Vibration enabled: {}", vibrationEnabled ? "True" : "False"), kCyan);
}

}  // namespace potluck
