#pragma once

#include <vector>

#include "engine/core/core.h"
#include "foundation/common/objects.h"

namespace potluck {

class Image;
class PurchaseCheck;
class Text;
class ToolData;
class ToolSkin;
class ToolSkinData;
class UI_PageBase;
class UpgradePanel;

// The standard skin (0) is everyone's; another is the player's once bought.
bool OwnsToolSkin(const ToolData& tool, int skin);

// One skin of a tool, on the skin page or in the upgrade page's carousel: its pictures, its bonus, and whether the
// player owns it.
class ToolSkinSlot : public Component {
 public:
  enum class ToolSkinState { Available, Locked, Unlockable };

  int id = 0;  // the skin's place among the tool's skins; 0 is the standard one

  // Set by the scene. One overlay for each state, by its number; the Available one is never touched.
  ObjectList overlays;
  Ref<Image> mainIcon, subIcon;
  Ref<Object> highlight, effectRoot, unlockIt;
  Ref<Text> effectText;  // its term takes "bonus"

  ToolData* toolData = nullptr;
  ToolSkinData* skinData = nullptr;
  ToolSkin* skinItem = nullptr;

  ToolSkinState state() const { return _state; }

  void Init(ToolData* dat);
  void SoftInit() { Init(toolData); }
  void RefreshOverlays();
  void RefreshState() { RefreshOverlays(); }

  // Buttons. Purchases and ability details go through the upgrade page above the slot; elsewhere they do nothing.
  void Select();
  void SelectUnlocked();
  void Unlocked();
  void ClickBonus();

 private:
  UpgradePanel* upgradePanel();

  ToolSkinState _state = ToolSkinState::Available;
  Ref<UpgradePanel> _upgradePanel;
  bool lookedForPanel_ = false;
};

// The page where the player picks a tool's skin. Only an owned skin, or the standard one, is equipped.
class ToolCustomization : public Component {
 public:
  static inline Instance<ToolCustomization> instance;

  // Set by the scene.
  std::vector<Ref<ToolSkinSlot>> slots;
  ObjectList selectedMarks;  // one for each slot
  Ref<Object> buyButton;     // for a selected skin that is not owned
  Ref<Object> equipButton;   // for one that is
  Ref<PurchaseCheck> purchaseCheck;

  int current = 0;  // the selected skin
  ToolData* tool = nullptr;
  Ref<UI_PageBase> pageBase;

  void InitPage(ToolData& toolData);
  void RefreshAllSlots();

  // Buttons.
  void Select(int i);
  void Confirm();  // the scene closes the page after it, whatever it stored
  void BuySelected();

 private:
  void Awake() override;
  void ShowSelection();
};

}  // namespace potluck
