#pragma once

#include <vector>

#include "engine/core/core.h"
#include "foundation/common/objects.h"

namespace potluck {

class ScrollView;

// Makes a carousel of a horizontal scroll view: the item nearest the centre is drawn larger, and the list glides onto
// it when the player lets go. It goes on the content, beside a horizontal layout group and a size fitter.
class ScrollLockCustom : public Component {
 public:
  // Items.
  void AddChild(Object& item, bool updateScroll);
  void DeleteAllItems();
  void UpdateScroll();  // lays the items out and measures them again

  // Wire these to the scroll view's drags.
  void StartDrag() { dragging = true; }
  void EndDrag() { dragging = false; }

  void LerpToBttn(float position);
  void ChangedFocus(int index);

  // Set by the scene.
  bool debugMode = false;
  Ref<Object> panel;                // the content, which is moved
  Ref<Object> center;               // the marker that the focused item settles on
  Ref<Object> mask;                 // the visible window
  float LerpSpeed = 0.1f;           // share of the remaining way, each frame
  float fastSwipeDetection = 1000;  // units a second; any faster and the list rolls freely
  float scaleBig = 1;
  float scaleSmall = 1;
  float focusRange = 0;  // 1 / the distance at which an item is smallest
  Hook OnFocusChanged;

  ObjectList bttn;             // the active items
  int currentButtonIndex = 0;  // the focused one

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  float FocusAndScaleItems();
  void Settle(float distanceToFocus);
  void SetLayoutEnabled(bool enabled);
  Routine MeasureWhenShown();
  Routine Measure();

  Ref<ScrollView> scrollRect;
  int previousButtonIndex = -1;
  bool dragging = false;
  bool waitForFrame = false;             // the items have been measured
  float bttnDistance = 0;                // between two neighbours
  float ScrollingBarStart_Position = 0;  // of the content, with the first item at the centre
};

}  // namespace potluck
