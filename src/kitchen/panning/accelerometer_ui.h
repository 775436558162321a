#pragma once

#include <array>

#include "engine/core/core.h"
#include "engine/ui/pointer.h"
#include "kitchen/touch/press_timer.h"

namespace potluck {

class Button;
class GridLayoutGroup;
class SlotUI;

// Slides a table of more than four slots between its left and right end: by two buttons, by taps and drags at the
// screen's edges, or by turning the phone. It lights an alert when something happens on the side that is out of view.
class AccelerometerUI : public Component {
 public:
  static constexpr int kLeft = 1;
  static constexpr int kRight = -1;
  static constexpr float kColumnWidth = 484.4f;  // two are in view

  void ChangePos(int side);
  std::array<int, 4> GetSeenSlots() const;
  int slotsPerRow() const;

  int currentPos = 0;  // the side in view; the right one at first
  int numSlots = 4;
  float PanelRange = 0;  // how far the panel slides to each side

  // Set by the scene.
  Ref<Object> Target;  // the panel, whose only children are the slots
  Ref<GridLayoutGroup> layout;
  Ref<Button> LeftButton, RightButton;
  Ref<Object> leftAlert, rightAlert;
  bool UseEdgeSlide = true;
  int edgeArea = 10;  // percent of the screen's width
  bool UseTapEdge = true;
  bool UseGyroScope = true;
  float gyroLimit = 2;  // radians a second
  Hook onChanging;
  bool isDebug = false;

 private:
  void Awake() override;
  void Start() override { StartRoutine(FitToLevel()); }
  void Update() override;
  void FixedUpdate() override;

  bool pans() const { return numSlots > 4; }
  Routine FitToLevel();
  void MoveTo(int side);
  void SlideAtEdges();
  void FollowTilt();
  void AlertIfUnseen(const SlotUI* slot);

  float accelerometer = 0;  // the panel's offset
  bool enableGyro = false;
};

// A strip at the screen's edge on which a quick tap slides the table.
class TappingEdgeArea : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  // Set by the scene.
  Ref<AccelerometerUI> accelerometerUI;
  int DirOfClick = AccelerometerUI::kLeft;
  float clickCheckDuration = 0.1f;  // seconds

 private:
  void Update() override;

  bool pressed_ = false;
  PressTimer press_;
};

}  // namespace potluck
