#pragma once

#include <string>

#include "economy/shop/bundle_type.h"
#include "engine/core/core.h"
#include "services/analytics/engagement.h"

namespace potluck {

class Bundle;

// One tile of the shop page.
class ShopEntryBase : public Component {
 public:
  static inline StaticEvent<Bundle&, BundleType> OnBundleSelected;
  static inline EngagementEvent OnEngagementTriggered;

  int maxItemCount = 2;  // charges of a free entry
  Event<bool> OnRewardAdsCalled;

  void InvalidateItem();
  void UpdateCooldown(TimeSpan left);
  void ImpressionAD();
  void ImpressionIAP();
};

}  // namespace potluck
