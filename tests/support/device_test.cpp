/*
 * Moves a bare device and its host's clock forward frame by frame, and searches the log that the
 * host collects.
 */
#include "support/device_test.h"

#include "hosts/native/disk.h"
#include "hosts/native/folders.h"

namespace potluck {

void DeviceTest::UseShippedAssets() {
  // The host keeps a pointer to this, so it is static to outlive each test's host.
  static const DiskAssets shipped(DefaultAssetFolder());
  host.assetFiles.behind = &shipped;
}

void DeviceTest::Step(int frames) {
  // Each time is computed from the start, so rounding does not add up: frame 60 lands one second
  // on. The clock is set before the step that reads it.
  const DateTime start = host.now;
  for (int frame = 1; frame <= frames; ++frame) {
    host.now = start.AddSeconds(frame * kFrame);
    device.Step(kFrame);
  }
}

void DeviceTest::Wait(double seconds) { Step(RoundToInt(static_cast<float>(seconds / kFrame))); }

Object& DeviceTest::NewObject(std::string name, Object* parent) {
  return BuildObject(std::move(name), parent, nullptr);
}

bool DeviceTest::Logged(std::string_view piece) const {
  return std::ranges::any_of(host.log, [&](const LogEntry& entry) { return HasText(entry.text, piece); });
}

std::vector<std::string> DeviceTest::LoggedErrors() const {
  std::vector<std::string> errors;
  for (const LogEntry& entry : host.log) {
    if (entry.level == LogLevel::Error) errors.push_back(entry.text);
  }
  return errors;
}

}  // namespace potluck
