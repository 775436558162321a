#pragma once

#include "economy/shop/shop_entry_base.h"

namespace potluck {

// A tile for a pack of gems.
class MedalOffer : public ShopEntryBase {
 public:
  void InitialiseMedalOffer(Bundle& bundle, int position);
};

}  // namespace potluck
