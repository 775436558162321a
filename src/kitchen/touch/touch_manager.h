#pragma once

#include "engine/core/core.h"
#include "kitchen/touch/press_timer.h"

namespace potluck {

class ObjectBaseClass;
class SlotUI;
class StepRecipe;
class ToolFuction;
class TouchObject;
struct PointerEvent;

enum class TouchAction { Click, Holding, Dragging, NotTouching };

// Turns the first finger's presses into clicks, holds and drags. Clicks and holds go to the tool or ticket under the
// finger; a drag lifts an object off a slot, and its drop goes to the level board.
class TouchManager : public Component {
 public:
  // With the time of the press or of the lifting, as PointerEvent::time: taps are told apart by these, not by frames.
  using Touch = StaticEvent<TouchObject& /*pressed*/, double /*time*/>;
  using Hover = StaticEvent<TouchObject& /*hovered*/, ObjectBaseClass* /*dragged*/>;

  static inline Instance<TouchManager> instance;
  static inline Touch OnTouchDown, OnTouchUp;
  static inline Hover OnHoverEnter, OnHoverExit;

  // From the touch objects.
  void TouchDown(TouchObject& target, const PointerEvent& event);
  void TouchUp(const PointerEvent& event);
  void TouchEnter(TouchObject& target, const PointerEvent& event);
  void TouchExit(const PointerEvent& event);

  void UseVirtualFinger() { useVirtualFinger = !useVirtualFinger; }
  Vec2 pointerPosition() const;

  bool touching = false;
  TouchAction actionState = TouchAction::Click;
  Ref<SlotUI> sourceCell;
  Ref<ObjectBaseClass> draggingItem;
  Ref<Object> draggingItemGhost;

  // Set by the scene.
  Template dragIngredientPrefab;
  Ref<Object> ghostParent;
  float dragCheckDuration = 0.5f;       // seconds after which a still press is a hold
  float positionCheckAllowance = 0.1f;  // canvas units that a press may move without becoming a drag
  bool useVirtualFinger = false;
  Ref<Object> virtualFinger;
  bool debugmode = false;

 private:
  void OnEnable() override { instance = this; }
  void Update() override;

  void DefineTouchAction(bool lifting = false);
  bool HasMoved() const;
  void EnterClick();
  void EnterHold();
  void ExitHold();
  void EnterDrag();
  void ExitDrag(TouchObject* target);

  SlotUI* touchedSlot() const;
  ToolFuction* touchedTool() const;
  StepRecipe* touchedTicket() const;
  Object* MakeGhost(ObjectBaseClass& item);
  void RemoveGhosts();
  void Drop(TouchObject* target);
  void RevertDrag();
  void Trace(std::string_view line) const;

  Ref<TouchObject> touchingObject;                  // where the last press began
  Ref<TouchObject> pointingObject;                  // under the pointer now
  const PointerEvent* _pointerEventData = nullptr;  // of the last press; it goes on reporting the position
  Vec2 _startTouchPosition;
  double _liftedAt = 0;  // the time of the last press's lifting, which makes it a click
  PressTimer _pressTimer;
  bool _defineTouchAction = false;  // a press waits for its decision
};

}  // namespace potluck
