/*
 * Links a coupon with the variance that is sold, takes its icon from there, and tells whether the
 * player holds it by looking in the saved inventory.
 */
#include "economy/items/coupon.h"

#include "economy/items/upgrade_component.h"
#include "services/save/local_save_load.h"

namespace potluck {

REGISTER_ASSET(Coupon);

void CouponVariance::SetCatalog() {
  catalogKey = couponData->catalog;
  itemType = ItemType::Coupon;
}

bool Coupon::isHeld() const { return Contains(LocalSaveLoad::data->player.inventory.coupons, this); }

void Coupon::OnValidate() {
  couponData.couponData = this;
  couponData.SetCatalog();
  icon = couponData.GetImage();
}

}  // namespace potluck
