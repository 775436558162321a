#include "multiplayer/lobby/loading_canvas.h"
#include "multiplayer/matchmaking/local_host_join_page.h"
#include "multiplayer/matchmaking/online_lobby_page.h"
#include "scenes/kit/pages.h"
#include "scenes/main_scene.h"
#include "scenes/multiplayer/matchmaking_pages.h"
#include "screens/loading/game_loading_screen.h"
#include "screens/loading/loading_game_ui.h"

namespace potluck::scenes {
namespace {

constexpr float kCardWidth = 900;

kit::PageOf<UI_PageBase> LoadingPage(Node parent, const char* name, PanelMotion motion = PanelMotion::Fade) {
  auto page = kit::Page(parent, name, motion);
  page.page.trackForBack = false;
  page.page.cannotClose = true;  // a loading page goes by itself, or by its own button
  return page;
}

Node NoConnection(Node parent) {
  Node marker = kit::Pill(parent, "NoConnection", kit::kSand).Hidden();
  kit::Icon(marker, "Icon", "globe", 60);
  kit::Body(marker, "Text", Term("Loading/No_Connection")).OneLine();
  return marker;
}

Node CenterCard(const kit::PageParts& page) {
  return kit::Card(page.body, "Card").Width(kCardWidth).Gap(32).Padding(56).CenterAt(kCenter);
}

// Its content tells a host from a guest and from a solo cook; each way that can hang has a way out.
UI_PageBase& BuildLobbyLoading(Node parent, LoadingCanvas& canvas) {
  const auto page = LoadingPage(parent, "LobbyLoading");
  kit::Backdrop(page, kit::Wall);
  Node card = CenterCard(page);

  Node solo = card.Column("Solo", 32);
  canvas.SoloContent = solo;
  kit::Bob(kit::Icon(solo, "Pot", "Tools/pot_active", 280));
  kit::Spinner(solo);

  Node host = card.Column("Host", 32).Hidden();
  canvas.HostContent = host;
  kit::Bob(kit::Icon(host, "Hat", "hat", 280));
  kit::Spinner(host);
  kit::Heading(host, "Text", Term("Loading/Opening"));
  kit::Button(host, "Leave", kit::Quiet, Term("Common/Leave")).OnClick(canvas, &LoadingCanvas::AbortHost);

  Node guest = card.Column("Guest", 32).Hidden();
  canvas.GuestContent = guest;
  kit::Heading(guest, "Text", Term("Loading/Joining"));
  kit::Button(guest, "Leave", kit::Quiet, Term("Common/Leave")).OnClick(canvas, &LoadingCanvas::AbortGuest);

  // A join or a host waits for the connection to come back, and says so.
  auto& signals = page.panel.Add<LoadingGameUI>();
  Node offline = NoConnection(card);
  offline->SetAsFirstSibling();
  signals.noConnection = offline;
  page.page.OpenPageEvent.Wire(signals, &LoadingGameUI::StartLoadingBar);

  return page.page;
}

// Its leave button is the back key's way out; should that not come out of the room within seven seconds, the game
// starts afresh.
UI_PageBase& BuildMatchLoading(Node parent, LoadingCanvas& canvas) {
  // It comes and goes at once: a fade would let the kitchen show through its card while the match begins.
  const auto page = LoadingPage(parent, "MatchLoading", PanelMotion::Instant);
  kit::Backdrop(page, kit::Wall);
  Node theme = page.panel.Picture("Theme", {}, Image::Fit::Cover);  // over the wall, once a level is chosen
  theme->SetSiblingIndex(1);
  canvas.themeLoadingBackground = theme;

  auto& content = page.panel.Add<LoadingGameUI>();
  auto& tips = page.panel.Add<GameLoadingScreen>();
  tips.tipsDB = LoadAsset<TipsDB>("Catalogues/TipsDB");
  UI_PageBase& pageBase = page.page;
  pageBase.OpenPageEvent.Wire(content, &LoadingGameUI::StartLoadingBar);
  pageBase.BackPageEvent.Wire(canvas, &LoadingCanvas::LeaveWhileMatchLoads);

  Node card = kit::Card(page.body, "Card").Width(kCardWidth).Gap(24).Padding(48).At(kBottom, {0, 3 * kit::kMargin});
  kit::Heading(card, "Title", Term("Loading/Match"));
  content.loadingBar = kit::Bar(card, "Progress", kit::kYellow).fill;
  Node tip = kit::Tile(card, "Tip").Gap(8).Padding(32, 20, 32, 20);
  tips.tipTitleText = kit::Caption(tip, "Title", Term("Tips/Title"));
  tips.tipText = kit::Body(tip, "Text");

  Node signals = card.Row("Signals", kit::kGap);
  Node poor = kit::Pill(signals, "PoorConnection", kit::kSand).Hidden();
  kit::Icon(poor, "Icon", "warning", 60);
  kit::Body(poor, "Text", Term("Loading/Poor_Connection")).OneLine();
  content.poorConnection = poor;
  content.noConnection = NoConnection(signals);

  Node leave = kit::Button(card, "Leave", kit::Quiet, Term("Common/Leave"));
  Node leaving = kit::Caption(card, "Leaving", Term("Loading/Leaving")).Hidden();
  leave.OnClick(canvas, &LoadingCanvas::LeaveMatchPage);
  canvas.matchLeave = leave;
  canvas.matchLeaving = leaving;
  pageBase.OpenPageEvent.Wire(leave, &Object::SetActive, true);
  pageBase.OpenPageEvent.Wire(leaving, &Object::SetActive, false);
  canvas.OnAbortTimeout.Wire(canvas, &LoadingCanvas::ReloadGame);
  return pageBase;
}

UI_PageBase& BuildReturning(Node parent) {
  const auto page = LoadingPage(parent, "ReturningLoading");
  kit::Backdrop(page, kit::Wall);
  Node card = CenterCard(page);
  kit::Bob(kit::Icon(card, "Pot", "Tools/pot_active", 280));
  kit::Heading(card, "Text", Term("Loading/Returning"));
  kit::Spinner(card);
  return page.page;
}

}  // namespace

void BuildLoadingPages(MainScene& scene) {
  Node root = scene.loading.Child("LoadingPages");
  auto& canvas = root.Add<LoadingCanvas>();
  canvas.gameLobbyLoadingScreen = BuildLobbyLoading(root, canvas);
  canvas.gameLoadingScreen = BuildMatchLoading(root, canvas);
  canvas.returningToLobbyLoadingScreen = BuildReturning(root);
  scene.WhenBuilt([&scene, &canvas] {
    canvas.onlineLobby = scene.Find<OnlineLobbyPage>();
    canvas.localLobby = scene.Find<LocalHostJoinPage>();
  });
}

}  // namespace potluck::scenes
