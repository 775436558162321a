#pragma once

#include <string_view>

#include "economy/shop/bundle_type.h"
#include "engine/core/core.h"
#include "services/analytics/engagement.h"

namespace potluck {

class Bundle;
class Purchasable;

namespace phone {
struct Product;
}

// Sells the shop's real-money products through the phone's store.
class IapPurchaser : public Component {
 public:
  static inline Instance<IapPurchaser> instance;
  static inline StaticEvent<> OnIapSucceed;
  // Either the item or the bundle is given.
  static inline StaticEvent<Purchasable*, Bundle*, BundleType, const phone::Product&> OnIapPurchasedAnalytic;
  static inline EngagementEvent OnEngagementTriggered;

  const phone::Product* GetProduct(std::string_view productId) const;
};

}  // namespace potluck
