#pragma once

#include "engine/core/core.h"

namespace potluck {

class ActivateBooster;
class ConsumableBooster;
class Image;
class Text;

// One kind of booster on the booster page, with how many more the player can offer.
class BoosterSlotScript : public Component {
 public:
  // Set by the scene.
  Ref<ActivateBooster> _manager;
  Ref<Image> icon;
  Ref<Text> amountText, helperText, boosterName;
  Ref<Object> notPurchasedOverlay;

  void Show(ConsumableBooster* booster);  // none hides the slot
  void OfferBooster();

 private:
  void UpdateUI();

  ConsumableBooster* _booster = nullptr;
  int _amount = 0;
};

// One of the room's places for a booster.
class RoomBoosterSlot : public Component {
 public:
  // Set by the scene.
  Ref<ActivateBooster> _manager;
  Ref<Image> _icon;
  Ref<Text> _helperText;  // optional
  Ref<Object> _activeHolder, _emptyHolder;

  void Show(ConsumableBooster* booster);  // none for an empty place

 protected:
  ConsumableBooster* _booster = nullptr;
};

// Such a place on the booster page, where the player can take an offer back.
class ActiveBoosterSlot : public RoomBoosterSlot {
 public:
  Ref<Object> _canRemoveBoosterUI;

  void SetIsMine(bool isMine);
  void CancelBoosterOffer();

 private:
  bool _isMine = false;
};

// Such a place on the level confirmation panel.
class ConfirmLevelBoosterSlot : public RoomBoosterSlot {
 public:
  void OpenBoosterPage();
};

}  // namespace potluck
