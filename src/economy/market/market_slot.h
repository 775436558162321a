#pragma once

#include "engine/core/core.h"
#include "services/analytics/engagement.h"

namespace potluck {

class Purchasable;

// One offer of the market board.
class MarketSlot : public Component {
 public:
  static inline StaticEvent<Purchasable*> OnMarketSlotUnlocked;
  static inline EngagementEvent OnEngagementTriggered;
};

}  // namespace potluck
