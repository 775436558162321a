/*
 * Builds an upgrade card for each tool that the level design lists, and keeps stars, buttons and
 * the home screen's notification current. LoadToolUpgrades replaces all cards and lets Init fill
 * them. Afterwards a change of inventory or coins refreshes a card's buttons, and a finished
 * upgrade redraws the stars and then the notification. Whether a tool can be upgraded is decided
 * in upgrade_rule; the cards show its answer.
 */
#include "screens/tools/upgrade_center.h"

#include "economy/currencies/soft_currency.h"
#include "economy/items/inventory_manager.h"
#include "economy/locks/feature_locker.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/common/objects.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/tool_data.h"
#include "match/gm.h"
#include "screens/tools/tool_customization.h"
#include "screens/tools/upgrade_panel.h"
#include "screens/tools/upgrade_rule.h"

namespace potluck {
namespace {

constexpr int kStarLayers = 3;

}  // namespace

// Takes the first child of every slot, then the second of every slot, so a whole row fills before
// the next layer begins. With four slots of three children, level 5 lights the first star in all
// four and the second star of the first slot. A slot with too few children is passed over.
void CollectStarsByLayer(const Object* holder, ObjectList& stars) {
  stars.clear();
  if (!holder) return;
  for (int layer = 0; layer < kStarLayers; ++layer) {
    for (const Object* slot : holder->children()) {
      if (InRange(slot->children(), layer)) stars.push_back(slot->children()[layer]);
    }
  }
}

void ToolUpgrade::Awake() {
  InventoryManager::OnInventoryUpdated.Add(this, &ToolUpgrade::UpdateCanUpgrade);
  DataBase::instance->coins->OnAmountChanged.Add(this, [this](float) { UpdateCanUpgrade(); });
}

void ToolUpgrade::Init(ToolData& data) {
  toolData = &data;
  data.ApplyUpgradeMultipliers();
  GetStars();
  DisplayStars();
  if (data.isMaxTool()) ShowMax();
  if (primaryImage) primaryImage->sprite = data.GetIcon();
  if (secondaryImage) secondaryImage->sprite = data.GetSecondaryIcon();
  if (toolName) toolName->SetTerm(data.finalLocKey());  // follows a change of language
}

void ToolUpgrade::GetStars() { CollectStarsByLayer(starsHolder, allStars); }

void ToolUpgrade::DisplayStars() {
  if (!toolData) return;
  // Stars are switched on here, never off, so this counts on the level not falling while the card
  // exists. The second bound stops at the stars the card has.
  for (int i = 0; i < toolData->upgradeLevel && i < Count(allStars); ++i) SetActiveIfPresent(allStars[i], true);
  if (toolData->isMaxTool()) ShowMax();
  UpdateCanUpgrade();
}

void ToolUpgrade::ShowMax() {
  SetActiveIfPresent(maxButton, true);
  SetActiveIfPresent(upgradeButton, false);
  SetActiveIfPresent(upgradeButtonNotEnough, false);
}

void ToolUpgrade::UpdateCanUpgrade() {
  // A maxed tool is left alone, or the max button that ShowMax turned on would be hidden again.
  if (!toolData || toolData->isMaxTool()) return;
  const bool can = CanUpgradeTool();
  SetActiveIfPresent(upgradeButton, can);
  SetActiveIfPresent(upgradeButtonNotEnough, !can);
  SetActiveIfPresent(maxButton, false);
}

bool ToolUpgrade::CanUpgradeTool() const { return toolData && upgrade_rule::CanUpgradeTool(*toolData); }

void ToolUpgrade::OpenUpgradePrompt() {
  if (toolData) OnUpgradePageOpen(*toolData);
}

void ToolUpgrade::OpenCustomization() {
  if (toolData && ToolCustomization::instance) ToolCustomization::instance->InitPage(*toolData);
}

void UpgradeCenter::Awake() {
  UpgradePanel::OnToolUpgraded.Add(this, &UpgradeCenter::OnToolUpgraded);
  InventoryManager::OnInventoryUpdated.Add(this, &UpgradeCenter::UpdateHomeScreenNotification);
}

void UpgradeCenter::LoadToolUpgrades() {
  levelDesign = GM::levelDesignData();
  // The lists are emptied along with the holder, so that neither keeps pointing at a destroyed
  // card. Without level design data both stay empty.
  if (toolUpgradeHolder) toolUpgradeHolder->DestroyChildren();
  toolUpgradesObj.clear();
  toolUpgrades.clear();
  if (!levelDesign) return;
  for (ToolData* tool : levelDesign->toolsList) {
    if (!tool) continue;
    auto* card = Instantiate<ToolUpgrade>(toolUpgradePrefab, toolUpgradeHolder);
    if (!card) continue;
    card->Init(*tool);
    toolUpgradesObj.push_back(&card->object());
    toolUpgrades.push_back(card);
  }
  UpdateHomeScreenNotification();
}

void UpgradeCenter::UpdateHomeScreenNotification() {
  bool any = false;
  for (ToolUpgrade* card : toolUpgrades) {
    if (!card || !card->toolData || card->toolData->isMaxTool() || !card->CanUpgradeTool()) continue;
    card->UpdateCanUpgrade();
    // One upgradable card is enough for the notification, but the loop runs on so that the other
    // upgradable cards get their buttons refreshed too.
    any = true;
  }
  if (homeScreenNotification) homeScreenNotification->SetNotification(any);
}

void UpgradeCenter::UpdateStars() {
  for (ToolUpgrade* card : toolUpgrades) {
    if (card) card->DisplayStars();
  }
}

void UpgradeCenter::OnToolUpgraded(ToolData&) {
  UpdateStars();
  UpdateHomeScreenNotification();
}

}  // namespace potluck
