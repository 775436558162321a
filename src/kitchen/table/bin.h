#pragma once

#include <vector>

#include "kitchen/touch/touch_object.h"

namespace potluck {

class PlayerTable;
class UIController;

// The local table's bin. It only opens and closes: a drop on it is the level board's business.
class Bin : public TouchObject {
 public:
  Bin() { interactionType = TouchObjectType::BinButton; }

  void HoverOnBin(bool open);
  void OnRecieveFullEvent();

  bool binOpened = false;

  // Set by the scene.
  Ref<PlayerTable> _localTable;
  std::vector<Ref<Object>> binHover;  // shown while it is open
  Ref<Object> _flashAlertCont;        // shown while the table is full
  Ref<UIController> _flashAlertOnce;

 private:
  void Update() override;

  void TouchManager_OnTouchUp(TouchObject& touched, double time) override;
  void TouchManager_OnTouchDown(TouchObject& touched, double time) override;
  void TouchManager_OnHoverEnter(TouchObject& hovered, ObjectBaseClass* draggingItem) override;
};

}  // namespace potluck
