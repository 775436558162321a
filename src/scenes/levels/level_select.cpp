/*
 * Builds the level select: a sheet where a cuisine and level are browsed, a separate overlay page
 * with the chosen level and its play button, and the popups about unlocking. One LevelSelectPage
 * on the sheet steers both pages and receives their back events. The row of buildings and the row
 * of cuisine pages each have a snap scroller, joined by a link once both exist. References to
 * pages built elsewhere in the scene are filled in last, in the WhenBuilt callback, and those
 * links are skipped if the lobby or leave dialog is not found.
 */
#include "engine/ui/button.h"
#include "engine/ui/snap_scroller.h"
#include "foundation/data/theme_data.h"
#include "foundation/pages/ui_controller_check_involk.h"
#include "foundation/switches/game_object_events.h"
#include "multiplayer/lobby/lobby_avatars.h"
#include "multiplayer/lobby/room_lobby_page.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "scenes/economy/economy_pages.h"
#include "scenes/kitchen/kitchen_pieces.h"
#include "scenes/levels/level_parts.h"
#include "scenes/levels/levels_pages.h"
#include "scenes/main_scene.h"
#include "screens/levels/confirm_level.h"
#include "screens/levels/level_missions.h"
#include "screens/levels/level_select_page.h"
#include "screens/levels/level_slots.h"
#include "screens/levels/theme_unlock.h"
#include "screens/notices/leave_kitchen_confirmation_ui.h"

namespace potluck::scenes {
namespace {

constexpr float kBuildingRowHeight = 380;
constexpr float kConfirmPicture = 220;

// Ties a page to its controller through a check component. It is used twice, for the sheet and for
// the overlay, and LevelSelectPage keeps the two results in separate fields.
UIControllerCheckInvolk& Involker(Node root, UI_PageBase& page, UIController& controller) {
  auto& involk = root.Add<UIControllerCheckInvolk>();
  involk.ui_page = page;
  involk.ui_controller = controller;
  return involk;
}

// Pages() returns the content node, while the scroller sits on its parent. This therefore works
// only for a node that came from Pages().
SnapScroller& ScrollerOf(Node content) { return content.Parent().Get<SnapScroller>(); }

// Returns the event button, not the row, because the button still lacks its lobby, which
// BuildLevelSelect supplies once the scene is built. The ThemeHousesBuilder is left on the row, to
// be found there by search.
EventSelectButton& BuildBuildingRow(Node parent, LevelSelectPage& page) {
  Node row = parent.Row("Buildings", 8).Height(kBuildingRowHeight);
  auto& builder = row.Add<ThemeHousesBuilder>();
  Node previous = kit::IconButton(row, "Previous", "back");
  Node content = row.Pages("Houses");
  Node next = kit::IconButton(row, "Next", "next");
  Node event = kit::IconButton(row, "Event", "calendar", kit::Gold).Floating().CenterAt(kTopRight, {-60, -60}).Hidden();
  auto& toEvent = event.Add<EventSelectButton>();
  event.OnClick(toEvent, &EventSelectButton::Click);
  builder.buildingSpawnPoint = content;
  builder.BuildingSN = ScrollerOf(content);
  builder.prevButton = previous;
  builder.nextButton = next;
  builder.levelSelectPage = page;
  return toEvent;
}

// The mission of the cuisine on show: its bar with the collect look, or the countdown to the next.
LobbyCuisineMission& BuildCuisineMission(Node parent) {
  Node place = parent.Child("CuisineMission").Height(kit::kTouchSize);
  // The component and the tap sit on the enclosing place, so a tap reaches
  // ThisCuisineMissionPressed whether the bar or the countdown is showing. Both start hidden.
  auto& mission = place.Add<LobbyCuisineMission>();
  place.OnClick(mission, &LobbyCuisineMission::ThisCuisineMissionPressed);
  Node bar = kit::Pill(place, "Bar").Hidden();
  kit::Icon(bar, "Star", "star", 64);
  kit::Caption(bar, "Title", Term("Levels/Cuisine_Mission")).OneLine().Width(300).Grow(0);
  auto progress = kit::Bar(bar, "Progress", kit::kYellow, 40);
  progress.frame.Grow();
  Node count = kit::Body(bar, "Count", "0 / 0").OneLine().Width(150).Grow(0);
  Node collect = kit::Pill(bar, "Collect", kit::kGreen).Height(64).Width(200).Grow(0).Hidden();
  kit::Outlined(collect, "Label", Term("Levels/Collect"), kit::kSmallText).OneLine().Grow();
  kit::Pulse(collect);
  Node cooldown = kit::Pill(place, "Cooldown", kit::kSand).Hidden();
  kit::Icon(cooldown, "Clock", "clock", 60);
  kit::Caption(cooldown, "Title", Term("Levels/Next_Mission")).OneLine().Grow();
  mission.missionCooldownText = kit::Body(cooldown, "Time", "").OneLine().Width(260).Grow(0);
  // A single entry, unlike a level's mission with its bar per star colour. This one carries its
  // own cooldownObj and leaves the incomplete look unset, as there is no such caption here.
  mission.missionFills.push_back(
      {.rankFillObj = bar, .image = progress.fill, .text = count, .cooldownObj = cooldown, .collect = collect});
  return mission;
}

ThemeLevelSelectBuilder& BuildLevelPages(Node parent, UI_PageBase& page) {
  Node content = parent.Pages("Menus");
  // The builder goes on the scroller's node, and the pages it spawns go into the content below.
  // Keeping the two apart leaves the content's children to be pages alone.
  auto& builder = content.Parent().Add<ThemeLevelSelectBuilder>();
  builder.LevelSN = ScrollerOf(content);
  builder.levelSpawnPoint = content;
  builder.uiPage = page;
  // The page is registered as a template, so BuildCuisinePage describes one cuisine and the
  // builder can make as many as there are.
  builder.cuisinePage = DefineTemplate("Levels/CuisinePage", BuildCuisinePage);
  return builder;
}

// The pointer at the play button for a first match; taps go through it.
UI_PageBase& BuildTapPlayHint(Node card) {
  auto hint = kit::Page(card, "TapPlay", PanelMotion::Pop);
  // Floating keeps the hint out of the card's column, so it does not push the card's other rows
  // about.
  hint.root.Floating().IgnoresPointer();
  Node pointer = hint.body.Column("Pointer", 4).Size(760, 200).At(kBottom, {0, -210});
  kit::Bob(kit::Icon(pointer, "Arrow", "next", 110).Rotate(90));
  kit::Outlined(pointer, "Label", Term("Levels/Tap_Play"), kit::kHeadingText).OneLine();
  return hint.page;
}

void BuildConfirmLevel(MainScene& scene, Node parent, LevelSelectPage& page) {
  // Low enough that its ribbon stays under the name cards of the chefs behind it.
  Node card = kit::Card(parent, "Confirm").Width(960).At(kBottom, {0, 24}).Padding(40, 90, 40, 36).Hidden();
  auto& confirm = card.Add<ConfirmLevel>();
  kit::PopIn(card);
  confirm._levelTitleName = kit::LabelOf(kit::Ribbon(card, "Menu", "", kit::Secondary).Floating().CenterAt(kTop));
  confirm._exitButton = kit::IconButton(card, "Exit", "close").Floating().CenterAt(kTopRight, {-30, -20});

  Node about = card.Row("About", kit::kGap).Height(kConfirmPicture);
  confirm._levelIcon = about.Picture("Picture").Size(kConfirmPicture);
  Node names = about.Column("Names", 12).Grow().Align(kLeft);
  confirm._levelName = kit::Heading(names, "Name").OneLine().Align(kLeft);
  StarRow stars = BuildStarRow(names, "Stars", 46);
  // ConfirmLevel gets only the lit row, as in the level slots; showing its first n children shows
  // n stars over the dim ones.
  confirm._levelStarsParent = stars.lit;
  Node ribbon = kit::Pill(names, "New", kit::kRed).Width(200).Grow(0).Hidden();
  kit::Outlined(ribbon, "Label", Term("Levels/New"), kit::kSmallText).OneLine().Grow();
  confirm._newLevelRibbonText = ribbon;

  Node chefs = card.Row("Chefs", 12).Height(90);
  // Every chef icon is built visible and only the parent is handed over, so the count is shown by
  // switching children by position. Anything else added to this row would shift that count.
  for (int k = 0; k < LevelData::kPlayerCounts; ++k) kit::Icon(chefs, Format("Chef{}", k + 1), "player", 90);
  confirm._playerCountParent = chefs;
  BuildRoomBoosters(scene, card);

  // "Enough" and "NotEnough" are the outer choice. Within "Enough", one of play, ready and done is
  // meant to show, and play is the one left visible at the start.
  Node enough = card.Column("Enough", 16);
  Node play = kit::Button(enough, "Play", kit::Primary, Term("Common/Play"), kit::kTitleText).Height(170);
  Node ready = kit::Button(enough, "Ready", kit::Primary, Term("Game/Ready"), kit::kTitleText).Height(170).Hidden();
  Node done = kit::Pill(enough, "DoneReady", kit::kCream).Height(120).Hidden();
  kit::Icon(done, "Tick", "check", 80);
  kit::Heading(done, "Label", Term("Levels/Waiting_Ready")).OneLine().Grow();
  confirm._readyCount = kit::Heading(done, "Count", "").OneLine().Width(140);
  // Play and ready call the same ReadyMe; they differ in look and words, so the page itself has to
  // know which case it is in.
  play.OnClick(page, &LevelSelectPage::ReadyMe);
  ready.OnClick(page, &LevelSelectPage::ReadyMe);
  Node notEnough = card.Row("NotEnough", 16).Height(120).Hidden();
  kit::Spinner(notEnough, "Spinner", 90);
  kit::Body(notEnough, "Label", Term("Levels/Need_Chefs")).Grow();
  confirm._enoughPlayers = enough;
  confirm._notEnoughPlayers = notEnough;
  confirm._play = play;
  confirm._ready = ready;
  confirm._doneReady = done;
  UI_PageBase& hint = BuildTapPlayHint(card);
  confirm.tapPlayMetaPage = hint;
  // A second handler on the play button, beside ReadyMe: the tap that starts the match also takes
  // the hint away.
  play.OnClick(hint, &UI_PageBase::ClosePage);

  // Solo never counts heads, so a solo room begins with the look of enough chefs.
  PhotonNetworkManager::OnJoinedRoomEvent.Add(confirm, [enough, notEnough](GameMode mode) {
    if (mode != GameMode::Solo) return;
    enough->SetActive(true);
    notEnough->SetActive(false);
  });
  page._confirmLevel = confirm;
}

// A popup that opens by itself on its event, and closes on its button.
template <class T>
kit::PageOf<UI_PageBase> Popup(Node parent, std::string name, Wording title, kit::Tone tone = kit::Danger) {
  auto dialog = kit::Dialog(parent, std::move(name), std::move(title), tone);
  // T is the component that reacts to the event. It shares the root with the page, and the dialog
  // is returned so that the caller can add its body and button.
  dialog.root.Add<T>();
  return dialog;
}

void OkButton(const kit::PageOf<UI_PageBase>& dialog) {
  kit::Button(dialog.body, "OK", kit::Primary, Term("Common/OK")).OnClick(dialog.page, &UI_PageBase::ClosePage);
}

void BuildSimplePopup(auto dialog, const char* hint) {
  kit::Body(dialog.body, "Hint", Term(hint));
  OkButton(dialog);
}

// One star of the row in the theme popup. The lit icon lies over the dim one and starts hidden;
// the size of 110 matches the height of the "Menus" row that the copies go into.
void BuildThemeStar(Object& root) {
  Node star(root);
  star.Size(110);
  auto& mark = star.Add<ThemeStar>();
  kit::Icon(star, "Dim", "star_empty", 110);
  mark.activeStar = kit::Icon(star, "Lit", "star", 110).Hidden();
}

void BuildUnlockPopups(Node parent) {
  BuildSimplePopup(Popup<HostWillSelectLevel>(parent, "HostWillSelect", Term("Levels/Host_Chooses"), kit::Secondary),
                   "Levels/Host_Chooses_Hint");
  BuildSimplePopup(Popup<LevelUnlockRequirments>(parent, "LevelNeeds", Term("Levels/Not_Yet")),
                   "Levels/Level_Needs_Hint");
  BuildSimplePopup(Popup<ThemeUnlockRequirments>(parent, "MenuNeeds", Term("Levels/Not_Yet")),
                   "Levels/Menu_Needs_Hint");

  auto course = kit::Dialog(parent, "KitchenOpen", Term("Levels/Kitchen_Open"), kit::Primary);
  auto& unlockedCourse = course.root.Add<UnlockedCourse>();
  unlockedCourse.levelImage = kit::Bob(course.body.Picture("Picture").Height(320));
  unlockedCourse.titleText = kit::Heading(course.body, "Name").OneLine();
  OkButton(course);

  // The title starts empty because it is filled at run time: the title node goes to UnlockedTheme
  // as unlockTitle. The other popups here have fixed titles and set the changing name in the body.
  auto theme = kit::Dialog(parent, "ThemeOpen", "", kit::Gold);
  kit::Backdrop(theme, kit::Rays);
  auto& unlockedTheme = theme.root.Add<UnlockedTheme>();
  unlockedTheme.unlockTitle = theme.title;
  unlockedTheme.unlockImage = kit::Bob(theme.body.Picture("Picture").Height(340));
  unlockedTheme.unlockText = kit::Heading(theme.body, "Name").OneLine();
  unlockedTheme.unlockDescription = kit::Body(theme.body, "About");
  unlockedTheme.themStarParent = theme.body.Row("Menus", 16).Height(110);
  // The row above starts with no stars. UnlockedTheme gets this template along with the row, so
  // the number of stars is not fixed here.
  unlockedTheme.starTemplate = DefineTemplate("Levels/ThemeStar", BuildThemeStar);
  OkButton(theme);

  auto menu = kit::Dialog(parent, "MenuOpen", Term("Levels/Menu_Open"), kit::Primary);
  auto& unlockedMenu = menu.root.Add<UnlockedMenu>();
  unlockedMenu.unlockImage = kit::Bob(menu.body.Picture("Picture").Height(320));
  unlockedMenu.unlockTitle = kit::Heading(menu.body, "Name").OneLine();
  Node places = menu.body.Row("Kitchens", 20).Height(120);
  // One hat for each level slot of a menu, all hidden, in slot order: index 0 is "Kitchen1".
  for (int i = 0; i < ThemeData::kLevelSlots; ++i)
    unlockedMenu.menuSlots.push_back(kit::Icon(places, Format("Kitchen{}", i + 1), "hat", 120).Hidden());
  // The menu popup holds on to the theme popup, which is why the theme dialog has to be built
  // before this one.
  unlockedMenu.unlockedTheme = unlockedTheme;
  OkButton(menu);

  auto found = kit::Dialog(parent, "MenuFound", Term("Levels/New_Menu"), kit::Special);
  auto& discovered = found.root.Add<ThemeDiscovered>();
  discovered.discoveredThemeImage = kit::Bob(found.body.Picture("Picture").Height(320));
  discovered.discoveredMenuHeader = kit::Heading(found.body, "Name").OneLine();
  discovered.discoveredThemeDescription = kit::Body(found.body, "About");
  OkButton(found);
}

}  // namespace

void BuildLevelSelect(MainScene& scene) {
  auto sheet = kit::Sheet(scene.lobby, "LevelSelect", Term("Levels/Title"));
  // It opens before the room's lobby and closes with it, so it stays off the back stack. Its arrow and each cuisine
  // page's exit close it, back to the room.
  sheet.page.trackForBack = false;
  auto& page = sheet.root.Add<LevelSelectPage>();
  sheet.page.BackPageEvent.Wire(page, &LevelSelectPage::Back);
  // This check watches the sheet itself; the overlay gets its own further down, because the two
  // pages open and close separately.
  page._controllerCheckInvolk = Involker(sheet.root, sheet.page, sheet.controller);
  // The sheet's own arrow is replaced by one that calls LevelSelectPage::Close. The header is read
  // from the arrow's parent before the arrow is destroyed, as it could not be reached through it
  // afterwards. A sheet without an arrow simply gets none.
  if (Object* arrow = sheet.panel->Find("Safe/Header/Back")) {
    Node header = *arrow->parent();
    arrow->Destroy();
    kit::IconButton(header, "Back", "back").At(kLeft, {kit::kMargin, 0}).OnClick(page, &LevelSelectPage::Close);
  }

  // Hidden from the start, so the searches below have to take inactive objects into account.
  Node select = sheet.body.Column("SelectTheme", kit::kGap).Grow().Hidden();
  // The negative insets stretch the floor past the body's margins, by kMargin at the sides and by
  // kGap at the bottom, so no strip of the sheet shows around it.
  select.Box("Floor", kit::kSand).Floating().Inset(-kit::kMargin, 0, -kit::kMargin, -kit::kGap);
  page._selectTheme = select;
  // Once the host has chosen, the content stays open without its buildings: the sheet's wall, floor and header go
  // with them, so the room's chefs show behind the chosen level.
  auto& chrome = select.Add<GameObjectEvents>();
  // Each part gets a matching pair of handlers, so it follows the visibility of "SelectTheme" in
  // both directions. A name the sheet lacks gives null and is skipped.
  for (Object* part : {sheet.panel->Find("Wall"), sheet.panel->Find("Safe/Floor"), sheet.panel->Find("Safe/Header")}) {
    if (!part) continue;
    chrome.onEnable.Wire(*part, &Object::SetActive, true);
    chrome.onDisable.Wire(*part, &Object::SetActive, false);
  }
  EventSelectButton& toEvent = BuildBuildingRow(select, page);
  LobbyCuisineMission& cuisineMission = BuildCuisineMission(select);
  ThemeLevelSelectBuilder& levels = BuildLevelPages(select, sheet.page);
  // IncludeInactive is needed because "SelectTheme" is hidden at this point; without it the search
  // could return null, which is dereferenced here. It also relies on BuildBuildingRow having run.
  auto& buildings = *select->GetComponentInChildren<ThemeHousesBuilder>(Search::IncludeInactive);
  auto& link = select.Add<ScrollingLinkController>();  // the two rows turn together
  // Both scrollers must exist before the link is filled, hence its place after the two rows.
  link.BuildingSN = buildings.BuildingSN;
  link.LevelSN = levels.LevelSN;

  // A page of its own under the lobby, not a part of the sheet, so the chosen level can show while
  // the sheet is closed. Back still goes to the same LevelSelectPage.
  auto chosen = kit::Page(scene.lobby, "ChosenLevel", PanelMotion::Fade);
  chosen.page.BackPageEvent.Wire(page, &LevelSelectPage::Back);
  page._overlayControllerCheckInvolk = Involker(chosen.root, chosen.page, chosen.controller);
  BuildConfirmLevel(scene, chosen.body, page);

  BuildUnlockPopups(scene.popups);
  BuildMissionTips(scene.popups);  // a level's mission, tapped before it is complete, explains itself
  // The callback waits because the leave dialog and the room lobby may not have been built yet.
  // The captures refer to the components themselves, not to locals of this function, so they hold
  // after it returns.
  scene.WhenBuilt([&scene, &page, &toEvent, &cuisineMission] {
    page._leaveKitchenPage = scene.Find<UI_PageBase>("LeaveKitchen");
    if (auto* lobby = scene.Find<RoomLobbyPage>()) {
      // The event button and the cuisine mission get the same lobby, and the lobby in turn lists
      // the button's object, so the link runs both ways.
      toEvent.roomLobby = cuisineMission.lobby = lobby;
      lobby->eventSelectButtons.push_back(toEvent.object());
    }
    // The exit event belongs to the LevelSlotHolder class and not to one holder, so this single
    // hookup serves every cuisine page, including those spawned later.
    if (auto* leave = scene.Find<LeaveKitchenConfirmationUI>())
      LevelSlotHolder::OnOnlineModeExitAttempt.Add(leave, &LeaveKitchenConfirmationUI::ShowConfirmation);
  });
}

}  // namespace potluck::scenes
