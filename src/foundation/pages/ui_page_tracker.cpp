#include "foundation/pages/ui_page_tracker.h"

#include "engine/core/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "foundation/pages/ui_page_base.h"
#include "match/gm.h"

namespace potluck {
namespace {

bool IsOpen(const UI_PageBase* page) { return page && page->isOpened; }
bool IsInMatch() { return GM::IsKitchenOpen() || GM::IsState(GM::GameState::LevelEnding); }
bool IsTyping() { return std::ranges::any_of(FindComponents<InputField>(), &InputField::isFocused); }

// A loading page: off the stack and beyond the back key, it goes by itself.
bool PassesBy(const UI_PageBase& page) { return page.cannotClose && !page.trackForBack; }

// Such as the menus while a match covers them. A page belongs only to one that is shown as it is.
bool IsHidden(const UI_PageBase& page) {
  for (const Object* object = &page.object(); object; object = object->parent()) {
    if (object->ui.canvasGroup && object->ui.canvasGroup->alpha <= 0) return true;
  }
  return false;
}

// Where an object is drawn among the others: by its layer, then by its place in the scenes, parents first.
struct DrawnAt {
  int order = 0;
  std::vector<int> places;  // from the scene's root down
  auto operator<=>(const DrawnAt&) const = default;
};

DrawnAt DrawnAtOf(const Object& object) {
  DrawnAt at;
  bool layered = false;
  const Object* above = &object;
  for (; above->parent(); above = above->parent()) {
    at.places.push_back(above->siblingIndex());
    if (!layered && above->ui.layer) at.order = above->ui.layer->order;
    layered = layered || above->ui.layer;
  }
  at.places.push_back(IndexOf(SceneRoots(), above));
  std::ranges::reverse(at.places);
  return at;
}

bool IsShown(const UI_PageBase& page) { return page.object().activeInHierarchy() && !IsHidden(page); }

}  // namespace

void UI_PageTracker::Awake() {
  if (instance) instance->object().Destroy();
  instance = this;
  UI_PageBase::OnPageOpened.Add(this, &UI_PageTracker::Track);
  UI_PageBase::PageClose.Add(this, [this](UI_PageBase& page, bool) { Untrack(page); });  // before it hides
}

// ---- Belonging ----

void UI_PageTracker::Track(UI_PageBase& page, bool track) {
  if (track && !PageInOpenedList(&page)) PagesOpened.emplace_back(page);
  if (!page.isOpened) return;  // its own opening closed it again
  std::erase_if(opened_, [&page](const Opened& entry) { return entry.page == &page; });
  UI_PageBase* owner = page.ownerPage ? page.ownerPage.get() : NewOwner(page);
  opened_.push_back({page, PassesBy(page) ? nullptr : owner, Time::Frame()});  // a loading page closes by itself
}

// The page opened last of those that it covers.
UI_PageBase* UI_PageTracker::NewOwner(const UI_PageBase& opening) const {
  const DrawnAt at = DrawnAtOf(opening.object());
  for (const Opened& entry : std::views::reverse(opened_)) {
    const UI_PageBase* page = entry.page;
    if (!IsOpen(page) || entry.release || PassesBy(*page) || IsHidden(*page) != IsHidden(opening)) continue;
    if (IsOver(entry, opening) || DrawnAtOf(page->object()) > at) continue;
    return entry.page;
  }
  return nullptr;
}

void UI_PageTracker::Untrack(UI_PageBase& page) {
  const auto entry = std::ranges::find(opened_, &page, &Opened::page);
  if (entry == opened_.end()) return;
  UI_PageBase* owner = entry->over;
  opened_.erase(entry);
  CloseOwnedBy(page, owner);
}

bool UI_PageTracker::IsOver(const Opened& entry, const UI_PageBase& page) const {
  if (entry.page == &page) return true;
  int steps = Count(opened_);  // a scene that makes two pages each other's owner gets no endless walk
  for (const UI_PageBase* over = entry.over; over && steps-- >= 0; over = OwnerOf(*over)) {
    if (over == &page) return true;
  }
  return false;
}

// Before the page itself, the latest first. They go for good: none of them comes back when the back key closes what is
// above them. A page that opened in this very frame is what the closing one made way for, such as the result of a
// purchase dialog: it takes the closing page's place.
void UI_PageTracker::CloseOwnedBy(const UI_PageBase& page, UI_PageBase* owner) {
  std::vector<Ref<UI_PageBase>> owned;
  for (Opened& entry : std::views::reverse(opened_)) {
    if (entry.over != &page) continue;
    if (entry.frame == Time::Frame()) {
      entry.over = owner;
    } else {
      owned.push_back(entry.page);
    }
  }
  for (const Ref<UI_PageBase>& each : owned) {
    RemoveFirst(PagesOpened, each);
    if (each) each->ClosePage();
  }
}

// Drawn over the others: pages open in turn need not be drawn so, such as the room's bar and the kitchen picker over
// the room. What is faded out does not count, such as the menus under a match.
std::vector<UI_PageBase*> UI_PageTracker::PagesOnTop() const {
  std::vector<std::pair<DrawnAt, UI_PageBase*>> shown;
  for (const Opened& entry : opened_) {
    if (IsOpen(entry.page) && IsShown(*entry.page)) shown.emplace_back(DrawnAtOf(entry.page->object()), entry.page);
  }
  std::ranges::sort(shown, std::greater{}, &std::pair<DrawnAt, UI_PageBase*>::first);
  std::vector<UI_PageBase*> pages;
  for (const auto& [at, page] : shown) pages.push_back(page);
  return pages;
}

UI_PageBase* UI_PageTracker::OwnerOf(const UI_PageBase& page) const {
  for (const Opened& entry : opened_) {
    if (entry.page == &page) return entry.over;
  }
  return nullptr;
}

UI_PageTracker::Spot UI_PageTracker::SpotOf(const Component& tapped) {
  UI_PageBase* page = tapped.GetComponentInParent<UI_PageBase>();
  return {IsOpen(page) ? page : nullptr, IsOpen(page), Time::Frame()};
}

// The page is open and shown as it was, and nothing that opened since is drawn over it. A loading page passes by.
bool UI_PageTracker::StillAt(const Spot& spot) {
  if (!spot.onPage) return true;
  if (!IsOpen(spot.page) || !IsShown(*spot.page)) return false;
  if (!instance) return true;
  const DrawnAt at = DrawnAtOf(spot.page->object());
  return std::ranges::none_of(instance->opened_, [&](const Opened& entry) {
    const UI_PageBase* page = entry.page;
    return entry.frame >= spot.frame && page != spot.page && IsOpen(page) && IsShown(*page) && !PassesBy(*page) &&
           DrawnAtOf(page->object()) > at;
  });
}

UI_PageBase* UI_PageTracker::FirstPage() {
  ClearDestroyedTrackingPages();
  return PagesOpened.empty() ? nullptr : PagesOpened.front().get();
}

// Each closing takes only the pages that it released: one that waits keeps its own, even when a later one, such as a
// match's start in the meantime, closes what is over one of them at once.
void UI_PageTracker::CloseOver(UI_PageBase& page, float delay) {
  const int release = ++releases_;
  for (Opened& entry : opened_) {
    if (!entry.release && entry.page != &page && IsOver(entry, page)) entry.release = release;
  }
  // What closed by its own button above it would otherwise come back when the back key closes a later page.
  if (const int at = IndexOf(PagesOpened, &page); at >= 0) {
    std::erase_if(PagesOpened, [&, i = 0](const Ref<UI_PageBase>& each) mutable { return i++ > at && !IsOpen(each); });
  }
  if (delay <= 0) return CloseReleased(release);
  StartRoutine(CloseReleasedAfter(delay, release));
}

Routine UI_PageTracker::CloseReleasedAfter(float delay, int release) {
  co_await Seconds(delay);
  CloseReleased(release);
}

void UI_PageTracker::CloseReleased(int release) {
  std::vector<Ref<UI_PageBase>> released;
  for (const Opened& entry : std::views::reverse(opened_)) {
    if (entry.release == release) released.push_back(entry.page);
  }
  for (const Ref<UI_PageBase>& page : released) {
    RemoveFirst(PagesOpened, page);
    if (page) page->ClosePage();
  }
  std::erase_if(opened_, [release](const Opened& entry) { return entry.release == release || !entry.page; });
}

// ---- The back key ----

void UI_PageTracker::Update() {
  if ((Input::WasPressed(Key::Back) || Input::WasPressed(Key::Backspace)) && !IsTyping()) OnBackKey();
}

// The page on top answers first: with its own way of closing, when it has one. A match covers the menus' pages, which
// wait under it for the way back: there the key closes only what was opened over the match. The game state alone does
// not tell a match, as it stays at the match's end in the menus once the tutorial is over.
void UI_PageTracker::OnBackKey() {
  for (UI_PageBase* page : PagesOnTop()) {
    if (page->BackPageEvent.isWired()) return page->BackPageEvent();
    if (page->cannotClose) return;
    if (page->closeOnBack) return page->ClosePage();
    if (!PageInOpenedList(page)) continue;
    const UI_PageBase* top = LiveTop();
    if (top && (!IsInMatch() || !IsHidden(*top))) Back();
    return;
  }
}

void UI_PageTracker::Back() {
  const UI_PageBase* top = LiveTop();
  if (!top || top->cannotClose) return;
  if (UI_PageBase* below = CloseTop()) below->OpenPage();
}

void UI_PageTracker::BackFrom(UI_PageBase& page) {
  if (!page.isOpened) return;
  if (LiveTop() == &page) return Back();
  // Under another page it goes for good, and does not come back when that one goes.
  RemoveFirst(PagesOpened, &page);
  page.ClosePage();
}

void UI_PageTracker::BackWithoutShowingPrevious() {
  if (LiveTop()) CloseTop();
}

bool UI_PageTracker::PageInOpenedList(const UI_PageBase* page) const { return page && Contains(PagesOpened, page); }

// One pass: of two destroyed neighbours, the second stays.
void UI_PageTracker::ClearDestroyedTrackingPages() {
  for (int i = 0; i < Count(PagesOpened); ++i) {
    if (!PagesOpened[i]) PagesOpened.erase(PagesOpened.begin() + i);
  }
}

// A page closed by its own button is no longer the top: the key goes on to what is open.
UI_PageBase* UI_PageTracker::LiveTop() {
  for (ClearDestroyedTrackingPages(); !PagesOpened.empty(); ClearDestroyedTrackingPages()) {
    if (IsOpen(PagesOpened.back())) return PagesOpened.back();
    PagesOpened.pop_back();
  }
  return nullptr;
}

// Gives the page that was below it, if that still exists.
UI_PageBase* UI_PageTracker::CloseTop() {
  UI_PageBase* top = PagesOpened.back();
  UI_PageBase* below = ElementOrDefault(PagesOpened, Count(PagesOpened) - 2);
  // Closing may open other pages or go back further, so the stack is searched again afterwards.
  top->ClosePage();
  RemoveFirst(PagesOpened, top);
  if (!below && !PagesOpened.empty() && !PagesOpened.back()) PagesOpened.pop_back();
  return below;
}

}  // namespace potluck
