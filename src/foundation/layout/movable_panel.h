#pragma once

#include "engine/core/core.h"
#include "engine/ui/pointer.h"

namespace potluck {

// A panel that is pushed about within limits.
class MovablePanel : public Component {
 public:
  void Move(float axisX, float axisY);

  // Set by the scene.
  Vec2 xLimit, yLimit;  // each the least and the greatest anchored position
  bool reverse = false;
  float speed = 88;
  float speedRate = 1;
};

// A handle by which a panel is dragged.
class MovementPoint : public Component, public DragHandler {
 public:
  Ref<MovablePanel> targetPanel;  // by default the nearest one above

 private:
  void OnEnable() override;
  void OnDrag(const PointerEvent& event) override;
};

}  // namespace potluck
