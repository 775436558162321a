#pragma once

#include "kitchen/objects/object_base_class.h"

namespace potluck {

class Button;
class SfxController;
class Text;
class ToolData;
class ToolFuction;
class ToolSkinData;

// The look of a tool: its skin, its lid and its level badge. What it does to food is its `ToolFuction`.
class Tool : public ObjectBaseClass {
 public:
  enum class Picture { Idle, Secondary, Active, Burning, SecondaryBurning };

  // One variant of the level badge.
  struct ToolTipLevel {
    Ref<Object> level_obj;
    Ref<Text> level_tmp;  // may be absent
  };

  static inline PerDevice<int> toolApplyBooster;  // enabled tools whose badge is not set up yet

  ToolData* toolData() const;
  ToolFuction* toolFunction() const;

  void TriggerSpawnTypeEvent(SpawnType spawnType) override;

  // Skin.
  void SetSkinID(int id);
  ToolSkinData* GetThisSkin() const;
  Sprite GetIconById(Picture picture) const;
  void UpdateSkin(Picture picture);
  void UpdateSkinInSeconds(Picture original, Picture target, float seconds);

  // A closed lid hides the food and locks the slot.
  void CloseLid();
  void OpenLid();

  // The level badge, which opens the tool's tip and goes for good once the tool is used.
  void ShowToolTip();
  void HideToolTip();

  int skinID = 0;
  bool showToolTip = true;
  bool toolTipHidden = false;
  bool alertOn = false;  // its food is about to burn

  // Set by the template.
  Ref<Object> toolTipLevel;
  Ref<Button> showToolTipLevel_Button;
  ToolTipLevel toolTipLevelZero, toolTipLevelOneUp, toolTipLevelFifthteenUp, toolTipLevelThirty;
  Ref<SfxController> sfxController;
  Hook StartCookingEvent, StopCookingEvent;

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  int OwnersSkinID() const;
  Routine FlashPicture(Picture original, Picture target, float seconds);
  Routine LateStart();
  void SetupToolTipLevel();
  void DisableAllToolTipLevel();

  RoutineHandle timer_updateSkin;
};

}  // namespace potluck
