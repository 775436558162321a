/*
 * Fills the shop's tiles and handles presses on them. Each Initialise method keeps a pointer to
 * the caller's bundle in thisOffer and writes its name, items and price into the tile. A press
 * goes through WhenOnline and then either raises OnBundleSelected with the kind of confirmation,
 * or starts a store purchase with BuyInStore. Tiles are reused, so optional parts have to be set
 * for both outcomes, shown and hidden.
 */
#include "economy/cosmetics/avatar_image_controller.h"
#include "economy/cosmetics/cosmetic_db.h"
#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "economy/items/consumables_db.h"
#include "economy/items/coupon.h"
#include "economy/shop/bundle.h"
#include "economy/shop/medal_offer.h"
#include "economy/shop/promotion.h"
#include "economy/shop/shop_db.h"
#include "economy/shop/singular_booster.h"
#include "economy/shop/special_offer.h"
#include "economy/store/iap_purchaser.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/common/objects.h"
#include "foundation/common/utils.h"
#include "foundation/data/data_base.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

std::string Charges(int left, int maximum) { return Format("{0}/{1}", left, maximum); }

// The first price row of the part's first variant is a coupon, and that coupon's item is `item`.
template <class Variant>
bool IsPaidBy(const std::vector<Variant>& variants, const Purchasable* item) {
  if (variants.empty() || variants.front().purchaseConditions.empty()) return false;
  const Coupon* coupon = variants.front().purchaseConditions.front().coupon;
  // This compares addresses, so `item` must be the coupon's own couponData object; an equal copy
  // would not match.
  return coupon && item && &coupon->couponData == item;
}

}  // namespace

void MatchOutfitCoupons(const Bundle& bundle, const CosmeticDB& cosmetics, AvatarCosmeticSet& outfit,
                        const Callback<const Purchasable*>& found) {
  // Each item is tested against every head, face and body. If several heads match, the last one
  // decides the hair, while `found` still runs for each of them.
  for (const Bundle::BundleItem& entry : bundle.allBundleItems) {
    for (CosmeticHeadData* head : cosmetics.headDatas) {
      if (!head || !IsPaidBy(head->hairVars, entry.item)) continue;
      outfit.hairVar = &head->hairVars.front();
      found(entry.item);
    }
    for (CosmeticFaceData* face : cosmetics.faceDatas) {
      if (!face || !IsPaidBy(face->variances, entry.item)) continue;
      outfit.faceVar = &face->variances.front();
      found(entry.item);
    }
    for (CosmeticBodyData* body : cosmetics.bodyDatas) {
      if (!body || !IsPaidBy(body->clothVar, entry.item)) continue;
      outfit.bodyVar = &body->clothVar.front();
      found(entry.item);
    }
  }
}

void PreviewOutfit(AvatarImageController* avatar, const AvatarCosmeticSet& outfit) {
  // The face is optional and may be passed on as null; without a hair or a cloth the preview stays
  // as it is.
  if (!avatar || !outfit.hairVar || !outfit.bodyVar) return;
  CosmeticHeadData* head = outfit.hairVar->headData;
  CosmeticBodyData* body = outfit.bodyVar->bodyData;
  if (!head || !body || head->skinVars.empty() || body->skinVar.empty()) return;
  // The skins are the first variants of the head and body that the hair and cloth belong to, which
  // is why both lists were checked for being empty.
  avatar->ApplyCharacter(outfit.hairVar, &head->skinVars.front(), outfit.bodyVar, &body->skinVar.front(),
                         outfit.faceVar);
}

// Promotions.

void Promotion::InitialisePromotion(Bundle& bundle) {
  thisOffer = &bundle;
  // UpdateUI is virtual, so a CosmeticPromotion fills its own layout from this same entry point.
  UpdateUI();
}

void Promotion::UpdateUI() {
  if (!thisOffer) {
    TurnOffAllItems();
    return InvalidateItem();
  }
  SetTextIfPresent(promotionName, thisOffer->locName());
  FillItems();
  ShowCost();
  // Set both ways, because a reused tile may last have shown an offer in the other state.
  SetActiveIfPresent(itemContent, !thisOffer->oneTimePurchased);
}

void Promotion::BundlePressed() {
  WhenOnline({this, [](Bundle& bundle) { OnBundleSelected(bundle, BundleType::PROMOTION); }});
}

void CosmeticPromotion::UpdateUI() {
  if (!thisOffer) {
    TurnOffAllItems();
    return InvalidateItem();
  }
  SetTextIfPresent(cosmeticPromotionName, thisOffer->locName());
  TurnOffAllItems();
  // FillItems is not used here: only items that pay for a part of the outfit get a row, and the
  // same pass collects the parts for the preview.
  MatchOutfitCoupons(*thisOffer, *DataBase::instance->cosmeticsDB, bundleCosmeticSet,
                     {this, [this](const Purchasable* item) {
                        FillRow(item, "");
                        ++itemIndex;
                      }});
  ShowCost();
  SetActiveIfPresent(itemContent, !thisOffer->oneTimePurchased);
}

void CosmeticPromotion::BundlePressed() {
  WhenOnline({this, [](Bundle& bundle) { OnBundleSelected(bundle, BundleType::SPECIALOFFERCOSMETIC); }});
}

// The outfit is applied from Update, so UpdateUI only has to fill bundleCosmeticSet and need not
// touch the avatar.
void CosmeticPromotion::Update() { PreviewOutfit(avatarController, bundleCosmeticSet); }

// The special offer.

void SpecialOffer::InitialiseSpecialOffer(Bundle& bundle, bool /*isEvent*/) {
  thisOffer = &bundle;
  // A bundle without a name leaves the tile unfilled, and Press makes the same test, so such a
  // tile does not react either.
  if (bundle.bundleName.empty()) return;
  SetTextIfPresent(specialOfferName, bundle.locName());
  FillItems();

  // An outfit's offer shows its hair's picture.
  SetActiveIfPresent(promotionalImage.obj, false);
  if (bundle.grantCosmeticSet && promotionalImage.image) {
    const ConsumablesDB& catalogue = *DataBase::instance->consumablesDB;
    for (const Bundle::BundleItem& entry : bundle.allBundleItems) {
      // Only ids that start with "CP" are considered. If several of these items have a picture,
      // the last one is shown; if none has, the picture stays hidden.
      if (!entry.item || !entry.item->itemID.starts_with("CP")) continue;
      const Purchasable* coupon = catalogue.returnPurchasable(entry.item->itemID);
      if (!coupon || !coupon->PromotionalImage) continue;
      promotionalImage.image->sprite = coupon->PromotionalImage;
      SetActiveIfPresent(promotionalImage.obj, true);
    }
  }
  const auto showCurrency = [](Image* icon, Text* quantity, const Sprite& sprite, int amount) {
    if (icon) icon->sprite = sprite;
    SetTextIfPresent(quantity, std::to_string(amount));
  };
  // Both amounts are written even when the bundle grants neither currency; generateBundle has
  // turned -1 into 0, so the tile then reads 0.
  showCurrency(softCurrencyIcon, softCurrencyQuantity, DataBase::instance->coins->icon, bundle.softCurrencyAmount);
  showCurrency(hardCurrencyIcon, hardCurrencyQuantity, DataBase::instance->gems->icon, bundle.hardCurrencyAmount);
  ShowCost();
}

void SpecialOffer::Press(BundleType type) {
  if (!thisOffer || thisOffer->bundleName.empty()) return;
  WhenOnline({this, [this, type](Bundle& bundle) {
                // Tested inside the callback, so it reflects the state when the callback runs and
                // not when the tile was pressed. A press during a running store purchase is
                // ignored.
                if (IapPurchaser::instance && IapPurchaser::instance->isProcessing) return;
                // A store purchase counts as made only once the store says so.
                if (bundle.iapPurchase) return BuyInStore(bundle, type, "");
                OnBundleSelected(bundle, type);
              }});
}

void SpecialOffer::BundlePressed() { Press(BundleType::SPECIALOFFER); }

void SpecialPromotion::BundlePressed() {
  Utils::Log("Bundle pressed", this);
  // Shares the special offer's whole press path and differs only in the kind of confirmation.
  Press(BundleType::PROMOTION);
}

// Gems and boosters.

void MedalOffer::InitialiseMedalOffer(Bundle& bundle, int position) {
  SetActiveIfPresent(itemContent, true);  // it may have run out of charges before the refill
  thisOffer = &bundle;
  index = position;

  SetTextIfPresent(medalOfferAmount, bundle.locName());
  TurnOffAllItems();
  const std::vector<Sprite>& pictures = DataBase::instance->shopDB->currencyOfferImages;
  // With fewer pictures than packs, the bundle keeps the icon it has. The picture is stored in the
  // bundle itself, so others who hold the bundle see it too.
  if (InRange(pictures, index)) bundle.icon = pictures[index];
  // A gem pack needs just the first row, for its picture and its amount.
  if (!items.empty()) {
    if (items[0].itemIcon) items[0].itemIcon->sprite = bundle.icon;
    SetTextIfPresent(items[0].itemQuantity, std::to_string(bundle.hardCurrencyAmount));
    SetActiveIfPresent(items[0].itemObj, true);
  }

  SetTextIfPresent(visibleBonusTxt, bundle.visibleBonus);
  SetActiveIfPresent(visibleBonusHolder, !bundle.visibleBonus.empty());
  ShowCost();
  // The number comes from the save and not from the bundle; 2 charges left of a maximum of 5 read
  // "2/5".
  if (limitText) limitText->text = Charges(LocalSaveLoad::data->shopInfo.numRewardGems, maxItemCount);
}

void MedalOffer::BundlePressed() {
  // Gem packs go straight to the store purchase, without raising OnBundleSelected here.
  WhenOnline({this, [this](Bundle& bundle) { BuyInStore(bundle, BundleType::GEM, engagementDetails); }});
}

void SingularBooster::InitialiseSingularBooster(Bundle& bundle) {
  // Switched on again because a tile that was used before may have had its content hidden.
  SetActiveIfPresent(itemContent, true);
  thisOffer = &bundle;
  SetTextIfPresent(singularBoosterName, bundle.locName());
  FillItems();
  ShowCost();
  if (limitText) limitText->text = Charges(LocalSaveLoad::data->shopInfo.numRewardBooster, maxItemCount);
}

void SingularBooster::BundlePressed() {
  // Unlike a gem pack, a booster is only announced as selected here; the listeners take it from
  // there.
  WhenOnline({this, [](Bundle& bundle) { OnBundleSelected(bundle, BundleType::SINGULAR); }});
}

}  // namespace potluck
