/*
 * Builds the dialogs that interrupt a match: the options page with its menu button, and the four
 * notices about pauses, aborts and lost connections. Buttons call the game controller or
 * InGamePause, and the events of these two open and close the pages in return. The four notices
 * exclude one another through a shared listener factory, while the options page is opened and
 * closed apart from them.
 */
#include "match/in_game_pause.h"
#include "scenes/kit/pages.h"
#include "scenes/match/match_screen.h"
#include "scenes/settings/settings_pages.h"

namespace potluck::scenes {
namespace {

kit::PageOf<UI_PageBase> Notice(const MatchScreen& screen, std::string name, Wording title, Wording text,
                                kit::Tone tone) {
  auto dialog = kit::Dialog(screen.dialogs, std::move(name), std::move(title), tone);
  kit::Body(dialog.body, "Text", std::move(text));
  return dialog;
}

// The button only asks the controller to abort. The page closes when the controller reports
// OnGameAborted, so it also closes if the abort was started from another page.
void LeaveButton(Node parent, UI_PageBase& page, GameControllerBase& controller) {
  kit::Button(parent, "Leave", kit::Danger, Term("Common/Leave")).OnClick(controller, &GameControllerBase::AbortGame);
  controller.OnGameAborted.Wire(page, &UI_PageBase::ClosePage);
}

}  // namespace

UI_PageBase& BuildOptions(const MatchScreen& screen, GameControllerBase& controller, Wording title) {
  auto dialog = Notice(screen, "Options", std::move(title), Term("Game/Leave_Match_Text"), kit::Secondary);
  // Notice has already put its text into the body, so the options are moved up in front of it.
  BuildIngameOptions(dialog.body)->SetAsFirstSibling();
  const Node buttons = dialog.body.Row("Buttons", kit::kGap);
  LeaveButton(buttons, dialog.page, controller);
  kit::Button(buttons, "Continue", kit::Primary, Term("Common/Continue")).OnClick(dialog.page, &UI_PageBase::ClosePage);
  screen.ui.optionPanel = dialog.panel;

  // Hidden at first and listed in `delayShow`, with the other controls that appear later. When
  // time runs out, the button goes and an open page closes, so that nobody can leave from here
  // after that.
  const Node menu = kit::IconButton(screen.topBar, "Menu", "menu").At(kRight, {-24, 0}).Hidden();
  menu.OnClick(dialog.page, &UI_PageBase::OpenPage);
  screen.ui.delayShow.push_back(menu);
  screen.events.OnTimeOutEvent.Wire(menu, &Object::SetActive, false);
  screen.events.OnTimeOutEvent.Wire(dialog.page, &UI_PageBase::ClosePage);
  return dialog.page;
}

// Creates the InGamePause component itself, so it may be called once for a match.
void BuildPausePages(const MatchScreen& screen, GameControllerBase& controller) {
  auto& pause = screen.managers.Add<InGamePause>();

  auto back = Notice(screen, "OwnPause", Term("Game/Welcome_Back"), Term("Game/Welcome_Back_Text"), kit::Primary);
  kit::Button(back.body, "Resume", kit::Primary, Term("Common/Continue"))
      .OnClick(pause, &InGamePause::ThisPlayerUnpause);

  auto waiting = Notice(screen, "OtherPause", Term("Game/Paused"), Term("Game/Other_Paused_Text"), kit::Secondary);
  kit::Spinner(waiting.body);
  LeaveButton(waiting.body, waiting.page, controller);

  auto over = Notice(screen, "OtherAborted", Term("Game/Kitchen_Closed"), Term("Game/Other_Aborted_Text"), kit::Danger);
  LeaveButton(over.body, over.page, controller);

  auto lost = Notice(screen, "Disconnected", Term("Game/Disconnected"), Term("Game/Disconnected_Text"), kit::Danger);
  kit::Button(lost.body, "Reconnect", kit::Primary, Term("Game/Reconnect")).OnClick(pause, &InGamePause::ReloadGame);

  // At most one is open. Nobody comes back from an abort, so its notice gives way only to a lost connection.
  const auto showOnly = [pages = std::array{&back.page, &waiting.page, &over.page, &lost.page}, over = &over.page,
                         lost = &lost.page](UI_PageBase* shown) -> Callback<> {
    // Copies the captured pointers into the listener, since the locals of this function are gone
    // when an event fires.
    return [=] {
      // With `over` open, a later pause or unpause changes nothing, and neither does
      // showOnly(nullptr). Only `lost` gets past this line, and the loop then closes `over`.
      // Otherwise `over` closes through its Leave button.
      if (over->isOpened && shown != lost) return;
      // Null equals none of the pages, so showOnly(nullptr) closes all four. ClosePage is also
      // called on pages that are not open.
      for (UI_PageBase* page : pages) page == shown ? page->OpenPage() : page->ClosePage();
    };
  };
  pause.thisPlayerPausedEvent.Wire(showOnly(&back.page));
  pause.otherPlayerPausedEvent.Wire(showOnly(&waiting.page));
  pause.otherPlayerAborted.Wire(showOnly(&over.page));
  pause.onDisconnectedEvent.Wire(showOnly(&lost.page));
  pause.thisPlayerAborted.Wire(showOnly(nullptr));
  pause.UnpausedEvent.Wire(showOnly(nullptr));
}

}  // namespace potluck::scenes
