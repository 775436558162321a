#include "scenes/multiplayer/room_lobby.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/snap_scroller.h"
#include "foundation/data/data_base.h"
#include "foundation/pages/ui_page_tracker.h"
#include "match/gm.h"
#include "multiplayer/lobby/loading_canvas.h"
#include "multiplayer/lobby/lobby_avatars.h"
#include "multiplayer/lobby/room_lobby_page.h"
#include "multiplayer/lobby/top_panel.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "scenes/economy/avatar.h"
#include "scenes/kit/pages.h"
#include "scenes/kitchen/looks.h"
#include "scenes/main_scene.h"
#include "screens/levels/confirm_level.h"
#include "screens/levels/level_select_page.h"

namespace potluck::scenes {
namespace {

constexpr int kSeats = 6;
constexpr float kBarHeight = 150;  // below the balances
constexpr float kPipSize = 44;
constexpr float kCountDown = 0;  // the match scene loads as soon as everybody is there

Term LobbyTerm(std::string_view name) { return Term(Format("Lobby/{}", name)); }

// ---- The room's bar ----

void BuildSeatPips(Node parent, SoloTopPanel& bar) {
  Node pips = parent.Row("Seats", 10).HugWidth().Height(kPipSize);
  for (int seat = 0; seat < kSeats; ++seat) {
    Node pip = pips.Box(Format("Seat{}", seat), kit::kStone, Image::kRound).Outline(4, kit::kInk).Size(kPipSize);
    Node taken = pip.Box("Taken", kit::kGreen, Image::kRound).Inset(6).Hidden();
    bar.playerPanels.push_back({pip, taken});
  }
}

TopPanel& BuildRoomBar(MainScene& scene, UI_PageBase& lobby) {
  auto parts = kit::Page(scene.lobby, "RoomBar", PanelMotion::SlideFromTop);
  auto& panel = parts.root.Add<TopPanel>();
  panel.thisPage = parts.page;
  parts.page.ownerPage = lobby;
  parts.page.BackPageEvent.Wire(panel, &TopPanel::LeaveLobbyPage);  // the room's own way out, as its arrow
  panel.afkEnabled = true;
  auto& bar = parts.root.Add<SoloTopPanel>();
  bar.roomLobby = true;

  Node strip = kit::Pill(parts.body, "Bar").Height(kBarHeight).At(kTop, {0, -kit::kTopBarHeight}).Inset({16, 0});
  strip.Height(kBarHeight).At(kTop, {0, -kit::kTopBarHeight});
  kit::IconButton(strip, "Leave", "back").Size(kit::kTouchSize).OnClick(panel, &TopPanel::LeaveLobbyPage);
  // The name and the seats under it are one target, which opens the name page.
  Node names = strip.Column("Names", 0).Grow().Align(kLeft).OnClick(bar, &SoloTopPanel::OpenRestaurantNameSetting);
  bar.kitchenNameText = kit::Heading(names, "Kitchen").PlainText().OneLine().Height(66);
  BuildSeatPips(names, bar);

  Node code = kit::Tile(strip, "Code").Padding({20, 8}).Hidden();
  kit::Caption(code, "Title", LobbyTerm("Code")).OneLine();
  bar.restaurantText = kit::Heading(code, "Name").PlainText().OneLine();
  code.Add<LobbyRestaurantNameUI>().restaurantName = bar.restaurantText;
  bar.roomIdHolder = code;

  kit::IconButton(strip, "Look", "shirt").Size(kit::kTouchSize).OnClick(bar, &SoloTopPanel::OpenSetCosmetic);
  Node bots = kit::IconButton(strip, "Bots", "robot", kit::Gold).Size(kit::kTouchSize).Hidden();
  bots.OnClick(bar, &SoloTopPanel::ToggleBotButton);
  bar.botButton = bots;
  bar.botYes = kit::Badge(bots, "On");
  bar.botNo = bots.Box("Off", kit::kInk.WithAlpha(0.5f), Image::kRound).Inset(0).Hidden();

  return panel;
}

// ---- The lobby ----

// Heights from the bottom of the safe area, as on the home page: a wall with the chefs, their counter, a floor. The
// chosen level's card comes up over the floor.
constexpr float kCounterTop = 980;
constexpr float kBeyond = 400;  // surfaces run on under notches and system bars
constexpr float kChefHeight = 300;
constexpr float kSeatWidth = 178;  // six fit across; the figures may touch
constexpr float kCardHeight = 76;
constexpr float kAwningHeight = 130;
// The wall between the awning and the counter on a 9:16 screen; a taller one has more, and its chefs grow into it.
constexpr float kDesignWall = Screen::kDesignSize.y - kit::kTopBarHeight - kBarHeight - kAwningHeight - kCounterTop;
constexpr float kMostGrowth = 1.8f;  // as large as the home page's chef

// A strip across the whole screen, from below its edge up to `top`.
Node Surface(Node parent, const char* name, Color color, float top) {
  Node surface = parent.Box(name, color).Outline(kit::kOutline, kit::kInk);
  return surface.Inset({-kBeyond, 0}).Height(top + kBeyond).At(kBottom, {0, -kBeyond});
}

Node SeatPlace(Node row, std::string name) {
  return row.Child(std::move(name)).Size(kSeatWidth, kChefHeight + kCardHeight);
}

// The figure is the lobby's and the name card under it the holder's. A seat without a player takes no room, so those
// present stand together in the middle.
void BuildSeat(Node row, int seat, RoomLobbyPage& lobby, LocalRoomAvatarsHolder& holder) {
  Node place = SeatPlace(row, Format("Seat{}", seat));
  Node chef = BuildAvatar(place, "Chef", kChefHeight, AvatarImageController::Type::lobby).At(kBottom, {0, 50});
  auto& controller = chef.Get<AvatarImageController>();
  lobby.characters[seat] = {place, &controller, {}};

  // No wider than its seat, so that the names of neighbours never cover each other.
  Node card = kit::Pill(place, "Card").Size(kSeatWidth - 6, kCardHeight).At(kBottom).Padding({12, 6}).Hidden();
  auto& curtain = card.Add<CurtainAvatar>();
  curtain.imageController = controller;
  curtain.cosDB = DataBase::instance->cosmeticsDB;
  // The crown sits on the card's edge, and a long name takes two lines, so that all of the card's width is the name's.
  curtain.hostIcon = kit::Icon(card, "Host", "crown", 48).Floating().CenterAt(kTop, {0, 6}).Hidden();
  curtain.nameTxt = kit::Body(card, "Name").PlainText().Grow();
  holder.characters[seat] = curtain;
}

// An online room's empty places at the counter, until chefs come.
void BuildWaitingChef(Node row, int chef, LocalRoomAvatarsHolder& holder) {
  Node place = SeatPlace(row, Format("Waiting{}", chef));
  BuildAvatar(place, "Chef", kChefHeight, AvatarImageController::Type::lobby).At(kBottom, {0, 50}).Alpha(0.35f);
  kit::Spinner(place, "Spinner", 80).CenterAt(kCenter, {0, 20});
  holder.waitingCharacters.push_back(place);
  place->SetActive(false);
}

void BuildSeats(Node body, RoomLobbyPage& lobby) {
  Node row = body.Row("Seats").HugWidth().Height(kChefHeight + kCardHeight).At(kBottom, {0, kCounterTop - 40});
  // As far as the screen's width lets those present stand side by side.
  row.Add<EachFrame>().refresh = [row, body] {
    const float wall = body->size().y - (Screen::kDesignSize.y - kDesignWall);
    const float across = row->size().x > 0 ? body->size().x / row->size().x : 1;
    const float scale = std::clamp(std::min(wall / kDesignWall, across), 1.f, kMostGrowth);
    row->transform.localScale = {scale, scale};
  };
  auto& holder = row.Add<LocalRoomAvatarsHolder>();
  lobby.characters.resize(kSeats);
  holder.characters.resize(kSeats);
  // Online rooms seat three; their waiting chefs stand after those who came.
  for (int seat = 0; seat < 3; ++seat) BuildSeat(row, seat, lobby, holder);
  for (int chef = 0; chef < 3; ++chef) BuildWaitingChef(row, chef, holder);
  for (int seat = 3; seat < kSeats; ++seat) BuildSeat(row, seat, lobby, holder);
}

void BuildWaiting(Node body, RoomLobbyPage& lobby) {
  Node waiting = kit::Pill(body, "Waiting").Width(760).At(kBottom, {0, 740}).Hidden();
  kit::Spinner(waiting, "Spinner", 70);
  kit::Body(waiting, "Text", LobbyTerm("Waiting")).OneLine().Grow();
  lobby.isWaitingForChefObject = waiting;
}

Node BuildBuildingInfo(Node body, RoomLobbyPage& lobby) {
  Node info = kit::Card(body, "Building").Width(760).Padding({32, 16}).At(kBottom, {0, 430});
  lobby.themeInformationName = kit::Heading(info, "Name").OneLine();
  Node stars = info.Row("Stars", 12).Height(70);
  kit::Icon(stars, "Icon", "star", 64);
  lobby.themeInformationStarCount = kit::Body(stars, "Percent", "0%").OneLine();
  info->SetActive(false);
  return info;
}

// The host's way to the level choice, the event's shortcut to it, and what a guest reads in their place.
struct ChoiceParts {
  Node enter, unlock, event, hostChooses;
};

ChoiceParts BuildButtons(Node body, RoomLobbyPage& lobby) {
  Node row = body.Row("Buttons", kit::kGap).Width(880).Height(kit::kButtonHeight).At(kBottom, {0, 180});
  Node enter = kit::Button(row, "Enter", kit::Primary, LobbyTerm("Choose_Level"));
  lobby.enterButton = enter;
  lobby.enterButtonNotification = kit::Badge(enter, "New").Hidden();
  Node unlock = kit::Button(row, "Unlock", kit::Gold, LobbyTerm("Unlock")).Hidden();
  lobby.unlockButton = unlock;
  Node event = kit::Button(row, "Event", kit::Special, LobbyTerm("Event")).Hidden();
  lobby.eventSelectButtons = {event};
  event.Add<EventSelectButton>().roomLobby = lobby;
  Node hostChooses = kit::Pill(body, "HostChooses").Width(880).At(kBottom, {0, 206}).Hidden();
  kit::Body(hostChooses, "Text", LobbyTerm("Host_Chooses")).OneLine().Grow();
  return {enter, unlock, event, hostChooses};
}

// The level that an online room's host chose, for those who wait for enough chefs.
void BuildOnlineChoice(Node body, RoomLobbyPage& lobby) {
  Node card = kit::Card(body, "HostChose").Width(760).Padding({32, 16}).At(kBottom, {0, 430}).Hidden();
  auto& waiting = card.Add<SelectedLevelWaitingUI>();
  kit::Caption(card, "Title", LobbyTerm("Host_Chose")).OneLine();
  Node row = card.Row("Level", kit::kGap).Height(120);
  waiting.levelIcon = row.Picture("Picture").Size(120);
  waiting.levelNameText = kit::Heading(row, "Name").OneLine().Grow();
  lobby.onlineSelectedLevel = waiting;
  lobby.OnlineHostSelectedLevel.Wire(card, &Object::SetActive, true);
  lobby.OnlineEnoughPlayersEventHost.Wire(card, &Object::SetActive, false);
  lobby.OnlineEnoughPlayersEventGuest.Wire(card, &Object::SetActive, false);
}

void ShowForHost(Hook& hook, const ChoiceParts& choice, bool host) {
  hook.Wire(choice.enter, &Object::SetActive, host);
  hook.Wire(choice.hostChooses, &Object::SetActive, !host);
}

// A popup with a text and an OK, opened by the hooks given.
UI_PageBase& Notice(Node popups, const char* name, kit::Tone tone) {
  auto dialog = kit::Dialog(popups, name, LobbyTerm(name), tone);
  kit::Body(dialog.body, "Text", LobbyTerm(Format("{}_Text", name)));
  kit::Button(dialog.body, "OK", kit::Primary, Term("Common/OK")).OnClick(dialog.page, &UI_PageBase::ClosePage);
  return dialog.page;
}

void BuildHostChanges(MainScene& scene, RoomLobbyPage& lobby, TopPanel& bar, LobbySceneEvents& events,
                      const ChoiceParts& choice) {
  ShowForHost(lobby.JoinAsHostEvent, choice, true);
  ShowForHost(lobby.JoinAsOnlineHostEvent, choice, true);
  ShowForHost(lobby.YouAreNewHostEvent, choice, true);
  ShowForHost(lobby.KitchenIsClosed, choice, true);  // for the way back: the match goes on undisturbed
  ShowForHost(lobby.JoinAsGuestEvent, choice, false);
  ShowForHost(lobby.JoinAsOnlineGuestEvent, choice, false);
  ShowForHost(events.JoinedRoom[GameMode::Solo], choice, true);

  lobby.YouAreNewHostEvent.Wire(Notice(scene.popups, "New_Host", kit::Secondary), &UI_PageBase::OpenPage);
  // Over the menus, which a match hides: the match runs on undisturbed, and the player finds the news back in the room.
  // A player who leaves the room with the match has nothing left to run.
  UI_PageBase& tookOver = Notice(scene.menus, "Kitchen_Closed", kit::Secondary);
  tookOver.ownerPage = lobby.GetComponent<UI_PageBase>();  // not the chosen level's, which the match's end closes
  lobby.KitchenIsClosed.Wire(tookOver, &UI_PageBase::OpenPage);
  for (const GameMode mode : {GameMode::Party, GameMode::Online}) {
    events.LeftRoom[mode].Wire(tookOver, &UI_PageBase::ClosePage);
  }
  // Idle in the lobby or in a match: either way the player finds out why they are out. A lobby left because the link
  // went is told by the notice of a lost connection instead, which has the way back.
  UI_PageBase& takenOut = Notice(scene.notices, "Taken_Out", kit::Danger);
  bar.AFKDisconnected.Wire([&takenOut] {
    if (rooms::Client::Get().isConnected()) takenOut.OpenPage();
  });
  events.OnForceQuit.Wire(takenOut, &UI_PageBase::OpenPage);
  PhotonNetworkManager::OnInterruptedRoomGone.Add(
      &takenOut, &UI_PageBase::OpenPage);  // such as when the server restarted under it
}

// A match hides the menus and their top bar; its end brings them back. The pages stay awake under it.
LobbySceneEvents& HideMenusForMatches(MainScene& scene) {
  auto& events = scene.managers.Child("LobbySceneEvents").Add<LobbySceneEvents>();
  auto& menus = scene.menus.Ensure<CanvasGroup>();
  events.StartLoadingGameScene.Wire([&menus] {
    menus.alpha = 0;
    menus.blocksRaycasts = false;
  });
  events.StartUnloadingGameScene.Wire([&menus] {
    menus.alpha = 1;
    menus.blocksRaycasts = true;
  });
  return events;
}

// The match covers the menus: what the player opened over the room's pages goes, such as the wardrobe or the leave
// question, and the room's own pages wait under the match for the way back.
void CloseWhatCoversTheRoomForMatches(const MainScene& scene, const TopPanel& bar, LobbySceneEvents& events) {
  std::vector<Ref<UI_PageBase>> standing = {bar.thisPage, bar.levelSelectPage, scene.Find<UI_PageBase>("ChosenLevel")};
  events.StartLoadingGameScene.Wire([standing = std::move(standing)] {
    UI_PageTracker* tracker = UI_PageTracker::instance;
    for (UI_PageBase* page : standing) {
      if (tracker && page) tracker->CloseOver(*page);
    }
  });
}

// The level choice lies over the lobby: its buildings are the lobby's, its confirmation starts the idle countdown
// and its exit cancels the level or leaves.
void LinkLevelChoice(const MainScene& scene, RoomLobbyPage& lobby, TopPanel& bar, Object& info,
                     const ChoiceParts& choice) {
  lobby.levelSelect = scene.Find<LevelSelectPage>();
  lobby.selectBuilder = scene.Find<ThemeLevelSelectBuilder>();
  lobby.themeDiscovered = scene.Find<ThemeDiscovered>();
  if (lobby.levelSelect) bar.levelSelectPage = lobby.levelSelect->GetComponent<UI_PageBase>();
  if (const ThemeHousesBuilder* buildings = scene.Find<ThemeHousesBuilder>()) {
    lobby.buildingScrollSnap = buildings->BuildingSN;
    if (lobby.buildingScrollSnap) {
      lobby.buildingScrollSnap->onPageChanged.Wire(lobby, &RoomLobbyPage::BuildingSN_OnPageChanged);
      // The building's name and progress, once there is a building on show.
      lobby.buildingScrollSnap->onPageChanged.Wire([info = Ref<Object>(info)](int) {
        if (info) info->SetActive(true);
      });
    }
  }
  if (lobby.levelSelect) {
    // A locked building is unlocked from its place among the others.
    for (Node button : {choice.enter, choice.unlock})
      button.OnClick(lobby.levelSelect.get(), &LevelSelectPage::SelectTheme);
    choice.event.OnClick(choice.event.Get<EventSelectButton>(), &EventSelectButton::Click)
        .OnClick(lobby.levelSelect.get(), &LevelSelectPage::SelectTheme);
    // A guest may look round the kitchens while the host chooses.
    choice.hostChooses.OnClick(lobby.levelSelect.get(), &LevelSelectPage::SelectThemeGuest);
  }
  const ThemeLevelSelectBuilder* levels = lobby.selectBuilder;
  if (lobby.buildingScrollSnap && levels && levels->LevelSN) {
    auto& link = lobby.object().AddComponent<ScrollingLinkController>();
    link.BuildingSN = lobby.buildingScrollSnap;
    link.LevelSN = levels->LevelSN;
  }

  UI_PageBase* chosen = scene.Find<UI_PageBase>("ChosenLevel");
  // The host's choice opens before the room's page does, and the guest's at the host's word, over whatever is open.
  for (UI_PageBase* page : {bar.levelSelectPage.get(), chosen}) {
    if (page) page->ownerPage = lobby.GetComponent<UI_PageBase>();
  }
  ConfirmLevel* confirm = scene.Find<ConfirmLevel>();
  if (!chosen || !confirm) return;
  chosen->OpenPageEvent.Wire(bar, &TopPanel::StartAFK);
  chosen->ClosePageEvent.Wire(bar, &TopPanel::StopAFK);  // the count is the confirmation's, and ends with it
  bar.confirmLevelPage = chosen->GetComponentInChildren<UIController>(Search::IncludeInactive);
  if (confirm->_exitButton) Node(*confirm->_exitButton).OnClick(lobby, &RoomLobbyPage::CancelConfirmLevel);
  if (confirm->_ready) Node(*confirm->_ready).OnClick(bar, &TopPanel::StopAFK);
  if (confirm->_play) Node(*confirm->_play).OnClick(bar, &TopPanel::StopAFK);
  bar.readyBar = confirm->_doneReady;  // a fresh countdown is for one who has not readied yet

  // The idle warning, at the foot of the confirmation.
  Node afk = kit::Pill(Node(confirm->object()), "Idle", kit::kYellow).Height(100).Hidden();
  bar.afkText = kit::Body(afk, "Text", LobbyTerm("Idle")).Grow();
  bar.afkBar = confirm->afkBar = afk;
}

}  // namespace

void BuildRoomLobby(MainScene& scene) {
  auto parts = kit::Page(scene.lobby, "RoomLobby", PanelMotion::Fade);
  parts.page.trackForBack = true;
  // In solo play the page opens through its solo hook, which its first-time check also hangs on.
  parts.page.OpenPageEventSolo.Wire(parts.controller, &UIController::Show);
  auto& lobby = parts.root.Add<RoomLobbyPage>();
  lobby.countDownAfterAllPlayerReady = kCountDown;
  kit::Backdrop(parts, kit::Wall);
  kit::Awning(parts.body).Inset({-kBeyond, 0}).Height(kAwningHeight).At(kTop, {0, -kit::kTopBarHeight - kBarHeight});
  Surface(parts.body, "Counter", kit::kWood, kCounterTop);
  Surface(parts.body, "Floor", kit::kSand, kCounterTop - 70);
  BuildSeats(parts.body, lobby);
  BuildWaiting(parts.body, lobby);
  Object& info = BuildBuildingInfo(parts.body, lobby).object();
  const ChoiceParts choice = BuildButtons(parts.body, lobby);
  BuildOnlineChoice(parts.body, lobby);
  TopPanel& bar = BuildRoomBar(scene, parts.page);
  bar.GetComponent<SoloTopPanel>()->roomLobbyPage = lobby;
  LobbySceneEvents& events = HideMenusForMatches(scene);
  BuildHostChanges(scene, lobby, bar, events, choice);

  lobby.tokens = DataBase::instance->coins;
  lobby.experience = DataBase::instance->exp;
  lobby.gems = DataBase::instance->gems;
  GM& game = *scene.Find<GM>();
  game.roomLobby = lobby;
  game.onlineTopPanel = bar;

  scene.WhenBuilt([&scene, &lobby, &bar, &info, &events, choice] {
    lobby.loadingCanvas = scene.Find<LoadingCanvas>();
    bar.loadingCanvas = lobby.loadingCanvas;
    bar.pageTracker = scene.Find<UI_PageTracker>();
    bar.onlineModePage = scene.Find<UI_PageBase>("Online");
    if (LoadingCanvas* pages = lobby.loadingCanvas; pages && pages->returningToLobbyLoadingScreen) {
      pages->returningToLobbyLoadingScreen->ClosePageEvent.Wire(lobby, &RoomLobbyPage::ReturningToMenus_PageClosed);
    }
    LinkLevelChoice(scene, lobby, bar, info, choice);
    CloseWhatCoversTheRoomForMatches(scene, bar, events);
    auto& names = *bar.GetComponent<SoloTopPanel>();
    names.setRestaurantNamePage = scene.Find<UI_PageBase>("NamePage");
    names.setCosmeticPage = scene.Find<UI_PageBase>("Wardrobe");
  });
}

}  // namespace potluck::scenes
