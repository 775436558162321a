#pragma once

#include "economy/shop/bundle_type.h"
#include "engine/core/core.h"

namespace potluck {

class Bundle;

// Shows a bundle of the shop before it is bought.
class ConfirmPurchasePack : public Component {
 public:
  using BundleType = potluck::BundleType;

  static inline StaticEvent<Bundle&, BundleType> OnShopBundlePurchased;
};

}  // namespace potluck
