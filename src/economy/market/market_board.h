#pragma once

#include "economy/market/refresh_requirement.h"
#include "engine/core/core.h"
#include "services/analytics/engagement.h"

namespace potluck {

// The market: a column of offers that are drawn anew from time to time.
class MarketBoard : public Component {
 public:
  using RefreshType = potluck::RefreshType;
  using RefreshRequirement = potluck::RefreshRequirement;

  static inline EngagementEvent OnEngagementTriggered;

  void RefreshMarketBoard(bool refreshTimer, bool firsTimeRefresh);
};

}  // namespace potluck
