#pragma once

#include "economy/shop/shop_entry_base.h"

namespace potluck {

// A tile for a pack of gems.
class MedalOffer : public ShopEntryBase {
 public:
  Ref<Text> medalOfferAmount;
  Ref<Object> visibleBonusHolder;
  Ref<Text> visibleBonusTxt;
  int index = 0;  // of the pack among the catalogue's gem packs

  void InitialiseMedalOffer(Bundle& bundle, int position);
  void BundlePressed() override;
};

}  // namespace potluck
