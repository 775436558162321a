/*
 * Keeps a page number and a fractional scroll position, and lays the pages out from them. A drag
 * moves the position, choosing a page moves the number, and while no finger drags, Update draws
 * the position towards the number. PlacePages turns the position into transforms before layout;
 * the other methods touch no transform themselves. Page numbers count active children only, so
 * hiding one renumbers those after it.
 */
#include "engine/ui/snap_scroller.h"

#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/interface_service.h"

namespace potluck {
namespace {

constexpr float kGlideRate = 12;  // a second
constexpr float kSwipe = 0.12f;   // pages; a drag this long turns the page
constexpr float kGive = 0.3f;     // pages that it can be pulled past an end
constexpr float kAtRest = 0.0005f;

}  // namespace

void SnapScroller::Awake() {
  InterfaceService::Get().beforeLayout.Add(this, &SnapScroller::PlacePages);
  MapButtons();
}

void SnapScroller::Start() {
  // A page chosen before the start wins over startingPage, and was announced when it was chosen.
  if (pageChosen_) return;
  page_ = std::clamp(startingPage, 0, std::max(pageCount() - 1, 0));
  scroll_ = static_cast<float>(page_);
  onPageChanged(page_);
}

void SnapScroller::OnDisable() {
  dragging_ = false;
  scroll_ = static_cast<float>(page_);
}

void SnapScroller::MapButtons() {
  const auto map = [this](const std::vector<Ref<Button>>& buttons, void (SnapScroller::*turn)()) {
    for (Button* button : buttons) {
      if (!button) continue;
      // Removing first keeps a second call from making one click turn two pages.
      button->onClick.Remove(this);
      button->onClick.Add(this, turn);
    }
  };
  map(nextButtons, &SnapScroller::NextPage);
  map(previousButtons, &SnapScroller::PreviousPage);
}

void SnapScroller::ChangePage(int page) {
  if (page < 0 || page >= pageCount()) return;
  page_ = page;
  pageChosen_ = true;
  if (!isActiveAndEnabled()) scroll_ = static_cast<float>(page);
  // Two scrollers that follow each other would otherwise echo for ever.
  if (announcing_ == page) return;
  // A listener may choose yet another page from within this call, so the outer number is put back
  // afterwards rather than reset to -1.
  const int outer = std::exchange(announcing_, page);
  onPageChanged(page);
  announcing_ = outer;
}

void SnapScroller::JumpToPage(int page) {
  if (page >= 0 && page < pageCount()) scroll_ = static_cast<float>(page);
  ChangePage(page);
}

void SnapScroller::Update() {
  if (dragging_) return;
  // The remaining distance shrinks exponentially, so the glide takes as long at a low frame rate
  // as at a high one.
  const float away = (scroll_ - static_cast<float>(page_)) * std::exp(-kGlideRate * Time::UnscaledDelta());
  scroll_ = static_cast<float>(page_) + (std::abs(away) < kAtRest ? 0 : away);
}

void SnapScroller::OnBeginDrag(const PointerEvent&) { dragging_ = true; }

void SnapScroller::OnDrag(const PointerEvent& event) {
  const float stride = Stride() * holder().worldScale().x;
  if (!dragging_ || stride <= 0) return;
  const auto last = static_cast<float>(std::max(pageCount() - 1, 0));
  // Past either end a drag counts for 0.3 of its length, until the clamp stops it 0.3 pages out.
  const float resistance = scroll_ < 0 || scroll_ > last ? kGive : 1;
  scroll_ = std::clamp(scroll_ - resistance * event.delta.x / stride, -kGive, last + kGive);
}

void SnapScroller::OnEndDrag(const PointerEvent& event) {
  if (!std::exchange(dragging_, false)) return;
  const float swiped = event.pressPosition.x - event.position.x;
  int page = RoundToInt(scroll_);
  // A short swipe still turns the page when rounding alone would not: with a stride of 1000,
  // anything over 120 is enough.
  if (page == page_ && std::abs(swiped) > kSwipe * Stride()) page += swiped > 0 ? 1 : -1;
  page = std::clamp(page, 0, std::max(pageCount() - 1, 0));
  if (page != page_) ChangePage(page);
}

std::vector<Object*> SnapScroller::Pages() const {
  std::vector<Object*> pages = holder().children();
  std::erase_if(pages, [](const Object* child) { return !child->activeSelf(); });
  return pages;
}

float SnapScroller::Stride() const { return pageWidth > 0 ? pageWidth : holder().size().x; }

// A page that stretches sideways is as wide as the stride; any other keeps its width, in the middle of its place.
void SnapScroller::PlacePages() {
  if (!isActiveAndEnabled()) return;
  const std::vector<Object*> pages = Pages();
  if (!pages.empty() && page_ >= Count(pages)) return JumpToPage(Count(pages) - 1);

  const float stride = Stride();
  for (int i = 0; i < Count(pages); ++i) {
    Transform& place = pages[i]->transform;
    const bool stretches = place.anchorMin.x != place.anchorMax.x || place.sizeDelta.x == 0;
    place.anchorMin.x = stretches ? 0 : 0.5f;
    place.anchorMax.x = 1 - place.anchorMin.x;
    place.pivot.x = 0.5f;
    // Anchored to both edges, a page is as wide as the holder plus this: stride 800 in a holder of
    // 1000 gives -200.
    if (stretches) place.sizeDelta.x = stride - holder().size().x;
    // At scroll 1.25 and stride 800, page 2 stands 600 right of the middle and page 1 stands 200
    // left of it.
    place.anchoredPosition.x = (static_cast<float>(i) - scroll_) * stride;
  }

  const auto enable = [](const std::vector<Ref<Button>>& buttons, bool enabled) {
    for (Button* button : buttons) {
      if (button) button->interactable = enabled;
    }
  };
  enable(nextButtons, page_ + 1 < Count(pages));
  enable(previousButtons, page_ > 0);
}

}  // namespace potluck
