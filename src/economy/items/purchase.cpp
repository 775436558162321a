/*
 * Fills the purchase dialog with the item of a selected shop entry or an opened store item, and
 * only then opens the page on the same object.
 */
#include "economy/items/purchase.h"

#include "economy/shop/bundle.h"
#include "economy/shop/shop_entry_base.h"
#include "economy/store/purchase_check.h"
#include "economy/store/store_item.h"
#include "foundation/pages/ui_page_base.h"

namespace potluck {

void Purchase::Awake() {
  purchaseCheck = GetComponent<PurchaseCheck>();
  page = GetComponent<UI_PageBase>();
  StoreItem::OnStoreItemOpen.Add(this, &Purchase::OnStoreItemOpen);
  ShopEntryBase::OnBundleSelected.Add(this, &Purchase::OnBundleSelected);
}

void Purchase::OnBundleSelected(Bundle& bundle, BundleType type) {
  // The tag filters shop entries only; a dialog with another tag still opens for store items.
  if (type != BundleType::SINGULAR || tag != "item") return;
  Purchasable* item = bundle.ToPurchasable();
  if (!item) return;
  purchaseCheck->AssignUI(item, nullptr, false);
  page->OpenPage();
}

void Purchase::OnStoreItemOpen(Purchasable& item) {
  purchaseCheck->AssignStoreUI(&item, nullptr);
  page->OpenPage();
}

}  // namespace potluck
