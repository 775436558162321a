#pragma once

#include "economy/shop/shop_entry_base.h"

namespace potluck {

// A tile for a promotion.
class Promotion : public ShopEntryBase {
 public:
  void InitialisePromotion(Bundle& bundle);
};

}  // namespace potluck
