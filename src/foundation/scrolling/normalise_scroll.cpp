/*
 * Sets the scroll position twice, at once and again 0.1 seconds later, because a layout that
 * settles in between can resize the content and move the view off its end.
 */
#include "foundation/scrolling/normalise_scroll.h"

#include "engine/ui/scroll_view.h"

namespace potluck {
namespace {

constexpr float kSecondsForLayout = 0.1f;

}  // namespace

void NormaliseScroll::NormaliseScrollRect() {
  auto* view = GetComponent<ScrollView>();
  if (!view) return;
  const float end = revert ? 0 : 1;
  type == ScrollType::Vertical ? view->SetVerticalNormalizedPosition(end) : view->SetHorizontalNormalizedPosition(end);
}

Routine NormaliseScroll::NormaliseTwice() {
  NormaliseScrollRect();
  co_await Seconds(kSecondsForLayout);
  NormaliseScrollRect();
}

}  // namespace potluck
