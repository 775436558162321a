#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/pointer.h"

namespace potluck {

// Lets the player drag and fling `content` within that object's parent. It gives a little at the ends.
class ScrollView : public Component, public DragHandler {
 public:
  Ref<Object> content;  // its own object when not set
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  Vec2 velocity;  // units a second: the finger's while it drags, then the fling's

  HookOf<Vec2> onValueChanged;  // with the normalized position
  Hook onBeginDrag, onEndDrag;

  // 0 shows the left or bottom end of the content, 1 the right or top end. Setting it stops a fling.
  Vec2 normalizedPosition() const;
  void SetHorizontalNormalizedPosition(float position) { SetNormalized(&Vec2::x, position); }
  void SetVerticalNormalizedPosition(float position) { SetNormalized(&Vec2::y, position); }
  // Brings something inside the content as near to the middle as the ends allow.
  void ScrollTo(const Object& item);
  void ScrollBy(Vec2 distance);

 private:
  void OnDisable() override;
  void Update() override;
  bool AcceptsDrag(Vec2 direction) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  Object& moved() const { return content ? *content : object(); }
  bool Scrolls(float Vec2::* axis) const { return axis == &Vec2::x ? horizontal : vertical; }
  Vec2 axes() const { return {horizontal ? 1.f : 0, vertical ? 1.f : 0}; }
  Rect Range() const;                    // of the content's anchored position
  std::optional<Affine> ToView() const;  // from the world into the view's own units
  void SetNormalized(float Vec2::* axis, float position);
  void Coast(float seconds);

  bool dragging_ = false;
  Vec2 pulledTo_;  // where the finger would have the content, were there no ends
  Vec2 lastPosition_;
  double liftedAt_ = 0;  // on the real clock
};

}  // namespace potluck
