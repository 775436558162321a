#pragma once

#include "economy/shop/shop_entry_base.h"

namespace potluck {

// A tile for one kind of match booster.
class SingularBooster : public ShopEntryBase {
 public:
  void InitialiseSingularBooster(Bundle& bundle);
};

}  // namespace potluck
