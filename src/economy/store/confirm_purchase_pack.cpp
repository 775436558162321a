/*
 * Fills the page that confirms a purchase and then carries the purchase out. A press on a shop
 * tile arrives through a static event, which sets the current bundle and its type. The type picks
 * one container; description, list of contents and price follow, and the page opens last, once all
 * is in place. Buying hands a store bundle to the purchaser and settles any other on the spot. The
 * container fillers use `currentBundle` unchecked, so it must be set before they run.
 */
#include "economy/store/confirm_purchase_pack.h"

#include "economy/cosmetics/avatar_image_controller.h"
#include "economy/cosmetics/cosmetic_db.h"
#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "economy/items/purchasable.h"
#include "economy/shop/promotion.h"
#include "economy/store/iap_purchaser.h"
#include "economy/store/purchase_check.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/common/objects.h"
#include "foundation/data/data_base.h"
#include "foundation/pages/ui_page_base.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

void HideRow(const ShopEntryBase::ShopItemUI& row) { SetActiveIfPresent(row.itemObj, false); }

void FillRow(const ShopEntryBase::ShopItemUI& row, const Sprite& picture, const std::string& amount) {
  if (row.itemIcon) row.itemIcon->sprite = picture;
  if (row.itemQuantity) row.itemQuantity->text = amount;
  SetActiveIfPresent(row.itemObj, true);
}

// Promotions leave the shop once bought.
bool IsPromotion(BundleType type) { return type == BundleType::PROMOTION || type == BundleType::SPECIALOFFERCOSMETIC; }

}  // namespace

void ConfirmPurchasePack::Awake() { ShopEntryBase::OnBundleSelected.Add(this, &ConfirmPurchasePack::OnBundleSelected); }

void ConfirmPurchasePack::OnBundleSelected(Bundle& bundle, BundleType type) {
  if (type == BundleType::SINGULAR) return;  // the purchase dialog sells single boosters
  // Only the address is kept, so the bundle must live for as long as the page may show or sell it.
  currentBundle = &bundle;
  currentBundleType = type;
  OpenConfirmPurchasePack(type);
}

// Shows the stored bundle again. The type given here only picks the layout; buying goes by
// `currentBundleType`, which this does not change.
void ConfirmPurchasePack::OpenConfirmPurchasePack(BundleType type) {
  if (currentBundle) ShowBundle(*currentBundle, type);
}

void ConfirmPurchasePack::ShowBundle(Bundle& bundle, BundleType type) {
  bought_ = false;
  // The page is reused for different types, so all containers are hidden before the one for this
  // type is shown.
  for (Object* container :
       {specialOfferContainer, gemContainer, singularContainer, promotionContainer, cosmeticPromotionContainer}) {
    SetActiveIfPresent(container, false);
  }
  if (bundleTitle) bundleTitle->text = bundle.locName();

  switch (type) {
    case BundleType::PROMOTION:
      SetPromotionContainer(promotionItems);
      SetActiveIfPresent(promotionContainer, true);
      break;
    case BundleType::GEM:
      SetGemContainer();
      SetActiveIfPresent(gemContainer, true);
      break;
    // A press on a tile does not lead here, because `OnBundleSelected` turns this type away.
    case BundleType::SINGULAR: {
      const Bundle::BundleItem first = ElementOrDefault(bundle.allBundleItems, 0);
      if (first.item) FillRow(singularItem, first.item->GetImage(), std::to_string(first.amountToGrant));
      SetActiveIfPresent(singularContainer, true);
      break;
    }
    case BundleType::SPECIALOFFER:
      SetSpecialOfferContainer();
      SetActiveIfPresent(specialOfferContainer, true);
      break;
    case BundleType::SPECIALOFFERCOSMETIC:
      SetCosmeticContainer();
      SetActiveIfPresent(cosmeticPromotionContainer, true);
      break;
  }

  // Hidden first and shown again only if there is a text, so a bundle without a description does
  // not show the last one's.
  SetActiveIfPresent(descriptionHolder.textObject, false);
  const std::string description = bundle.locDesc();
  if (!description.empty() && descriptionHolder.textMesh) {
    descriptionHolder.textMesh->text = description;
    SetActiveIfPresent(descriptionHolder.textObject, true);
  }

  SetInlcudesContainer();
  SetActiveIfPresent(includesContainer, true);
  if (purchaseCheck) purchaseCheck->AssignBundle(bundle);
  SetActiveIfPresent(storePurchaseButton, bundle.iapPurchase);
  if (storePrice) storePrice->text = IapPurchaser::instance ? IapPurchaser::instance->GetBundlePrice(bundle) : "";
  if (page) page->OpenPage();
}

// Also fills the item rows of a special offer. Goods beyond the rows are left out: with three rows
// and five goods, the first three show. This differs from the shop tile, where a last row takes
// the rest.
void ConfirmPurchasePack::SetPromotionContainer(const std::vector<ShopItemUI>& rows) {
  for (const ShopItemUI& row : rows) HideRow(row);
  int position = 0;
  for (const Bundle::BundleItem& entry : currentBundle->allBundleItems) {
    if (!InRange(rows, position)) break;
    FillRow(rows[position++], entry.item ? entry.item->GetImage() : Sprite(), std::to_string(entry.amountToGrant));
  }
}

void ConfirmPurchasePack::SetGemContainer() {
  const Bundle& bundle = *currentBundle;
  if (gemAmount) gemAmount->text = std::to_string(bundle.hardCurrencyAmount);
  if (gemBonus) gemBonus->text = bundle.visibleBonus;
  SetActiveIfPresent(gemBonusContainer, !bundle.visibleBonus.empty());
  // This is the price stored with the product, while `storePrice` in `ShowBundle` asks the
  // purchaser for its own.
  if (gemCost) gemCost->text = bundle.iapProduct ? Format("{}", bundle.iapProduct->iapPrice) : "";
  if (gemImage) gemImage->sprite = bundle.icon;
}

void ConfirmPurchasePack::SetSpecialOfferContainer() {
  const Bundle& bundle = *currentBundle;
  // The rows of the last bundle must not linger.
  HideRow(specialOfferTokens);
  HideRow(specialOfferGems);
  // A currency that the bundle does not contain keeps its row hidden instead of showing 0.
  if (bundle.softCurrencyAmount > 0) {
    FillRow(specialOfferTokens, DataBase::instance->coins->icon, std::to_string(bundle.softCurrencyAmount));
  }
  if (bundle.hardCurrencyAmount > 0) {
    FillRow(specialOfferGems, DataBase::instance->gems->icon, std::to_string(bundle.hardCurrencyAmount));
  }
  SetPromotionContainer(specialOfferItems);
}

void ConfirmPurchasePack::SetCosmeticContainer() {
  for (const ShopItemUI& row : comseticPromotionItems) HideRow(row);
  int position = 0;
  // The callback holds `position` by reference, so it may be called only while this method runs.
  // Matches past the last row are still counted but not shown.
  MatchOutfitCoupons(*currentBundle, *DataBase::instance->cosmeticsDB, bundleCosmeticSet,
                     {this, [this, &position](const Purchasable* item) {
                        if (InRange(comseticPromotionItems, position)) {
                          FillRow(comseticPromotionItems[position], item ? item->GetImage() : Sprite(), "");
                        }
                        ++position;
                      }});
}

void ConfirmPurchasePack::SetInlcudesContainer() {
  if (includesHolders.empty()) return;
  holderIndex = 0;
  for (Object* row : includesHolders) {
    // `AddTag` finds its row by counting children, so the tags of the last bundle must go before
    // the first new one is added.
    if (row) row->DestroyChildren();
  }
  const Bundle& bundle = *currentBundle;
  // The grant flag decides here, not the amount as in `SetSpecialOfferContainer`.
  if (bundle.grantSoftCurrency) {
    AddTag({this, [&bundle](IncludesTag& tag) {
              tag.SetCurrency(bundle.softCurrencyAmount, DataBase::instance->coins->locName());
            }});
  }
  if (bundle.grantHardCurrency) {
    AddTag({this, [&bundle](IncludesTag& tag) {
              tag.SetCurrency(bundle.hardCurrencyAmount, DataBase::instance->gems->locName());
            }});
  }
  for (const Bundle::BundleItem& item : bundle.allBundleItems) {
    // The lambda refers to the loop's entry, which is fine because `AddTag` calls it before
    // returning.
    AddTag({this, [&item](IncludesTag& tag) { tag.InitiateTag(item); }});
  }
}

// Tags fill the rows two by two, and the next row shows once the one before it is full. A tag without a row is left
// out.
void ConfirmPurchasePack::AddTag(const Callback<IncludesTag&>& fill) {
  if (!InRange(includesHolders, holderIndex) || !includesHolders[holderIndex]) return;
  Object* made = Instantiate(includesTagPrefab, includesHolders[holderIndex]);
  IncludesTag* tag = made ? made->GetComponent<IncludesTag>() : nullptr;
  if (!tag) return;
  fill(*tag);

  // All children are counted anew after each tag. The third tag gives 3: row 1 shows, row 2 stays
  // hidden as 3 is below 4, and the next tag goes to row 1. The fourth gives 4, so row 2 shows and
  // takes the fifth.
  int tags = 0;
  for (const Object* row : includesHolders) tags += row ? row->childCount() : 0;
  for (int k = 1; k < Count(includesHolders); ++k) SetActiveIfPresent(includesHolders[k], tags >= 2 * k);
  holderIndex = tags / 2;
}

void ConfirmPurchasePack::PurchaseThisPack() {
  if (!currentBundle || bought_) return;
  Bundle& bundle = *currentBundle;
  auto& bought = LocalSaveLoad::data->shopInfo.purchasedPromotions;
  // A promotion is sold once: a second tap on Buy while the page fades out, or a shop entry that outlived its
  // purchase, must not charge again.
  if (IsPromotion(currentBundleType) && Contains(bought, bundle.bundleId)) return;
  if (bundle.iapPurchase) {
    // Recorded and announced once the store has said yes.
    if (IapPurchaser::instance) IapPurchaser::instance->BuyBundle(bundle, currentBundleType);
  } else {
    // If the purchase fails, nothing is recorded, announced or saved, and the player can press
    // again.
    if (!bundle.PurchaseBundle()) return;
    bought_ = true;  // until the page shows a bundle again
    // Recorded before the announcement, so a listener that checks the list already finds the
    // promotion sold. The check keeps an id from being listed twice.
    if (IsPromotion(currentBundleType) && !Contains(bought, bundle.bundleId)) bought.push_back(bundle.bundleId);
    OnShopBundlePurchased(bundle, currentBundleType);
  }
  LocalSaveLoad::TrySave();
}

void ConfirmPurchasePack::Update() {
  if (!currentBundle || !currentBundle->grantCosmeticSet) return;
  if (currentBundleType != BundleType::SPECIALOFFERCOSMETIC) return;
  // Repeated on each update while a cosmetic offer is current, with the set that
  // `SetCosmeticContainer` handed to `MatchOutfitCoupons`.
  PreviewOutfit(avatarController, bundleCosmeticSet);
}

void IncludesTag::SetCurrency(int amount, const std::string& currencyName) {
  if (label) label->text = Format("x{0} {1}", amount, currencyName);
}

void IncludesTag::InitiateTag(const Bundle::BundleItem& item) {
  // An entry without an item still gets its amount, such as "x3 " with no name after it.
  if (label) label->text = Format("x{0} {1}", item.amountToGrant, item.item ? item.item->locName() : "");
}

}  // namespace potluck
