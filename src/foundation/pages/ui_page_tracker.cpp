#include "foundation/pages/ui_page_tracker.h"

#include "engine/core/input.h"
#include "engine/ui/input_field.h"
#include "foundation/pages/ui_page_base.h"
#include "match/gm.h"
#include "multiplayer/lobby/room_lobby_page.h"
#include "multiplayer/lobby/top_panel.h"
#include "screens/levels/level_select_page.h"
#include "screens/notices/leave_kitchen_confirmation_ui.h"

namespace potluck {
namespace {

// During a match the menus' own pages are still on the stack.
constexpr int kPagesUnderAMatch = 2;

bool IsOpen(const UI_PageBase* page) { return page && page->isOpened; }
bool IsInMatch() { return GM::IsKitchenOpen() || GM::IsState(GM::GameState::LevelEnding); }
bool IsTyping() { return std::ranges::any_of(FindComponents<InputField>(), &InputField::isFocused); }

}  // namespace

void UI_PageTracker::Awake() {
  if (instance) instance->object().Destroy();
  instance = this;
  UI_PageBase::OnPageOpened.Add(this, &UI_PageTracker::Track);
}

void UI_PageTracker::Track(UI_PageBase& page, bool track) {
  if (track && !PageInOpenedList(&page)) PagesOpened.emplace_back(page);
}

bool UI_PageTracker::PageInOpenedList(const UI_PageBase* page) const { return page && Contains(PagesOpened, page); }

void UI_PageTracker::Update() {
  if ((Input::WasPressed(Key::Back) || Input::WasPressed(Key::Backspace)) && !IsTyping()) OnBackKey();
}

void UI_PageTracker::OnBackKey() {
  LeaveKitchenConfirmationUI* question = LeaveKitchenConfirmationUI::instance;
  if (question && IsOpen(question->thisPage)) return question->Confirmed();
  TopPanel* lobby = TopPanel::instance;
  if (lobby && IsOpen(lobby->thisPage) && !PageOverTheLobby()) {
    if (!IsOpen(lobby->levelSelectPage)) return lobby->LeaveLobbyPage();
    // The kitchen picker is not on the stack: back from it is back to the room, and from the chosen level it is out
    // of the room, as from the room itself.
    LevelSelectPage* levels = lobby->levelSelectPage->GetComponent<LevelSelectPage>();
    if (levels && levels->_selectTheme && levels->_selectTheme->activeSelf()) return levels->Close();
    if (levels) return lobby->LeaveLobbyPage();
  }
  if (!IsInMatch() || Count(PagesOpened) > kPagesUnderAMatch) Back();
}

// Such as the wardrobe opened from the room's bar: the key closes it first.
bool UI_PageTracker::PageOverTheLobby() {
  const UI_PageBase* top = LiveTop();
  return IsOpen(top) && !top->cannotClose && !top->GetComponent<RoomLobbyPage>();
}

void UI_PageTracker::Back() {
  const UI_PageBase* top = LiveTop();
  if (!top || top->cannotClose) return;
  if (UI_PageBase* below = CloseTop()) below->OpenPage();
}

void UI_PageTracker::BackWithoutShowingPrevious() {
  if (LiveTop()) CloseTop();
}

// One pass: of two destroyed neighbours, the second stays.
void UI_PageTracker::ClearDestroyedTrackingPages() {
  for (int i = 0; i < Count(PagesOpened); ++i) {
    if (!PagesOpened[i]) PagesOpened.erase(PagesOpened.begin() + i);
  }
}

UI_PageBase* UI_PageTracker::LiveTop() {
  for (ClearDestroyedTrackingPages(); !PagesOpened.empty(); ClearDestroyedTrackingPages()) {
    if (PagesOpened.back()) return PagesOpened.back();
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
