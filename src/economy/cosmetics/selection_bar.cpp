/*
 * Fills a bar with slots, keeps them current and passes taps up to the customisation panel. A list
 * of items gives a slot for each one marked for display, while an empty list gives a slot for each
 * set of the bar's type. Slots are rebuilt, not reused, so Empty runs before an open bar is
 * refilled and when it closes.
 */
#include "economy/cosmetics/selection_bar.h"

#include "economy/cosmetics/character_customisation_panel.h"
#include "economy/cosmetics/cosmetic_db.h"
#include "economy/cosmetics/cosmetic_item_slot.h"
#include "engine/ui/image.h"
#include "foundation/data/data_base.h"

namespace potluck {

// The bar must sit beneath a panel in the scene, since the result is dereferenced.
CharacterCustomisationPanel& SelectionBar::panel() const {
  return *GetComponentInParent<CharacterCustomisationPanel>();
}

void SelectionBar::Open(const std::vector<Unlockable*>& items) {
  // Spawning appends, so without this return a second Open would double the slots.
  if (object().activeSelf()) return;
  SpawnBarContent(items);
  object().SetActive(true);
}

void SelectionBar::Close() {
  Empty();
  object().SetActive(false);
}

void SelectionBar::UpdateBarContent(const std::vector<Unlockable*>& items) {
  if (!object().activeSelf()) return;
  Empty();
  SpawnBarContent(items);
}

void SelectionBar::UpdateEquipState() {
  for (cosmeticItemSlot* slot : slots) slot->CheckEquipState();
}

void SelectionBar::UpdateSlotsLockState() {
  for (cosmeticItemSlot* slot : slots) slot->CheckLockState();
}

void SelectionBar::Selected(const cosmeticItemSlot& slot) {
  // The panel is told first because the outlines are then read from its currentCosmeticSet.
  panel().SelectedCosmetic(type, slot.id, slot.unlockableData->itemID, parentId);
  UpdateEquipState();
}

void SelectionBar::SelectedLocked(const cosmeticItemSlot& slot) {
  panel().SelectedLockedCosmetic(slot.unlockableData, slot.cosmeticTypeData, type, slot.id,
                                 slot.unlockableData->itemID);
}

void SelectionBar::Empty() {
  // Both go together: the list refers to components of these children, and the ids of new slots
  // start from its size.
  spawnParent->DestroyChildren();
  slots.clear();
}

void SelectionBar::SpawnBarContent(const std::vector<Unlockable*>& items) {
  // For hair, skin, emotion and costume bars an empty list leaves the bar empty, as only the three
  // set types are handled there.
  if (items.empty()) return SpawnAllCosmeticItemSlots();
  for (Unlockable* item : items) {
    if (item->showInSelection) SpawnSlot(*item, nullptr);
  }
}

void SelectionBar::SpawnAllCosmeticItemSlots() {
  const auto spawnEach = [this](const auto& sets) {
    // The default variant is dereferenced, which relies on CosmeticDB::OnValidate having dropped
    // sets without variants.
    for (CosmeticData* set : sets) SpawnSlot(*set->returnDefaultVariance(), set);
  };
  const CosmeticDB& db = *DataBase::instance->cosmeticsDB;
  if (type == CosmeticSlotType::head) spawnEach(db.headDatas);
  if (type == CosmeticSlotType::body) spawnEach(db.bodyDatas);
  if (type == CosmeticSlotType::face) spawnEach(db.faceDatas);
}

void SelectionBar::SpawnSlot(Unlockable& item, CosmeticData* set) {
  auto* slot = Instantiate<cosmeticItemSlot>(slotTemplate, spawnParent);
  if (!slot) return;
  slot->object().name = item.itemID;
  slot->selectionBar = this;
  // Read before the push, so the first slot gets 0; an item that SpawnBarContent skips uses up no
  // number.
  slot->id = Count(slots);
  slot->unlockableData = &item;
  slot->cosmeticTypeData = set;
  slots.push_back(slot);

  const bool showsPreview = set || type == CosmeticSlotType::hair || type == CosmeticSlotType::costume;
  // Skins and emotions use GetImage directly; the others fall back to it when they have no
  // cosmetic image.
  slot->image->sprite = showsPreview && item.GetCosmeticImage() ? item.GetCosmeticImage() : item.GetImage();
  // Comes last because it reads the bar, item and set assigned above.
  slot->CheckLockState();
}

}  // namespace potluck
