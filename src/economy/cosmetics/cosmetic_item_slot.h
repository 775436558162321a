#pragma once

#include "engine/core/core.h"

namespace potluck {

class CosmeticData;
class Image;
class SelectionBar;
class Text;
class Unlockable;

// One button of a selection bar: a variant, or a whole set shown by its first variant.
class cosmeticItemSlot : public Component {
 public:
  // Set by the scene.
  Ref<Object> input;  // carries the button
  Ref<Image> image;
  Ref<Image> outline;  // around what is worn
  Ref<Object> lockIcon;
  Ref<Object> unlockableNotification;  // the player's coupons can pay for it
  Ref<Object> numberGroup;             // for how many of an owned set's variants they can
  Ref<Text> numberText;

  // Set by the bar.
  Ref<SelectionBar> selectionBar;
  int id = 0;  // its position there
  Unlockable* unlockableData = nullptr;
  CosmeticData* cosmeticTypeData = nullptr;  // for a set

  bool isLocked = true;

  void ButtonClicked();
  void CheckLockState();
  void CheckEquipState();
  bool IsEquipped() const;

 private:
  void Awake() override;
  void ShowSetState();
};

}  // namespace potluck
