#pragma once

#include "economy/items/consumable.h"
#include "economy/items/purchasable.h"

namespace potluck {

// A coupon as it is sold.
class CouponVariance : public Purchasable {
 public:
  int couponSpriteSheetID = 0;
  FIELDS_AFTER(Purchasable, couponSpriteSheetID)

  Coupon* couponData = nullptr;

  void SetCatalog();

 private:
  std::unique_ptr<Purchasable> Clone() const override { return std::make_unique<CouponVariance>(*this); }
};

// Pays for cosmetics.
class Coupon : public Consumable {
 public:
  std::string catalog = "Coupons";
  CouponVariance couponData;
  FIELDS_AFTER(Consumable, catalog, couponData)

  Sprite icon;

  bool isHeld() const;  // it is in the player's inventory
  void OnValidate() override;
};

}  // namespace potluck
