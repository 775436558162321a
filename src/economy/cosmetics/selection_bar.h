#pragma once

#include <vector>

#include "economy/cosmetics/cosmetic_slot_type.h"
#include "engine/core/core.h"

namespace potluck {

class CharacterCustomisationPanel;
class CosmeticData;
class cosmeticItemSlot;
class Image;
class Unlockable;

// One shelf of the wardrobe: the sets of a kind, or the variants of one set.
class SelectionBar : public Component {
 public:
  // Set by the scene.
  CosmeticSlotType type = CosmeticSlotType::hair;
  Template slotTemplate;  // carries a cosmeticItemSlot
  Ref<Object> spawnParent;
  Ref<Image> colorTemplate;  // the worn slot is outlined in its colour

  std::vector<Ref<cosmeticItemSlot>> slots;
  int parentId = -1;  // the position of the set whose variants it shows

  // Without items it lists the catalogue's sets. A bar that is open stays as it is.
  void Open(const std::vector<Unlockable*>& items = {});
  void Close();
  void UpdateBarContent(const std::vector<Unlockable*>& items);  // only while it is open

  void UpdateEquipState();
  void UpdateSlotsLockState();

  // A slot was tapped.
  void Selected(const cosmeticItemSlot& slot);
  void SelectedLocked(const cosmeticItemSlot& slot);

  CharacterCustomisationPanel& panel() const;

 private:
  void Empty();
  void SpawnBarContent(const std::vector<Unlockable*>& items);
  void SpawnAllCosmeticItemSlots();
  void SpawnSlot(Unlockable& item, CosmeticData* set);
};

}  // namespace potluck
