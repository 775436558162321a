#pragma once

#include "economy/cosmetics/avatar_cosmetic_set.h"
#include "economy/shop/shop_entry_base.h"

namespace potluck {

class AvatarImageController;
class Bundle;
class CosmeticDB;

// A tile for a promotion.
class Promotion : public ShopEntryBase {
 public:
  Ref<Text> promotionName;

  void InitialisePromotion(Bundle& bundle);
  virtual void UpdateUI();
  void BundlePressed() override;
};

// A promotion of an outfit, worn by a preview chef.
class CosmeticPromotion : public Promotion {
 public:
  Ref<Text> cosmeticPromotionName;
  Ref<AvatarImageController> avatarController;
  AvatarCosmeticSet bundleCosmeticSet;

  void UpdateUI() override;
  void BundlePressed() override;

 private:
  void Update() override;
};

// Finds the parts of an outfit that the bundle's coupons pay for, in the order hair, emotion, cloth, and calls
// `found` with each item for its row.
void MatchOutfitCoupons(const Bundle& bundle, const CosmeticDB& cosmetics, AvatarCosmeticSet& outfit,
                        const Callback<const Purchasable*>& found);
// Dresses the preview when the outfit has a hair and a cloth.
void PreviewOutfit(AvatarImageController* avatar, const AvatarCosmeticSet& outfit);

}  // namespace potluck
