#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace potluck {

enum class EngagementState { Impressions, Clicks, Payout };
enum class EngagementType { ADS, IAP };

// Tells analytics that an offer was seen, pressed or paid out. The title is a place for an ad, and a product id for a
// purchase; the detail may be empty.
using EngagementEvent =
    StaticEvent<std::string_view /*title*/, EngagementState, EngagementType, std::string_view /*detail*/>;

}  // namespace potluck
