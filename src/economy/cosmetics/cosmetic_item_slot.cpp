/*
 * Keeps one slot's lock, notification, number and outline in step with the inventory and the worn
 * outfit, and hands taps to its bar. CheckLockState is the full refresh: it redoes the outline,
 * then treats the slot as a set or as a single variant depending on cosmeticTypeData. The bar must
 * assign selectionBar and unlockableData before the first refresh, as both are dereferenced.
 */
#include "economy/cosmetics/cosmetic_item_slot.h"

#include <algorithm>

#include "economy/cosmetics/character_customisation_panel.h"
#include "economy/cosmetics/cosmetic_data.h"
#include "economy/cosmetics/selection_bar.h"
#include "economy/items/coupon.h"
#include "economy/items/inventory_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace potluck {

void cosmeticItemSlot::Awake() { InventoryManager::OnInventoryUpdated.Add(this, &cosmeticItemSlot::CheckLockState); }

void cosmeticItemSlot::ButtonClicked() {
  // Goes by the state of the last CheckLockState; a locked tap leaves the notification and the
  // number as they are.
  if (isLocked) return selectionBar->SelectedLocked(*this);
  selectionBar->Selected(*this);
  unlockableNotification->SetActive(false);
  numberGroup->SetActive(false);
}

void cosmeticItemSlot::CheckLockState() {
  CheckEquipState();
  if (cosmeticTypeData) return ShowSetState();

  isLocked = !unlockableData->unlocked;
  const bool payable = unlockableData->CanUnlockThisItem();
  unlockableNotification->SetActive(payable);
  // The lock gives way to the notification once a locked variant can be paid for.
  lockIcon->SetActive(isLocked && !payable);
  numberGroup->SetActive(false);
}

void cosmeticItemSlot::ShowSetState() {
  isLocked = !cosmeticTypeData->CheckAnyVariantUnlocked();
  // Only the first purchase condition of the set's default variant is looked at here.
  const Coupon* coupon = ElementOrDefault(unlockableData->purchaseConditions, 0).coupon;
  const bool hasCoupon = coupon && coupon->isHeld();
  unlockableNotification->SetActive(isLocked && hasCoupon);
  lockIcon->SetActive(isLocked && !hasCoupon);

  const auto payable = std::ranges::count_if(cosmeticTypeData->variants(), &Unlockable::CanUnlockThisItem);
  numberText->text = std::to_string(payable);
  // Asks for the default variant itself to be unlocked: if only another one is, the set is not
  // locked but shows no number.
  numberGroup->SetActive(unlockableData->unlocked && payable > 0);
}

void cosmeticItemSlot::CheckEquipState() {
  outline->color = selectionBar->colorTemplate->color;
  outline->object().SetActive(IsEquipped());
}

// Variants are matched by item id, sets by the address in the back pointer that OnValidate writes.
// For skins, the worn head skin decides.
bool cosmeticItemSlot::IsEquipped() const {
  const AvatarCosmeticSet& worn = selectionBar->panel().currentCosmeticSet;
  switch (selectionBar->type) {
    case CosmeticSlotType::hair: return worn.hairVar->itemID == unlockableData->itemID;
    case CosmeticSlotType::skin: return worn.skinVar->itemID == unlockableData->itemID;
    case CosmeticSlotType::emotion: return worn.faceVar->itemID == unlockableData->itemID;
    case CosmeticSlotType::costume: return worn.bodyVar->itemID == unlockableData->itemID;
    case CosmeticSlotType::head: return worn.hairVar->headData == cosmeticTypeData;
    case CosmeticSlotType::face: return worn.faceVar->faceData == cosmeticTypeData;
    case CosmeticSlotType::body: return worn.bodyVar->bodyData == cosmeticTypeData;
  }
  return false;
}

}  // namespace potluck
