/*
 * Works in two phases. Measuring lets the layout group place the active items for a frame,
 * switches it off again and notes the items' spacing and the content's start position. After that,
 * each frame scales the items by their distance from the centre, picks the nearest and pulls the
 * content towards it, unless a drag or a fast swipe is under way. waitForFrame holds the second
 * phase back until the first has finished.
 */
#include "foundation/scrolling/scroll_lock_custom.h"

#include <limits>

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace potluck {
namespace {

constexpr float kNearEnough = 0.1f;

}  // namespace

void ScrollLockCustom::Start() {
  scrollRect = GetComponent<ScrollView>();
  SetLayoutEnabled(false);
}

void ScrollLockCustom::OnEnable() {
  if (!waitForFrame) StartRoutine(MeasureWhenShown());
}

Routine ScrollLockCustom::MeasureWhenShown() {
  for (int frame = 0; frame < 2; ++frame) {
    co_await EndOfFrame();
    UpdateScroll();
  }
}

void ScrollLockCustom::AddChild(Object& item, bool updateScroll) {
  item.SetParent(object());
  if (updateScroll) UpdateScroll();
}

void ScrollLockCustom::DeleteAllItems() {
  object().DestroyChildren();
  bttn.clear();
}

void ScrollLockCustom::UpdateScroll() {
  if (!isActiveAndEnabled() || !panel || !center || !mask) return;
  StopRoutine("Measure");  // an earlier one would switch the layout off under this one
  StartRoutine("Measure", Measure());
}

Routine ScrollLockCustom::Measure() {
  co_await EndOfFrame();
  if (object().childCount() == 0) co_return;
  // Room for the first and the last item to reach the centre.
  const float pad = std::ceil(std::abs(object().parent()->size().x - object().GetChild(0)->size().x) / 2);
  // With a parent 1000 wide and a first item 200 wide, pad is 400, which puts that item's middle
  // at 400 + 100 = 500, half the parent's width.
  if (auto* layout = GetComponent<HorizontalLayoutGroup>()) layout->padding.left = layout->padding.right = pad;
  SetLayoutEnabled(true);
  bttn.clear();
  AppendChildren(object(), bttn);
  std::erase_if(bttn, [](const Object* item) { return !item->activeSelf(); });

  // The layout needs this frame to place the items, so positions and sizes are read only after it.
  co_await EndOfFrame();
  SetLayoutEnabled(false);
  const Object* first = ElementOrDefault(bttn, 0);
  const Object* second = ElementOrDefault(bttn, 1);
  bttnDistance = first && second ? std::abs(second->localPosition().x - first->localPosition().x) : 0;
  // This also moves the content, so each measurement brings the list back to its first item. A
  // panel of 1800 and a mask of 1000 give 400.
  ScrollingBarStart_Position = panel->transform.anchoredPosition.x = (panel->size().x - mask->size().x) / 2;
  waitForFrame = true;
}

void ScrollLockCustom::SetLayoutEnabled(bool enabled) {
  if (auto* layout = GetComponent<HorizontalLayoutGroup>()) layout->SetEnabled(enabled);
  if (auto* fitter = GetComponent<ContentSizeFitter>()) fitter->SetEnabled(enabled);
}

void ScrollLockCustom::Update() {
  if (!waitForFrame || !scrollRect || bttn.empty()) return;
  const float distanceToFocus = FocusAndScaleItems();
  scrollRect->inertia = dragging || scrollRect->velocity.magnitude() > fastSwipeDetection;
  if (!scrollRect->inertia) Settle(distanceToFocus);
  // previousButtonIndex starts at -1, so the first focus is announced too.
  if (std::exchange(previousButtonIndex, currentButtonIndex) != currentButtonIndex) ChangedFocus(currentButtonIndex);
}

// Gives the focused item's distance from the centre.
float ScrollLockCustom::FocusAndScaleItems() {
  float nearest = std::numeric_limits<float>::max();
  for (int i = 0; i < Count(bttn); ++i) {
    if (!bttn[i]) continue;
    const float distance = std::abs(center->position().x - bttn[i]->position().x);
    if (distance <= nearest) {
      nearest = distance;
      currentButtonIndex = i;
    }
    // With scaleBig 1, scaleSmall 0.7 and focusRange 0.005, an item 100 away gets 1 - 0.3 * 0.5 =
    // 0.85, and from 200 on it stays at 0.7.
    const float scale = scaleBig - (1 - scaleSmall) * std::min(focusRange * distance, 1.f);
    bttn[i]->transform.localScale = {scale, scale};
  }
  return nearest;
}

void ScrollLockCustom::Settle(float distanceToFocus) {
  const float target = ScrollingBarStart_Position - bttnDistance * currentButtonIndex;
  // With a start of 400, a spacing of 220 and index 2, the target is -40. A lerp with a share
  // below 1 only creeps closer, so the last bit is a jump.
  if (distanceToFocus >= kNearEnough) return LerpToBttn(target);
  panel->transform.anchoredPosition.x = target;
}

void ScrollLockCustom::LerpToBttn(float position) {
  float& x = panel->transform.anchoredPosition.x;
  x = Lerp(x, position, LerpSpeed);
}

void ScrollLockCustom::ChangedFocus(int index) {
  if (debugMode) Log::Info("Scroll bar navigated to {}", index);
  OnFocusChanged();
}

}  // namespace potluck
