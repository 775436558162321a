#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"

namespace potluck {

class Bundle;

// The time left on a limited bundle, as a clock shows it; none once it has run out.
std::optional<std::string> BundleCountdown(DateTime expiry);

// The bundle's own copy of the clock, for the store's tile and the bundle's page to agree: marks the bundle expired
// once it has run out. A bundle that is not limited shows whenNotLimited.
std::string TickBundle(Bundle& bundle, const std::string& whenNotLimited);

}  // namespace potluck
