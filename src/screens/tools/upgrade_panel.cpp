/*
 * Runs the page that sells a tool's next level. Open stores the tool that the other methods read,
 * and DelayOpenPanel finishes the drawing at the end of the frame; inventory changes redraw
 * through UpdatePanelUI. UpgradeTool tests the price again, pays it, raises the level, then fires
 * the events, one of which makes ToolUpgraded show its celebration, and reopens the page. Paging
 * through skins changes only selectedSkin; the choice reaches the save when the page closes.
 */
#include "screens/tools/upgrade_panel.h"

#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "economy/items/inventory_manager.h"
#include "economy/items/tool_skin.h"
#include "economy/items/upgrade_component.h"
#include "economy/store/purchase_check.h"
#include "engine/ui/image.h"
#include "engine/ui/snap_scroller.h"
#include "engine/ui/text.h"
#include "foundation/common/objects.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/data/tool_skin_data.h"
#include "foundation/localization/localization.h"
#include "foundation/pages/ui_page_base.h"
#include "screens/obtained/you_need_more.h"
#include "screens/tools/tool_customization.h"
#include "screens/tools/upgrade_center.h"
#include "screens/tools/upgrade_rule.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

struct SpeedName {
  std::string_view toolId;
  const char* term;
  const char* fallback;
};

constexpr SpeedName kSpeedNames[] = {
    {"SI", "Tools/Wash_Speed", "Washing Speed"},        {"CP", "Tools/Boiling_Speed", "Boiling Speed"},
    {"GR", "Tools/Grill_Speed", "Grilling Speed"},      {"FP", "Tools/Frying_Speed", "Frying Speed"},
    {"CB", "Tools/Chop_Speed", "Chopping Speed"},       {"OV", "Tools/Baking_Speed", "Baking Speed"},
    {"FC", "Tools/Fully_Upgraded", "Fully Upgraded !"},
};

// A tool missing from the table gets an empty name, so the effect line shows just its percentage.
std::string SpeedNameOf(std::string_view toolId) {
  for (const SpeedName& name : kSpeedNames) {
    if (name.toolId == toolId) return Localization::Term(name.term, name.fallback);
  }
  return "";
}

}  // namespace

void ToolAbilityPopup::Init(const std::string& titleKey, const ToolSkinData& skin) {
  if (title) title->SetTerm(titleKey);
  if (details) details->SetTerm(skin.abilityDescLocKey);
  if (page) page->OpenPage();
}

void ToolSkinPopup::Awake() { panel = GetComponentInParent<UpgradePanel>(); }

// Availability goes by the tool's unique id, but the icons are indexed by its numeric id, so both
// lists are range-checked before use. UpgradePanel::Open calls this after it has stored the tool;
// with no tool the badge hides itself.
void ToolSkinPopup::Refresh() {
  const ToolData* tool = panel ? panel->toolData : nullptr;
  const bool shown =
      tool && Contains(availableToolIds, tool->uniqueID) && InRange(iconsUp, tool->id) && InRange(iconsDown, tool->id);
  object().SetActive(shown);
  if (!shown) return;
  if (imgUp) imgUp->sprite = iconsUp[tool->id];
  if (imgDown) imgDown->sprite = iconsDown[tool->id];
}

void UpgradePanel::Awake() {
  uiPage = GetComponent<UI_PageBase>();
  ToolUpgrade::OnUpgradePageOpen.Add(this, &UpgradePanel::Open);
  InventoryManager::OnInventoryUpdated.Add(this, &UpgradePanel::UpdatePanelUI);
  // This event fires for other pages too, so the handler compares the page with uiPage.
  UI_PageBase::OnPageClosed.Add(this, [this](UI_PageBase& page, bool) { OnPageClosed(page); });
  if (scroller) {
    scroller->onPageChanged.Add(this, &UpgradePanel::OnSkinPageChanged);
    scroller->MapButtons();
  }
}

// The tool is stored first because the routine and the badge both read it. UpgradeTool also calls
// this directly to redraw the page after a purchase.
void UpgradePanel::Open(ToolData& data) {
  toolData = &data;
  GetStars();
  StartRoutine(DelayOpenPanel(data.uniqueID));
  uiPage->OpenPage();
  if (newSkinPopup) newSkinPopup->Refresh();
}

// The id is taken by value because the routine outlives the call that started it. If another tool
// has been opened by the end of the frame, the ids differ and this run stops, leaving the drawing
// to the newer one.
Routine UpgradePanel::DelayOpenPanel(std::string id) {
  co_await EndOfFrame();
  if (!toolData || toolData->uniqueID != id) co_return;
  // The carousel reaches only the slots that are shown, so they are bound first.
  for (ToolSkinSlot* slot : slots) slot->Init(toolData);
  // A saved index that doesn't fit this tool falls back to the first skin: with 3 skins, both -1
  // and 3 become 0.
  int skin = LocalSaveLoad::data->FindToolSkinId(id);
  if (skin < 0 || skin >= Count(toolData->skins)) skin = 0;
  selectedSkin = skin;
  if (scroller) scroller->JumpToPage(skin);
  UpdatePanelUI();
}

// Also runs on inventory updates, which can come before a tool has been opened.
void UpgradePanel::UpdatePanelUI() {
  if (!toolData) return;
  const UpgradeConfig& current = toolData->currentLevel();
  title->text = Localization::Fill("Tools/Level_Title", "Lv.{0} {1}",
                                   {std::to_string(current.level), ToUpper(toolData->objName())});
  for (ToolSkinSlot* slot : slots) slot->Init(toolData);
  DisplayStars(current.level);
  UpdateDescription();
  // Every row is hidden first, so a price with fewer conditions than the last one leaves no old
  // rows on show.
  for (const UpgradeCostUI& row : costRequirments) SetActiveIfPresent(row.baseObj, false);

  // Stays false at the highest level, where there is nothing to buy, so cannotUpgrade is shown
  // there.
  bool allClear = false;
  const auto* conditions = upgrade_rule::NextConditions(*toolData);
  if (conditions) {
    // The index is in range because NextConditions returns null otherwise.
    const UpgradeConfig& next = toolData->upgradeConfig[toolData->upgradeLevel + 1];
    upgradeRequirmentsTitle->SetParameter("level", Format("{}", next.level));
    // The bonus is the gain over the current level, not the total: going from 10 to 15 shows +5%.
    bonusText->text = Format("+{}%", next.increasePercentage - current.increasePercentage);
    allClear = true;
    for (int i = 0; i < Count(*conditions) && i < Count(costRequirments); ++i) {
      UpdateRequirmentBar(costRequirments[i], (*conditions)[i]);
      allClear = allClear && costRequirments[i].conditionClear;
    }
  } else {
    bonusText->text = ToUpper(Localization::Term("Common/Max", "MAX"));
  }
  SetActiveIfPresent(upgradeRequirmentsTitle ? &upgradeRequirmentsTitle->object() : nullptr, conditions != nullptr);
  SetActiveIfPresent(canUpgrade, allClear);
  SetActiveIfPresent(cannotUpgrade, !allClear);
}

void UpgradePanel::UpdateDescription() {
  if (!toolData) return;  // a page change before any tool was opened
  SetTextIfPresent(effectDescription,
                   Format("{} +{}%", SpeedNameOf(toolData->uniqueID), toolData->currentLevel().increasePercentage));
  // An index without a skin gives an empty description.
  const ToolSkinData* skin = InRange(toolData->skins, selectedSkin) ? toolData->skins[selectedSkin] : nullptr;
  SetTextIfPresent(description, skin ? skin->locDesc() : "");
}

// Stars are ordered by layer, so with five slots level 7 lights the first layer of all five and
// the second layer of the first two.
void UpgradePanel::DisplayStars(int level) {
  for (int i = 0; i < Count(allStars); ++i) SetActiveIfPresent(allStars[i], i < level);
}

void UpgradePanel::UpdateRequirmentBar(UpgradeCostUI& ui, const ItemUnlockRequirement& requirment) {
  SetActiveIfPresent(ui.baseObj, true);
  ui.conditionClear = false;
  requirementInfo = &requirment;
  const DataBase& db = *DataBase::instance;
  Sprite icon;
  switch (requirment.type) {
    case ItemType::UpgradeComponent:
      if (requirment.component && !requirment.component->upgradeComponentVars.empty()) {
        icon = requirment.component->upgradeComponentVars.front().GetImage();
      }
      break;
    case ItemType::Gem: icon = db.gems->icon; break;
    case ItemType::Coin: icon = db.coins->icon; break;
    default: break;
  }
  // Without an icon the row keeps the sprite it already has.
  if (ui.currencyIcon && icon) ui.currencyIcon->sprite = icon;
  ui.currentAmount = upgrade_rule::Held(requirment);
  ui.requiredAmount = float(requirment.cost);
  SetTextIfPresent(ui.fillText, Format("{} / {}", ui.currentAmount, ui.requiredAmount));
  SetActiveIfPresent(ui.progressComplete, false);
  // A component row that names no component can never be met.
  if (upgrade_rule::IsMet(requirment) && ui.currentAmount >= ui.requiredAmount) {
    if (ui.progressFill) ui.progressFill->fillAmount = 1;
    SetActiveIfPresent(ui.progressComplete, true);
    ui.conditionClear = true;
  } else if (ui.progressFill) {
    // Holding 30 of 120 fills a quarter of the bar. The test for zero avoids a division by zero
    // when a free component row has no component.
    ui.progressFill->fillAmount = ui.requiredAmount > 0 ? ui.currentAmount / ui.requiredAmount : 0;
  }
}

void UpgradePanel::UpgradeTool() {
  // The button shows only when every row is clear; a second tap before the redraw must not pay twice.
  if (!toolData || !upgrade_rule::CanUpgradeTool(*toolData)) return;
  ToolData& tool = *toolData;
  // Copied before paying, because a redraw points requirementInfo at another condition.
  const ItemUnlockRequirement paid = requirementInfo ? *requirementInfo : ItemUnlockRequirement{};
  {
    const PlayFabData::Purchase purchase;  // a refused spend of gems takes the level back, and gives back the rest
    // Payment comes before the level goes up: NextConditions counts from the current level, so the
    // other order would charge for the level after.
    DeductCost();
    tool.UpgradeTool();
  }
  OnToolUpgradedAnalytic(tool, paid);
  OnToolUpgraded(tool);
  // Open, unlike the OnUpgradePageOpen event, leaves the level remembered by ToolUpgraded alone.
  Open(tool);
}

// Doesn't test whether the player can pay; UpgradeTool must have done so.
void UpgradePanel::DeductCost() {
  const auto* conditions = upgrade_rule::NextConditions(*toolData);
  if (!conditions) return;
  for (const ItemUnlockRequirement& condition : *conditions) {
    switch (condition.type) {
      // Each component row is paid in its own component, which is what it was tested against.
      case ItemType::UpgradeComponent:
        if (condition.component) condition.component->Consume(condition.cost);
        break;
      case ItemType::Gem: DataBase::instance->gems->Spend(condition.cost); break;
      case ItemType::Coin: DataBase::instance->coins->Spend(condition.cost); break;
      default: break;
    }
  }
}

void UpgradePanel::CannotUpgrade() {
  if (!toolData || !youNeedMore) return;
  YouNeedMore* popup = youNeedMore->GetComponent<YouNeedMore>();
  // The popup opens only if UpdateUI returns true.
  if (popup && popup->UpdateUI(*toolData)) youNeedMore->OpenPage();
}

bool UpgradePanel::SkinUsable(int skin) const { return toolData && OwnsToolSkin(*toolData, skin); }

// A skin the player doesn't own isn't confirmed; the carousel goes back to the first page instead.
void UpgradePanel::CheckValidSkin() {
  if (!toolData) return;
  if (!SkinUsable(selectedSkin)) {
    if (scroller) scroller->ChangePage(0);
    return;
  }
  OnConfirm();
}

void UpgradePanel::OnSkinPageChanged(int page) {
  selectedSkin = page;
  UpdateDescription();
}

// If the skin on show isn't owned, the one saved earlier stays equipped. TrySave comes last so
// that it includes the new choice.
void UpgradePanel::OnPageClosed(UI_PageBase& page) {
  if (&page != uiPage || !toolData) return;
  if (SkinUsable(selectedSkin)) LocalSaveLoad::SetCurrentToolSkin(toolData->uniqueID, selectedSkin);
  if (upgradeCenter) upgradeCenter->LoadToolUpgrades();
  LocalSaveLoad::TrySave();
}

void UpgradePanel::PurchaseCheck(ToolSkinData& skinData) {
  if (!purchaseCheckPanel) return;
  purchaseCheckPanel->AssignToolSkin(&skinData.GetToolSkin(), &skinData);
  purchaseCheckPanel->pageBase->OpenPage();
}

void UpgradePanel::ShowAbilityDetails(ToolSkinData& skin) {
  if (toolData && abilityPopup && !skin.abilityDescLocKey.empty()) abilityPopup->Init(toolData->toolTypeLocKey, skin);
}

// Leaves all stars dark until DisplayStars lights them.
void UpgradePanel::GetStars() {
  CollectStarsByLayer(starsHolder, allStars);
  SetAllActive(allStars, false);
}

void ToolUpgraded::Awake() {
  CollectStarsByLayer(starsHolder, allStars);
  ToolUpgrade::OnUpgradePageOpen.Add(this, [this](ToolData& tool) {
    selectedTool = &tool;
    // Level 0 means nothing celebrated yet since the page was opened.
    currentToolLevel = 0;
  });
  UpgradePanel::OnToolUpgraded.Add(this, &ToolUpgraded::InitiatePage);
}

// Celebrates each new level once, and only for the opened tool while the upgrade panel is visible.
// After level 4 a repeated event at 4 is ignored, while 5 opens the page again.
void ToolUpgraded::InitiatePage(ToolData& tool) {
  if (!upgradePanel || !upgradePanel->activeInHierarchy()) return;
  if (&tool != selectedTool || tool.upgradeLevel == currentToolLevel) return;
  currentToolLevel = tool.upgradeLevel;
  if (upgradedTool) upgradedTool->sprite = tool.GetIcon();
  if (secondUpgradedTool) secondUpgradedTool->sprite = tool.GetSecondaryIcon();
  SetTextIfPresent(upgradedToolText, tool.objName() + " Lvl. " + std::to_string(currentToolLevel));
  SetAllActive(allStars, false);
  for (int i = 0; i < currentToolLevel && i < Count(allStars); ++i) SetActiveIfPresent(allStars[i], true);
  GetComponent<UI_PageBase>()->OpenPage();
}

}  // namespace potluck
