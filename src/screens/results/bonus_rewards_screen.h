#pragma once

#include "engine/core/core.h"
#include "services/analytics/engagement.h"

namespace potluck {

// Offers a match's rewards once more, for a video.
class BonusRewardsScreen : public Component {
 public:
  static inline EngagementEvent OnEngagementTriggered;
};

}  // namespace potluck
