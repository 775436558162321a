#pragma once

#include "economy/shop/shop_entry_base.h"

namespace potluck {

// The tile of the special offer.
class SpecialOffer : public ShopEntryBase {
 public:
  void InitialiseSpecialOffer(Bundle& bundle, bool isEvent);
};

}  // namespace potluck
