/*
 * Hears the opening and closing of pages through the static events and acts on its members. When
 * one opens beside another, the other is closed, through the tracker if the opening is tracked.
 */
#include "foundation/pages/ui_page_group.h"

#include "foundation/pages/ui_page_base.h"
#include "foundation/pages/ui_page_tracker.h"

namespace potluck {

void UI_PageGroup::Awake() {
  // Added in Awake, so that a page that opens itself in its Start is heard already.
  UI_PageBase::PageOpen.Add(this, &UI_PageGroup::OnPageOpen);
  UI_PageBase::PageClose.Add(this, [this](UI_PageBase& page, bool) { OnPageClose(page); });
}

void UI_PageGroup::Start() {
  for (UI_PageBase* page : pages) {
    if (page) page->pageGroupView = this;
  }
}

bool UI_PageGroup::IsMember(const UI_PageBase& page) const { return Contains(pages, &page); }

UI_PageBase* UI_PageGroup::OtherActiveMember(const UI_PageBase& page) const {
  for (UI_PageBase* member : pages) {
    if (member && member != &page && member->isOpened) return member;
  }
  return nullptr;
}

void UI_PageGroup::OnPageOpen(UI_PageBase& page, bool track) {
  if (!IsMember(page)) return;
  UI_PageBase* otherActiveMember = OtherActiveMember(page);
  if (!otherActiveMember) return onSharedPageOpen();
  // The opening page is not on the stack yet, so the other member is its top.
  if (track && UI_PageTracker::instance) return UI_PageTracker::instance->BackWithoutShowingPrevious();
  // The opening page counts as open by now, so OnPageClose finds it and does not raise
  // onSharedPageClose during a switch.
  otherActiveMember->ClosePage();
}

void UI_PageGroup::OnPageClose(UI_PageBase& page) {
  if (&page == trackBacking) {
    // Cleared at once, so that only one closing is passed over.
    trackBacking = nullptr;
  } else if (IsMember(page) && !OtherActiveMember(page)) {
    onSharedPageClose();
  }
}

}  // namespace potluck
