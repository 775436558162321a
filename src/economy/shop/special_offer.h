#pragma once

#include <string>

#include "economy/shop/shop_entry_base.h"

namespace potluck {

// The tile of the special offer, and of a special promotion.
class SpecialOffer : public ShopEntryBase {
 public:
  Ref<Text> specialOfferName;
  Ref<Image> softCurrencyIcon, hardCurrencyIcon;
  Ref<Text> softCurrencyQuantity, hardCurrencyQuantity;
  ObjWithImage promotionalImage;
  std::string specificBundle;  // the offer id that the tile is made for, or one of the shop's two defaults

  void InitialiseSpecialOffer(Bundle& bundle, bool isEvent);
  void BundlePressed() override;

 protected:
  void Press(BundleType type);
};

// A special promotion: confirmed as a promotion.
class SpecialPromotion : public SpecialOffer {
 public:
  void BundlePressed() override;
};

}  // namespace potluck
