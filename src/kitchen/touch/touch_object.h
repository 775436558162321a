#pragma once

#include "engine/core/core.h"
#include "engine/ui/pointer.h"

namespace potluck {

class ObjectBaseClass;

// Whatever reacts to touches on the match screen: slots, avatars and the bin. It hands the pointer's events to the
// touch manager, and while enabled hears back of every touch and hover, whichever target they were on.
class TouchObject : public Component,
                    public PointerDownHandler,
                    public PointerUpHandler,
                    public PointerEnterHandler,
                    public PointerExitHandler {
 public:
  enum class TouchObjectType { Avatar, Slot, Bin, BinButton, TutorialCharacter, notInteractable };

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

  TouchObjectType interactionType = TouchObjectType::notInteractable;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // `touched` is where the press began; `time` when it was pressed or lifted, as PointerEvent::time.
  virtual void TouchManager_OnTouchUp(TouchObject& /*touched*/, double /*time*/) {}
  virtual void TouchManager_OnTouchDown(TouchObject& /*touched*/, double /*time*/) {}
  virtual void TouchManager_OnHoverEnter(TouchObject& /*hovered*/, ObjectBaseClass* /*draggingItem*/) {}
  virtual void TouchManager_OnHoverExit(TouchObject& /*hovered*/, ObjectBaseClass* /*draggingItem*/) {}
};

}  // namespace potluck
