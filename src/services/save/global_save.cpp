/*
 * Keeps one JSON file of device settings in step with the record in memory, and turns the
 * power-saving index into the screen's wished quality. `Load` replaces the record and then raises
 * `OnGlobalSaved`; when the text gives no record, it writes out the one in memory instead and
 * raises nothing.
 */
#include "services/save/global_save.h"

#include <cmath>

#include "engine/core/device.h"
#include "engine/core/screen.h"
#include "engine/text/terms.h"

namespace potluck {
namespace {

struct PowerMode {
  const char* quality;
  float resolutionFactor;
};

constexpr PowerMode kPowerModes[] = {{"High", 1}, {"Medium", 0.8f}, {"Low", 0.6f}};
constexpr int kUsualPowerMode = 1;

}  // namespace

GlobalSave::GlobalData::GlobalData() : language(Terms::Language()) {}

void GlobalSave::GlobalData::CheckDefaultResolution() {
  const auto isSide = [](float pixels) { return pixels > 0 && pixels <= kMostPixels; };
  // One bad side replaces both, so that width and height come from the same measurement. NaN fails
  // the comparisons and counts as bad.
  if (!isSide(defaultRes.x) || !isSide(defaultRes.y)) defaultRes = {Screen::PixelSize().x, Screen::PixelSize().y};
}

void GlobalSave::GlobalData::SetToCurrentQualitySetting() const {
  // Checked here too, since the public field can change after `Load`: 2 gives Low at 0.6, while 7
  // falls back to Medium at 0.8.
  const PowerMode& mode = kPowerModes[InRange(kPowerModes, powerSave) ? powerSave : kUsualPowerMode];
  Screen::WishedQuality().level = mode.quality;
  SetResolutionMultiplier(mode.resolutionFactor);
}

void GlobalSave::GlobalData::SetResolutionMultiplier(float value) const {
  Screen::WishedQuality().resolutionScale = value;
  Log::Info("Default Resolution: {}x{}", defaultRes.x, defaultRes.y);
  Log::Info("New Resolution: {}x{}", std::trunc(defaultRes.x * value), std::trunc(defaultRes.y * value));
}

bool GlobalSave::Load() {
  std::optional<GlobalData> stored = FromJsonText<GlobalData>(App::Files().Read(fileName).value_or(""));
  if (!stored) {
    Save();
    return false;
  }
  if (!InRange(kPowerModes, stored->powerSave)) stored->powerSave = kUsualPowerMode;
  data = std::move(*stored);
  OnGlobalSaved();
  return true;
}

void GlobalSave::Save() {
  if (!App::Files().Write(fileName, ToJson(*data).Pretty())) Log::Error("Could not write {}", fileName);
}

}  // namespace potluck
