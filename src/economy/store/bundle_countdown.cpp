/*
 * Measures a bundle's expiry against server time and turns the rest into clock text, or into an
 * expired mark.
 */
#include "economy/store/bundle_countdown.h"

#include "economy/shop/bundle.h"
#include "engine/core/strings.h"
#include "foundation/localization/localization.h"
#include "services/player_data/play_fab_data.h"

namespace potluck {

std::optional<std::string> BundleCountdown(DateTime expiry) {
  const TimeSpan left = expiry - *PlayFabData::serverTime;
  // Exactly zero left already counts as run out.
  if (left <= TimeSpan()) return std::nullopt;
  return Localization::Countdown(static_cast<int>(left.totalHours()), left.minutes(), left.seconds());
}

std::string TickBundle(Bundle& bundle, const std::string& whenNotLimited) {
  if (!bundle.limitedBundle) return whenNotLimited;
  const std::optional<std::string> left = BundleCountdown(bundle.expireTime);
  // The mark is only ever raised here; a later expiry time does not lower it again.
  if (!left) bundle.expired = true;
  return left ? *left : Localization::Term("Common/Expired", "EXPIRED");
}

}  // namespace potluck
