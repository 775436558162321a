/*
 * Shows a tool's skins in slots, tells which are owned, and lets the player buy or equip the
 * selected one. InitPage stores the tool and its current skin, opens the page and refills the
 * slots. An inventory update or a purchase refills them again, and each refill ends in
 * ShowSelection, which sets the marks and the two buttons. Slots read ownership in Init and keep
 * it as their state, whereas equipping asks the inventory afresh.
 */
#include "screens/tools/tool_customization.h"

#include <cmath>

#include "economy/items/inventory_manager.h"
#include "economy/items/tool_skin.h"
#include "economy/store/purchase_check.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/common/objects.h"
#include "foundation/data/tool_data.h"
#include "foundation/data/tool_skin_data.h"
#include "foundation/pages/ui_page_base.h"
#include "screens/tools/upgrade_panel.h"
#include "services/save/local_save_load.h"

namespace potluck {

// Index 0 is answered before the list is looked at, so it holds even for a tool without skins. An
// index out of range or an empty entry counts as not owned.
bool OwnsToolSkin(const ToolData& tool, int skin) {
  if (skin == 0) return true;
  ToolSkinData* data = InRange(tool.skins, skin) ? tool.skins[skin] : nullptr;
  return data && LocalSaveLoad::data->player.inventory.ContainsToolSkin(data->GetToolSkin().itemID);
}

// A slot with no skin to show hides itself, and a later tool that has one for it brings it back.
void ToolSkinSlot::Init(ToolData* dat) {
  object().SetActive(true);
  if (!dat || id < 0 || id >= Count(dat->skins) || !dat->skins[id]) {
    object().SetActive(false);
    return;
  }
  toolData = dat;
  skinData = dat->skins[id];
  if (mainIcon) mainIcon->sprite = skinData->GetIcon();
  if (subIcon) subIcon->sprite = skinData->GetSecondaryIcon();

  const bool hasBonus = !skinData->bonusTextLocKey.empty();
  if (effectText && hasBonus) effectText->SetTerm(skinData->bonusTextLocKey);
  // The floor decides the rounding, not the cast: 12.7 shows as 12, and -2.5 as -3.
  if (effectText) effectText->SetParameter("bonus", std::to_string(int(std::floor(skinData->bonus))));
  SetActiveIfPresent(effectRoot, hasBonus);

  skinItem = id == 0 ? nullptr : &skinData->GetToolSkin();
  _state = OwnsToolSkin(*dat, id) ? ToolSkinState::Available : ToolSkinState::Unlockable;
  SetActiveIfPresent(unlockIt, _state == ToolSkinState::Unlockable);
  RefreshOverlays();
}

void ToolSkinSlot::RefreshOverlays() {
  for (int i = 1; i < Count(overlays); ++i) SetActiveIfPresent(overlays[i], false);
  const bool available = _state == ToolSkinState::Available;
  SetActiveIfPresent(highlight, !available);
  // For an Unlockable slot, number 2, the loop has turned overlays 1 and up off and this turns 2
  // on; a shorter list shows none.
  if (!available && InRange(overlays, int(_state))) SetActiveIfPresent(overlays[int(_state)], true);
}

UpgradePanel* ToolSkinSlot::upgradePanel() {
  // The exchange returns the old flag and sets it, so the parents are searched once, even when no
  // panel is found.
  if (!std::exchange(lookedForPanel_, true)) _upgradePanel = GetComponentInParent<UpgradePanel>();
  return _upgradePanel;
}

void ToolSkinSlot::Select() {
  if (_state == ToolSkinState::Unlockable) SelectUnlocked();
}

void ToolSkinSlot::SelectUnlocked() {
  if (skinData && upgradePanel()) upgradePanel()->PurchaseCheck(*skinData);
}

void ToolSkinSlot::Unlocked() {
  _state = ToolSkinState::Available;
  RefreshOverlays();
}

void ToolSkinSlot::ClickBonus() {
  if (effectRoot && effectRoot->activeSelf() && skinData && upgradePanel())
    upgradePanel()->ShowAbilityDetails(*skinData);
}

void ToolCustomization::Awake() {
  instance = this;
  pageBase = GetComponent<UI_PageBase>();
  InventoryManager::OnInventoryUpdated.Add(this, &ToolCustomization::RefreshAllSlots);
  PurchaseCheck::OnItemPurchased.Add(this, [this](Purchasable&) { RefreshAllSlots(); });
}

void ToolCustomization::InitPage(ToolData& toolData) {
  // Both are set before the refresh, which returns at once without a tool and ends by marking the
  // slot that current names.
  tool = &toolData;
  current = LocalSaveLoad::data->FindToolSkinId(toolData.uniqueID);
  pageBase->OpenPage();
  RefreshAllSlots();
}

void ToolCustomization::RefreshAllSlots() {
  if (!tool) return;
  for (ToolSkinSlot* slot : slots) slot->Init(tool);
  ShowSelection();
}

void ToolCustomization::Select(int i) {
  Log::Info("Selected tool skin slot {}", i);
  // The choice is only marked here; nothing is stored until Confirm.
  current = i;
  for (ToolSkinSlot* slot : slots) slot->RefreshOverlays();
  ShowSelection();
}

void ToolCustomization::ShowSelection() {
  for (int i = 0; i < Count(selectedMarks); ++i) SetActiveIfPresent(selectedMarks[i], i == current);
  const ToolSkinSlot* selected = InRange(slots, current) ? slots[current].get() : nullptr;
  SetActiveIfPresent(buyButton, selected && selected->state() == ToolSkinSlot::ToolSkinState::Unlockable);
  SetActiveIfPresent(equipButton, tool && OwnsToolSkin(*tool, current));  // only what is owned can be worn
}

void ToolCustomization::Confirm() {
  // Only what the player owns is equipped, or an unbought skin would bring its abilities for free.
  if (tool && OwnsToolSkin(*tool, current)) {
    LocalSaveLoad::SetCurrentToolSkin(tool->uniqueID, current);
    LocalSaveLoad::TrySave();
  }
}

void ToolCustomization::BuySelected() {
  const ToolSkinSlot* selected = InRange(slots, current) ? slots[current].get() : nullptr;
  if (!selected || !selected->skinData || !purchaseCheck) return;
  if (selected->state() != ToolSkinSlot::ToolSkinState::Unlockable) return;
  // The purchase page is given the skin before it opens. An owned skin has already been turned
  // away above.
  purchaseCheck->AssignToolSkin(&selected->skinData->GetToolSkin(), selected->skinData);
  purchaseCheck->pageBase->OpenPage();
}

}  // namespace potluck
