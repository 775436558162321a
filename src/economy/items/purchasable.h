#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/items/item_unlock_requirement.h"
#include "engine/core/event.h"
#include "engine/core/sprite.h"
#include "foundation/data/cost_reward.h"

namespace potluck {

struct Price;

// Anything that the player can buy, unlock or be given. Purchasables, copies included, live as long as the device.
class Purchasable : public Addressable {
 public:
  static inline StaticEvent<> OnCouponSpent;

  // Pictures. An address wins over the sprite beside it.
  Sprite Image, ImageAdditional, CosmeticImage;
  std::string _imageAddress, _imageAdditionalAddress, _cosmeticImageAddress;
  Sprite PromotionalImage;

  std::string itemName;
  std::string itemID;
  std::optional<IapProduct> iapProduct;
  int amountSelling = 1;
  UpsellCondition upsellCondition;
  std::vector<ItemUnlockRequirement> purchaseConditions;
  ItemUnlockRequirement storePurchaseCondition;  // the whole price on the store page
  std::string category;
  std::string description;
  std::string catalogKey;
  ItemType itemType = ItemType::Cosmetic;
  bool doNotShowUI = false;  // gets no item-obtained popup
  bool notPurchasableInAnyway = false;
  FIELDS(Image, ImageAdditional, CosmeticImage, _imageAddress, _imageAdditionalAddress, _cosmeticImageAddress,
         PromotionalImage, itemName, itemID, iapProduct, amountSelling, upsellCondition, purchaseConditions,
         storePurchaseCondition, category, description, catalogKey, itemType, doNotShowUI, notPurchasableInAnyway)

  // Purchases in this run, and what the last one (or the last isFree) found in the price.
  bool purchased = false;
  int amountOwned = 0;
  bool chargeGems = false, chargeCoins = false, chargeCoupon = false;
  int gemsCost = 0, coinsCost = 0, couponCost = 0;

  // Texts and pictures.
  std::string locName() const;
  std::string locDesc() const;
  std::string locCategory() const;
  std::string GetItemDescription() const;  // where items of this kind are used
  Sprite GetImage() const;
  Sprite GetImageAdditional() const;
  Sprite GetCosmeticImage() const;
  static Sprite GetSpriteFromResources(const std::string& path) { return path; }

  // Price.
  bool isFree();  // a price in components alone counts as free
  bool CanCouponBuyThis(std::string_view couponId) const;

  // Charges the price and grants the item. It tests no balance: the purchase dialog does.
  virtual void Purchase(bool isStoreItem);
  virtual void PurchasedWithVideoAd();

  // Rewards: no price, and the catalogue's item is left as it is.
  void Grant(int amount) const;
  void GrantAndShow(int amount) const;  // with the item-obtained popup

  // Of the same class, for selling the item in another amount or at another price.
  Purchasable& Copy() const;

 protected:
  virtual std::unique_ptr<Purchasable> Clone() const { return std::make_unique<Purchasable>(*this); }

 private:
  void NoteCharges(const Price& price);
  void Deliver();
  void Announce();
};

}  // namespace potluck
