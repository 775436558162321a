/*
 * Fills and opens the page of a store bundle. A pressed notification and an opened store bundle
 * both lead to OpenBundlePage, which copies the active bundle, hands its price to the purchase
 * dialog, lists its contents and picks the buy button. Update then keeps the countdown running
 * from that copy.
 */
#include "economy/store/limited_bundle_ui.h"

#include "economy/items/coupon.h"
#include "economy/items/upgrade_component.h"
#include "economy/shop/bundle.h"
#include "economy/store/bundle_countdown.h"
#include "economy/store/bundle_notification.h"
#include "economy/store/purchase_check.h"
#include "economy/store/store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/pages/ui_page_base.h"

namespace potluck {

void LimitedBundleUI::Awake() {
  const auto open = [this](const ActiveBundle& bundle) { OpenBundlePage(bundle); };
  BundleNotification::OnBundleNotifcationPressed.Add(this, open);
  StoreBundle::OnStoreBundleOpen.Add(this, open);
}

void LimitedBundleUI::OpenBundlePage(const ActiveBundle& active) {
  thisBundle = active;
  Bundle* bundle = active.bundle;
  // An active bundle without a bundle opens nothing. It has replaced the former one all the same,
  // so Update and PurchaseBundle check for null.
  if (!bundle) return;
  if (purchaseCheck) {
    // The dialog keeps a pointer to the item it is given, so a local one would not do. One item is
    // made at the first opening and gets new price rows at each later one.
    if (!priceItem_) priceItem_ = &Purchasable().Copy();  // lives as long as the device, as the dialog may
    priceItem_->purchaseConditions = bundle->purchaseConditions;
    purchaseCheck->AssignUI(priceItem_, nullptr, false);
  }
  SetTextIfPresent(title, bundle->locName());
  if (bundleImage) bundleImage->sprite = bundle->icon;
  SetTextIfPresent(description, bundle->bundleDescription);
  FillContents(*bundle);
  if (IapPurchaseButton) IapPurchaseButton->SetActive(bundle->iapPurchase);
  if (NonIapPurchaseButton) NonIapPurchaseButton->SetActive(!bundle->iapPurchase);
  if (page) page->OpenPage();
}

void LimitedBundleUI::FillContents(const Bundle& bundle) {
  std::vector<std::string> lines;
  // A list counts only while its grant flag is set; entries behind a cleared flag are not shown.
  if (bundle.grantAllLevels) lines.push_back("Unlock all Levels!");
  if (bundle.grantAllCosmetics) lines.push_back("Unlock all Cosmetics!");
  if (bundle.grantSoftCurrency) {
    for (const auto& coins : bundle.bundleSoftCurrencies) lines.push_back(Format("x{} Coins", coins.amount));
  }
  if (bundle.grantHardCurrency) {
    for (const auto& gems : bundle.bundleHardCurrencies) lines.push_back(Format("x{} Gems", gems.amount));
  }
  if (bundle.grantCoupons) {
    for (const Coupon* coupon : bundle.bundleCoupons) {
      if (coupon) lines.push_back(coupon->couponData.locName());
    }
  }
  if (bundle.grantUpgradeComponents) {
    for (const auto& part : bundle.bundleUpgradeComponents) {
      if (part.component) lines.push_back(Format("x{} {}", part.amount, part.component->GetName()));
    }
  }

  // With three lines and five slots, the first three slots are filled and the last two hidden,
  // which also clears what a longer bundle left behind. Lines beyond the last slot are not shown.
  for (int i = 0; i < Count(contentSlots); ++i) {
    const PackageContentSlot& slot = contentSlots[i];
    const bool used = i < Count(lines);
    if (slot.content) {
      slot.content->object().SetActive(used);
      if (used) slot.content->text = lines[i];
    }
    if (slot.activeSlot) slot.activeSlot->SetActive(used);
  }
}

void LimitedBundleUI::PurchaseBundle() {
  // Bought through the bundle itself; priceItem_ merely carries the price rows.
  if (thisBundle.bundle) thisBundle.bundle->PurchaseBundle();
}

void LimitedBundleUI::Update() {
  if (!thisBundle.bundle || !timer) return;
  timer->text = TickBundle(*thisBundle.bundle, "");
}

}  // namespace potluck
