/*
 * Builds the frames of pages: a bare page, a full-screen sheet with a header and a back button,
 * and a dialog on a card. BuildSheet and BuildDialog both start from BuildPage, which ties the
 * page's open and close events to its panel, and then add a backdrop, a sound and their own title
 * and body. Content belongs in the body of the parts they return.
 */
#include "scenes/kit/pages.h"

#include "engine/ui/safe_area.h"
#include "foundation/pages/ui_page_tracker.h"

namespace potluck::kit {

Callback<> GoBack(UI_PageBase& page) {
  // Holds a Ref and tests it at the tap, along with the tracker, so a listener that outlives
  // either one does nothing.
  return [page = Ref<UI_PageBase>(&page)] {
    if (UI_PageTracker::instance && page) UI_PageTracker::instance->BackFrom(*page);
  };
}

Node CloseButton(const PageParts& dialog) {
  return IconButton(dialog.body, "Close", "close").Floating().CenterAt(kTopRight, {-30, -20});
}

Node Backdrop(const PageParts& page, Node (*backdrop)(Node)) {
  Node made = backdrop(page.panel);
  // The panel already has children by now, so the backdrop has to move to the front of the list to
  // lie behind them.
  made->SetAsFirstSibling();
  return made;
}

PageParts BuildPage(UI_PageBase& page, PanelMotion motion) {
  const Node root = page.object();
  const Node panel = root.Child("Panel").Hidden();
  UIController& controller = AddPanel(panel, motion);
  // Callers that want the page tracked set this again afterwards, as BuildSheet does.
  page.trackForBack = false;
  page.OpenPageEvent.Wire(controller, &UIController::Show);
  page.ClosePageEvent.Wire(controller, &UIController::Hide);
  const Node body = panel.SafeChild();
  // The title and the body both start as the safe area; sheets and dialogs replace them with their
  // own.
  return {root, panel, controller, body, body};
}

PageParts BuildSheet(UI_PageBase& page, Wording title) {
  constexpr float kHeaderHeight = 150;
  constexpr float kFloorTop = kTopBarHeight + kHeaderHeight;
  constexpr float kBeyond = -400;  // the floor runs on under notches and system bars

  PageParts parts = BuildPage(page, PanelMotion::Fade);
  page.trackForBack = true;
  page.OpenPageEvent.Wire(Sound("page_open"));
  Backdrop(parts, Wall);

  const Node safe = parts.body;
  safe.Box("Floor", kSand).Outline(kOutline, kInk).Inset(kBeyond, kFloorTop, kBeyond, kBeyond);
  // On a screen wider than a tablet's, as a landscape window, the page stands in the middle at a tablet's width.
  const auto limit = [](Node node, float margin) {
    auto& limit = node.Add<WidthLimit>();
    // The margin comes off on both sides, so the body with its margins is at most as wide as the
    // header, which has none.
    limit.most = kWidestPage - 2 * margin;
    limit.margin = margin;
    return node;
  };
  // The header starts 14 above the top bar's lower edge, so it ends 14 above the floor.
  const Node header = limit(safe.Child("Header").Height(kHeaderHeight).At(kTop, {0, 14 - kTopBarHeight}), 0);
  IconButton(header, "Back", "back").At(kLeft, {kMargin, 0}).OnClick(GoBack(page));
  // Both sides leave room for the back button and a margin on either side of it, which keeps the
  // title centered.
  parts.title = Outlined(header, "Title", std::move(title), kTitleText).OneLine().Inset({2 * kMargin + kTouchSize, 0});
  parts.body = limit(safe.Column("Body", kGap).Inset(kMargin, kFloorTop + kGap, kMargin, kGap).Align(kTop), kMargin);
  return parts;
}

PageParts BuildDialog(UI_PageBase& page, Wording title, Tone tone) {
  PageParts parts = BuildPage(page, PanelMotion::Fade);
  page.closeOnBack = true;
  page.OpenPageEvent.Wire(Sound("popup"));
  Backdrop(parts, Shade);

  // The ribbon is 150 high and centered on the card's top edge, so 75 of it hang into the card.
  // The upper padding of 120 leaves 45 below it.
  parts.body = PopIn(Card(parts.body, "Card").Width(940).Gap(32).Padding(56, 120, 56, 56));
  // Floating keeps the ribbon out of the card's column. As a child of the card it pops in along
  // with it.
  parts.title = LabelOf(Ribbon(parts.body, "Title", std::move(title), tone).Floating().CenterAt(kTop));
  return parts;
}

}  // namespace potluck::kit
