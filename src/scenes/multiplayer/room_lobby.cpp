#include "scenes/multiplayer/room_lobby.h"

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

TopPanel& BuildRoomBar(MainScene& scene) {
  auto parts = kit::Page(scene.lobby, "RoomBar", PanelMotion::SlideFromTop);
  auto& panel = parts.root.Add<TopPanel>();
  panel.thisPage = parts.page;
  panel.afkEnabled = true;
  auto& bar = parts.root.Add<SoloTopPanel>();
  bar.roomLobby = true;

  Node strip = kit::Pill(parts.body, "Bar").Height(kBarHeight).At(kTop, {0, -kit::kTopBarHeight}).Inset({16, 0});
  strip.Height(kBarHeight).At(kTop, {0, -kit::kTopBarHeight});
  kit::IconButton(strip, "Leave", "back").Size(kit::kTouchSize).OnClick(panel, &TopPanel::LeaveLobbyPage);
  Node names = strip.Column("Names", 0).Grow().Align(kLeft);
  bar.kitchenNameText = kit::Heading(names, "Kitchen").PlainText().OneLine().Height(66);
  BuildSeatPips(names, bar);

  Node code = kit::Tile(strip, "Code").Padding({20, 8}).Hidden();
  kit::Caption(code, "Title", LobbyTerm("Code")).OneLine();
  bar.restaurantText = kit::Heading(code, "Name").PlainText().OneLine();
  bar.roomIdHolder = code;

  Node bots = kit::IconButton(strip, "Bots", "robot", kit::Gold).Size(kit::kTouchSize).Hidden();
  bots.OnClick(bar, &SoloTopPanel::ToggleBotButton);
  bar.botButton = bots;
  bar.botYes = kit::Badge(bots, "On");
  bar.botNo = bots.Box("Off", kit::kInk.WithAlpha(0.5f), Image::kRound).Inset(0).Hidden();

  return panel;
}

// ---- The lobby ----

// Heights from the bottom of the safe area, as on the home page: a wall with the chefs, their counter, a floor.
constexpr float kCounterTop = 760;
constexpr float kBeyond = 400;  // surfaces run on under notches and system bars
constexpr float kFrontChef = 360, kBackChef = 300;
constexpr float kSeatSpacing = 340;

// A strip across the whole screen, from below its edge up to `top`.
Node Surface(Node parent, const char* name, Color color, float top) {
  Node surface = parent.Box(name, color).Outline(kit::kOutline, kit::kInk);
  return surface.Inset({-kBeyond, 0}).Height(top + kBeyond).At(kBottom, {0, -kBeyond});
}

// Seats 0 to 2 stand at the counter, the first in the middle; 3 to 5 behind them, in the gaps.
Vec2 SeatPlace(int seat) {
  constexpr float kX[] = {0, -1, 1, -0.5f, 0.5f, 0};
  constexpr float kY[] = {-30, -30, -30, 250, 250, 400};
  return {kX[seat] * kSeatSpacing, kCounterTop + kY[seat]};
}

// The figure is the lobby's; its card, the name on the counter, is the holder's.
void BuildSeat(Node seats, int seat, RoomLobbyPage& lobby, LocalRoomAvatarsHolder& holder) {
  const bool front = seat < 3;
  const float height = front ? kFrontChef : kBackChef;
  Node place = seats.Child(Format("Seat{}", seat)).Size(kSeatSpacing, height + 90).At(kBottom, SeatPlace(seat));
  Node chef = BuildAvatar(place, "Chef", height, AvatarImageController::Type::lobby).At(kBottom, {0, 60});
  auto& controller = chef.Get<AvatarImageController>();
  lobby.characters[seat] = {chef, &controller, {}};

  Node card = kit::Pill(place, "Card", front ? kit::kCream : kit::kSand).Height(76).HugWidth().At(kBottom).Hidden();
  auto& curtain = card.Add<CurtainAvatar>();
  curtain.imageController = controller;
  curtain.cosDB = DataBase::instance->cosmeticsDB;
  curtain.hostIcon = kit::Icon(card, "Host", "crown", 56).Hidden();
  curtain.nameTxt = kit::Body(card, "Name").PlainText().OneLine();
  holder.characters[seat] = curtain;
}

// An online room's empty places at the counter, until chefs come.
void BuildWaitingChefs(Node seats, LocalRoomAvatarsHolder& holder) {
  for (int chef = 0; chef < 3; ++chef) {
    const int seat = 2 - chef;
    Node place = seats.Child(Format("Waiting{}", chef)).Size(kSeatSpacing, kFrontChef).At(kBottom, SeatPlace(seat));
    BuildAvatar(place, "Chef", kFrontChef, AvatarImageController::Type::lobby).At(kBottom, {0, 60}).Alpha(0.35f);
    kit::Spinner(place, "Spinner", 90).CenterAt(kCenter, {0, 40});
    holder.waitingCharacters.push_back(place);
    place->SetActive(false);
  }
}

void BuildSeats(Node body, RoomLobbyPage& lobby) {
  Node seats = body.Child("Seats");
  auto& holder = seats.Add<LocalRoomAvatarsHolder>();
  lobby.characters.resize(kSeats);
  holder.characters.resize(kSeats);
  // The back row first, to stand behind the counter and the front row.
  for (int seat = kSeats - 1; seat >= 3; --seat) BuildSeat(seats, seat, lobby, holder);
  Surface(seats, "Counter", kit::kWood, kCounterTop);
  BuildWaitingChefs(seats, holder);
  for (int seat = 0; seat < 3; ++seat) BuildSeat(seats, seat, lobby, holder);
}

void BuildWaiting(Node body, RoomLobbyPage& lobby) {
  Node waiting = kit::Pill(body, "Waiting").Width(760).At(kBottom, {0, 570}).Hidden();
  kit::Spinner(waiting, "Spinner", 70);
  kit::Body(waiting, "Text", LobbyTerm("Waiting")).OneLine().Grow();
  lobby.isWaitingForChefObject = waiting;
}

Node BuildBuildingInfo(Node body, RoomLobbyPage& lobby) {
  Node info = kit::Card(body, "Building").Width(760).Padding({32, 16}).At(kBottom, {0, 330});
  lobby.themeInformationName = kit::Heading(info, "Name").OneLine();
  Node stars = info.Row("Stars", 12).Height(70);
  kit::Icon(stars, "Icon", "star", 64);
  lobby.themeInformationStarCount = kit::Body(stars, "Percent", "0%").OneLine();
  info->SetActive(false);
  return info;
}

void BuildButtons(Node body, RoomLobbyPage& lobby) {
  Node row = body.Row("Buttons", kit::kGap).Width(880).Height(kit::kButtonHeight).At(kBottom, {0, 150});
  Node enter = kit::Button(row, "Enter", kit::Primary, LobbyTerm("Choose_Level"));
  lobby.enterButton = enter;
  lobby.enterButtonNotification = kit::Badge(enter, "New").Hidden();
  lobby.unlockButton = kit::Button(row, "Unlock", kit::Gold, LobbyTerm("Unlock")).Hidden();
}

// A match hides the menus and their top bar; its end brings them back. The pages stay awake under it.
void HideMenusForMatches(MainScene& scene) {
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
}

// The level choice lies over the lobby: its buildings are the lobby's, its confirmation starts the idle countdown
// and its exit cancels the level or leaves.
void LinkLevelChoice(const MainScene& scene, RoomLobbyPage& lobby, TopPanel& bar, Object& info) {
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
  if (lobby.enterButton && lobby.levelSelect) {
    Node(*lobby.enterButton).OnClick(lobby.levelSelect.get(), &LevelSelectPage::SelectTheme);
  }

  UI_PageBase* chosen = scene.Find<UI_PageBase>("ChosenLevel");
  ConfirmLevel* confirm = scene.Find<ConfirmLevel>();
  if (!chosen || !confirm) return;
  chosen->OpenPageEvent.Wire(bar, &TopPanel::StartAFK);
  bar.confirmLevelPage = chosen->GetComponentInChildren<UIController>(Search::IncludeInactive);
  if (confirm->_exitButton) Node(*confirm->_exitButton).OnClick(lobby, &RoomLobbyPage::CancelConfirmLevel);
  if (confirm->_ready) Node(*confirm->_ready).OnClick(bar, &TopPanel::StopAFK);
  if (confirm->_play) Node(*confirm->_play).OnClick(bar, &TopPanel::StopAFK);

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
  kit::Awning(parts.body).Inset({-kBeyond, 0}).Height(130).At(kTop, {0, -kit::kTopBarHeight - kBarHeight});
  BuildSeats(parts.body, lobby);
  Surface(parts.body, "Floor", kit::kSand, kCounterTop - 70);
  BuildWaiting(parts.body, lobby);
  Object& info = BuildBuildingInfo(parts.body, lobby).object();
  BuildButtons(parts.body, lobby);
  TopPanel& bar = BuildRoomBar(scene);
  bar.GetComponent<SoloTopPanel>()->roomLobbyPage = lobby;
  HideMenusForMatches(scene);

  lobby.tokens = DataBase::instance->coins;
  lobby.experience = DataBase::instance->exp;
  lobby.gems = DataBase::instance->gems;
  GM& game = *scene.Find<GM>();
  game.roomLobby = lobby;
  game.onlineTopPanel = bar;

  scene.WhenBuilt([&scene, &lobby, &bar, &info] {
    lobby.loadingCanvas = scene.Find<LoadingCanvas>();
    bar.loadingCanvas = lobby.loadingCanvas;
    bar.pageTracker = scene.Find<UI_PageTracker>();
    if (LoadingCanvas* pages = lobby.loadingCanvas; pages && pages->returningToLobbyLoadingScreen) {
      pages->returningToLobbyLoadingScreen->ClosePageEvent.Wire(lobby, &RoomLobbyPage::ReturningToMenus_PageClosed);
    }
    LinkLevelChoice(scene, lobby, bar, info);
  });
}

}  // namespace potluck::scenes
