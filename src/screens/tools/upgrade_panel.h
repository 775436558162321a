#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/core/sprite.h"
#include "foundation/common/del.h"
#include "foundation/common/objects.h"

namespace potluck {

class Image;
class PurchaseCheck;
class SnapScroller;
class Text;
class ToolData;
class ToolSkinData;
class ToolSkinSlot;
class UI_PageBase;
class UpgradeCenter;
class UpgradePanel;
class YouNeedMore;
struct ItemUnlockRequirement;

// A skin's ability, told in a popup.
class ToolAbilityPopup : public Component {
 public:
  Ref<Text> title, details;
  Ref<UI_PageBase> page;

  void Init(const std::string& titleKey, const ToolSkinData& skin);
};

// The badge in the upgrade page that shows a tool's newest skins.
class ToolSkinPopup : public Component {
 public:
  std::vector<std::string> availableToolIds;  // unique ids of the tools that have one
  Ref<Image> imgUp, imgDown;
  std::vector<Sprite> iconsUp, iconsDown;  // by the tool's id

  void Refresh();

 private:
  void Awake() override;
  Ref<UpgradePanel> panel;
};

// Sells a tool's next level, and lets the player page through its skins; the one on show is equipped when the page
// closes, if the player owns it.
class UpgradePanel : public Component {
 public:
  static inline Del::WithToolData OnToolUpgraded;
  static inline StaticEvent<ToolData&, const ItemUnlockRequirement&> OnToolUpgradedAnalytic;  // with what was paid last

  // One row of the price.
  struct UpgradeCostUI {
    Ref<Object> baseObj;
    Ref<Image> currencyIcon;
    Ref<Text> fillText;
    float currentAmount = 0;
    float requiredAmount = 0;
    Ref<Image> progressFill;
    Ref<Object> progressComplete;
    bool conditionClear = false;
  };

  // Set by the scene.
  Ref<UI_PageBase> youNeedMore;
  Ref<SnapScroller> scroller;
  Ref<Text> title, description, effectDescription, upgradeRequirmentsTitle, bonusText;
  std::vector<Ref<ToolSkinSlot>> slots;  // by skin
  Ref<Object> starsHolder;               // slots of layered stars, as ToolUpgraded's
  std::vector<UpgradeCostUI> costRequirments;
  Ref<Object> canUpgrade, cannotUpgrade;
  Ref<potluck::PurchaseCheck> purchaseCheckPanel;
  Ref<UpgradeCenter> upgradeCenter;
  Ref<ToolAbilityPopup> abilityPopup;
  Ref<ToolSkinPopup> newSkinPopup;
  Hook OnConfirm;

  ToolData* toolData = nullptr;
  ObjectList allStars;
  int selectedSkin = 0;
  const ItemUnlockRequirement* requirementInfo = nullptr;  // the last condition drawn

  void UpdatePanelUI();
  void UpdateDescription();
  void DisplayStars(int level);
  void UpdateRequirmentBar(UpgradeCostUI& ui, const ItemUnlockRequirement& requirment);

  // Buttons.
  void UpgradeTool();
  void CannotUpgrade();
  void CheckValidSkin();

  // For the skin slots.
  void PurchaseCheck(ToolSkinData& skinData);
  void ShowAbilityDetails(ToolSkinData& skin);

 private:
  void Awake() override;
  void Open(ToolData& data);
  void OnSkinPageChanged(int page);
  void OnPageClosed(UI_PageBase& page);
  void DeductCost();
  void GetStars();
  bool SkinUsable(int skin) const;
  Routine DelayOpenPanel(std::string id);

  Ref<UI_PageBase> uiPage;
};

// Celebrates a tool's new level.
class ToolUpgraded : public Component {
 public:
  // Set by the scene. The star slots hold three layers each, as on the tool cards.
  Ref<Object> upgradePanel;
  Ref<Object> starsHolder;
  Ref<Image> upgradedTool, secondUpgradedTool;
  Ref<Text> upgradedToolText;

  ObjectList allStars;
  ToolData* selectedTool = nullptr;
  int currentToolLevel = 0;

 private:
  void Awake() override;
  void InitiatePage(ToolData& tool);
};

}  // namespace potluck
