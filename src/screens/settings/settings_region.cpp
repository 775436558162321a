/*
 * Maps the regions to the room service's codes and to localization terms, steps the choice, and
 * reconnects the client to it. Stepping changes only the selection. ConfirmChangeRegion compares
 * that with the region noted earlier, and ChangeRegion starts a routine that disconnects, waits
 * and connects.
 */
#include "engine/core/version.h"
#include "engine/ui/text.h"
#include "foundation/localization/localization.h"
#include "online/rooms/client.h"
#include "screens/settings/settings.h"

namespace potluck {
namespace {

constexpr float kReconnectDelay = 3;  // seconds

// Both in the order of Settings::Regions.
constexpr std::string_view kCodes[] = {"asia", "eu", "au", "jp", "kr", "ru", "rue", "sa", "us", "usw"};
constexpr std::string_view kNames[] = {"Asia",   "Europe",     "Australia",    "Japan", "Korea",
                                       "Russia", "RussiaEast", "SouthAmerica", "US",    "USWest"};

// A number outside the table falls back to 0, Asia, so the result can index both tables.
int PositionOf(Settings::Regions region) {
  const int position = static_cast<int>(region);
  return InRange(kCodes, position) ? position : 0;
}

}  // namespace

std::string_view Settings::RegionToCloudCode(Regions region) { return kCodes[PositionOf(region)]; }

Settings::Regions Settings::CloudCodeToRegion(std::string_view code) {
  return static_cast<Regions>(std::max(IndexOf(kCodes, code), 0));
}

void Settings::SetSelectedRegion(Text* text) {
  Localization::SetTermToObject(text, Format("System/Region_{}", kNames[PositionOf(selectedRegion)]));
}

void Settings::SetRegionText() {
  const std::string& code = rooms::Client::Get().region();
  // Without this test, a code missing from the table would overwrite the player's choice with
  // Asia.
  if (Contains(kCodes, code)) selectedRegion = CloudCodeToRegion(code);
}

void Settings::SelectRegion(bool right) {
  // Going left adds nine instead of subtracting one, which keeps the remainder from turning
  // negative: from Asia, (0 + 9) % 10 gives 9, USWest.
  const int step = right ? 1 : Count(kCodes) - 1;
  selectedRegion = static_cast<Regions>((PositionOf(selectedRegion) + step) % Count(kCodes));
}

void Settings::ConfirmChangeRegion() {
  if (selectedRegion != regionOnOpen) ChangeRegion();
}

void Settings::ChangeRegion() {
  regionOnOpen = selectedRegion;
  const std::string code(RegionToCloudCode(selectedRegion));
  rooms::Client::OverrideBestRegion(code);
  StopRoutine("ConnectToRegion");  // an earlier choice would connect first, and win
  StartRoutine("ConnectToRegion", ConnectToRegion(code));
}

// The code is taken by value because the routine outlives ChangeRegion's local string across the
// wait.
Routine Settings::ConnectToRegion(std::string code) {
  Log::Info("Connecting to region {}", code);
  rooms::Client::Get().Disconnect();
  co_await Seconds(kReconnectDelay);
  Log::Info("Connected to region {}", code);
  rooms::Client::Get().ConnectRegion(code, kAppVersion);
}

}  // namespace potluck
