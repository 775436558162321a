// Whole pages. Each has an object that stays active, for the page component and whatever must listen from the start,
// and under it a panel that opening shows and closing hides. T is the page component.
//
//   auto dialog = kit::Dialog(parent, "Leave", Term("Game/Leave_Kitchen"));
//   Node buttons = dialog.body.Row("Buttons", kit::kGap);
//   kit::Button(buttons, "Stay", kit::Quiet, Term("Common/Stay")).OnClick(dialog.page, &UI_PageBase::ClosePage);
#pragma once

#include "foundation/pages/ui_page_base.h"
#include "foundation/panels/panel_motion.h"
#include "scenes/kit/kit.h"

namespace potluck::kit {

struct PageParts {
  Node root;   // always active
  Node panel;  // covers the screen while the page is open
  UIController& controller;
  Node body;   // where the content goes
  Node title;  // its label; the body again on a bare page
};

template <class T>
struct PageOf : PageParts {
  T& page;
};

// A listener for a button of a tracked page: does what the back key does to that page, while it is open.
Callback<> GoBack(UI_PageBase& page);

// Adds the round "Close" button of a dialog: CloseButton(dialog).OnClick(dialog.page, &UI_PageBase::ClosePage).
Node CloseButton(const PageParts& dialog);

PageParts BuildPage(UI_PageBase& page, PanelMotion motion);
PageParts BuildSheet(UI_PageBase& page, Wording title);
PageParts BuildDialog(UI_PageBase& page, Wording title, Tone tone);

// A bare page, off the back stack: `body` is the safe area, and nothing is drawn or blocked. Give `panel` a backdrop
// with Backdrop().
template <class T = UI_PageBase>
PageOf<T> Page(Node parent, std::string name, PanelMotion motion = PanelMotion::Fade) {
  T& page = parent.Child(std::move(name)).Add<T>();
  return {BuildPage(page, motion), page};
}

// Puts a backdrop behind a page's body: Backdrop(page, kit::Rays).
Node Backdrop(const PageParts& page, Node (*backdrop)(Node));

// A full screen of the menus, on the back stack: the wall, room for the balances, a "Back" button, the title, and
// `body`, a column on the floor below them.
template <class T = UI_PageBase>
PageOf<T> Sheet(Node parent, std::string name, Wording title) {
  T& page = parent.Child(std::move(name)).Add<T>();
  return {BuildSheet(page, std::move(title)), page};
}

// A card over a shade, off the back stack, with the title on a ribbon; the back key closes it while it is on top.
// `body` is a column as high as its content.
template <class T = UI_PageBase>
PageOf<T> Dialog(Node parent, std::string name, Wording title, Tone tone = Danger) {
  T& page = parent.Child(std::move(name)).Add<T>();
  return {BuildDialog(page, std::move(title), tone), page};
}

}  // namespace potluck::kit
