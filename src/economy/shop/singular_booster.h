#pragma once

#include "economy/shop/shop_entry_base.h"

namespace potluck {

// A tile for one kind of match booster.
class SingularBooster : public ShopEntryBase {
 public:
  Ref<Text> singularBoosterName;

  void InitialiseSingularBooster(Bundle& bundle);
  void BundlePressed() override;
};

}  // namespace potluck
