#include "multiplayer/lobby/loading_canvas.h"

#include "multiplayer/lobby/top_panel.h"

#include "engine/core/scenes.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/image.h"
#include "foundation/data/level_data.h"
#include "foundation/data/theme_data.h"
#include "foundation/pages/ui_page_base.h"
#include "match/controllers/game_controller_base.h"
#include "match/gm.h"
#include "match/in_game_pause.h"
#include "match/level_events.h"
#include "match/match_keys.h"
#include "match/scene_numbers.h"
#include "multiplayer/lobby/room_lobby_page.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/matchmaking/local_host_join_page.h"
#include "multiplayer/matchmaking/online_lobby_page.h"
#include "multiplayer/rejoin/migration_controller.h"
#include "multiplayer/scene_view.h"
#include "services/login/authentication.h"

namespace potluck {
namespace {

using Manager = PhotonNetworkManager;
using Base = MultiplayerJoinRoomBase;

constexpr float kCloseDelay = 2;       // seconds that a page stays after what it waited for
constexpr float kRejoinDelay = 0.4f;   // seconds
constexpr float kAbortTimeout = 7;     // seconds for the abort call to come
constexpr float kSceneLoadBound = 30;  // seconds from the match page's opening to its scene's being up
constexpr float kPageOutlives = 60;    // seconds past the scene's load, counted by the phone the page waits on
// Seconds past the warm-up that the page may stand on a phone in the room whose own scene is up: by the room's clock on
// a phone untold of it (the master's call comes with the warm-up's time, and one still untold waits for nobody); by the
// phone's own game time once it has been told, as the page goes 2 s of that time into the warm-up.
constexpr double kWarmUpOverdue = 5;

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void LoadingCanvas::Awake() {
  if (instance && instance.get() != this) instance->object().Destroy();
  instance = this;
  BindSceneView(SceneView::LoadingCanvas);
  Accept<&LoadingCanvas::RpcOnGameAborted>();

  Base::OnStartMatchMaking.Add(this, &LoadingCanvas::OnStartMatchMaking);
  Base::OnStartHosting.Add(this, &LoadingCanvas::OnStartHosting);
  Base::OnRoomSearchSucceed.Add(this, &LoadingCanvas::OnJoinResult);
  Base::OnRoomSearchFailed.Add(this, &LoadingCanvas::OnJoinResult);
  Base::OnRoomHostSucceed.Add(this, [this] { Close(gameLobbyLoadingScreen, kCloseDelay); });
  Base::OnRoomHostFailed.Add(this, [this] { Close(gameLobbyLoadingScreen, kCloseDelay); });
  Base::OnConnectionLost.Add(this, &LoadingCanvas::StopLoadingAll);  // its notice, over the page that asked
  RoomLobbyPage::OnAllPlayerReadyLobby.Add(this, &LoadingCanvas::OnAllPlayerReadyLobby);
  MigrationController::OnRejoinedPlayerLoaded.Add(this, [this] { Close(gameLoadingScreen, kCloseDelay); });
  LevelEvents::OnGamePrep.Add(this, [this] { Close(gameLoadingScreen, kCloseDelay); });
  InGamePause::OnConnectionLostShown.Add(this, &LoadingCanvas::StopLoadingAll);  // its Reconnect is the way on
}

// ---- Pages ----

Routine LoadingCanvas::StartLoading(Ref<UI_PageBase> page, float delay) {
  if (debugMode) Log::Info("StartLoading");
  // Without a delay it comes at once: in the frame of a tap that starts a host or a join, the back key finds it and
  // cannot close the page under the attempt, which would end the attempt and leave this page up.
  if (delay > 0) co_await Seconds(delay);
  if (page) page->OpenPage();
}

Routine LoadingCanvas::DoneLoading(Ref<UI_PageBase> page, float delay) {
  ReleaseUnusedTextures();
  co_await Seconds(delay);
  if (debugMode) Log::Info("DoneLoading");
  if (!page) co_return;
  page->ClosePage();
  OnDoneLoading(*page);
}

Routine LoadingCanvas::StartFakeLoad(Ref<UI_PageBase> page, float delayStart, float duration) {
  co_await Seconds(delayStart);
  co_await StartLoading(page, 0);
  co_await Seconds(duration);
  co_await DoneLoading(page, 0);
}

void LoadingCanvas::Open(const Ref<UI_PageBase>& page, float delay) {
  std::erase_if(openings_, [](const Opening& each) { return !each.routine.running(); });
  openings_.push_back({page, StartRoutine(StartLoading(page, delay))});
}

void LoadingCanvas::Close(const Ref<UI_PageBase>& page, float delay) { StartRoutine(DoneLoading(page, delay)); }

void LoadingCanvas::StopLoadingAll() {
  for (Opening& each : openings_) {
    if (each.page == gameLobbyLoadingScreen || each.page == gameLoadingScreen) each.routine.Stop();
  }
  Close(gameLobbyLoadingScreen, 0);
  Close(gameLoadingScreen, 0);
}

void LoadingCanvas::MultiplayerJoinRoomBase_OnPlayerRejoining() {
  Open(gameLoadingScreen, kRejoinDelay);
  WatchMatchPage(true);
}

// The match page goes once the warm-up has begun. One that stands long after its scene is up waits for what will never
// come: an error, and the match's notice of a lost link, whose Reconnect is the way on. A page at a match's start waits
// for the master's warm-up for as long as the master is there to start it, however slowly; once the room's warm-up has
// begun and gone by, the page waits for nothing. A rejoin waits for the master's answer instead.
void LoadingCanvas::WatchMatchPage(bool rejoining) {
  matchPageWatch_.Stop();
  matchPageWatch_ = StartRoutine(MatchPageWatch(rejoining));
}

// A phone told of the warm-up closes the page itself, 2 s of its own time after the warm-up's start: on a phone whose
// frames come slower than its clock's longest step, that is later by the room's clock than the overdue, and still it
// comes, unless the phone's own start has gone missing; so a told phone's wait is counted in its own time.
bool LoadingCanvas::WarmUpWentBy(float toldSecondsAgo) {
  if (!GameControllerBase::instance || !Manager::isInRoom()) return false;
  if (GM::IsKitchenOpen()) return toldSecondsAgo > kWarmUpOverdue;
  const double warmUp = Manager::GetPropertyDouble(MatchKeys::kPrepTime, MatchKeys::kNoTime);
  return warmUp != MatchKeys::kNoTime && rooms::Client::Get().time() - warmUp > kWarmUpOverdue;
}

Routine LoadingCanvas::MatchPageWatch(bool rejoining) {
  const auto open = [this] { return gameLoadingScreen && gameLoadingScreen->isOpened; };
  co_await Seconds(1);  // the page comes at once, or after a rejoin's delay
  for (float waited = 0; waited < kSceneLoadBound && open() && !GameControllerBase::instance; waited += 1) {
    co_await Seconds(1);
  }
  float waited = 0, told = 0;
  while (waited < kPageOutlives && (rejoining || !WarmUpWentBy(told))) {
    if (!open()) co_return;
    co_await Seconds(1);
    if (GM::IsKitchenOpen()) told += 1;
    // The warm-up is the master's to start, on its own time: a slow master is no gone one, and one that goes is
    // replaced, as the room hands its place to another once the service drops it. So the wait for it is bounded where
    // it is started, by the master's own page; a phone that has become master counts from then.
    if (rejoining || Manager::isMaster() || !Manager::isInRoom()) waited += 1;
  }
  if (!open()) co_return;
  Log::Error("The match's loading page has stood {} s past its load", waited);
  // Out of step with a kitchen that goes on: out of the room, as after a lost link, and back by the rejoin.
  if (Manager::isInRoom()) rooms::Client::Get().Leave();
  OnMatchPageOutlived();
  if (open()) StopLoadingAll();  // no match to say so: at least the page goes
}

void LoadingCanvas::ShowContent(bool host, bool guest, bool solo) {
  Show(HostContent, host);
  Show(GuestContent, guest);
  Show(SoloContent, solo);
}

// ---- What the attempts and the match say ----

// A join of a name that nobody has is turned away at once: no page for that.
void LoadingCanvas::OnStartMatchMaking(GameMode, bool rejoining) {
  if (!rejoining && Manager::instance && Manager::CheckRoomExists(Manager::instance->RoomName())) {
    Open(gameLobbyLoadingScreen, 0);
  }
  ShowContent(false, true, true);
}

void LoadingCanvas::OnStartHosting(GameMode mode, bool) {
  Open(gameLobbyLoadingScreen, 0);
  mode == GameMode::Solo ? ShowContent(false, false, true) : ShowContent(true, false, false);
}

void LoadingCanvas::OnJoinResult(GameMode, bool rejoining) {
  if (!rejoining) Close(gameLobbyLoadingScreen, kCloseDelay);
}

void LoadingCanvas::OnAllPlayerReadyLobby() {
  const LevelData* level = GM::instance ? GM::instance->selectedLevel : nullptr;
  if (themeLoadingBackground && level && level->themeData)
    themeLoadingBackground->sprite = level->themeData->themeImage;
  if (Manager::isTutor()) return;
  Open(gameLoadingScreen, 0);
  WatchMatchPage(false);
}

// ---- Ways out ----

void LoadingCanvas::AbortHost() { Abort(MatchMakingType::Host); }
void LoadingCanvas::AbortGuest() { Abort(MatchMakingType::Join); }

// The page of the mode tells of the cancel; the attempt may be another page's, or an entry's of the online list.
void LoadingCanvas::Abort(MatchMakingType type) {
  if (Manager::isOnline() && onlineLobby) {
    onlineLobby->CancelMatchMaking(type);
  } else if (Manager::isParty() && localLobby) {
    localLobby->CancelMatchMaking(type);
  }
  MultiplayerJoinRoomBase::EndEveryAttempt();
  if (Manager::isInRoom()) rooms::Client::Get().Leave();
  Close(gameLobbyLoadingScreen, 0);
}

void LoadingCanvas::StartAbortTimeout() {
  if (Manager::isInRoom()) *Manager::roomLeftOnPurpose = Manager::instance->RoomName();
  StartRoutine(AbortTimeout());
}

Routine LoadingCanvas::AbortTimeout() {
  co_await Seconds(kAbortTimeout);
  if (gameAborted || !Manager::isInRoom()) {
    if (debugMode) Log::Info("Game Successfully aborted");
    gameAborted = false;
    co_return;
  }
  if (debugMode) Log::Info("Timed out abort ... going back to lobby");
  OnAbortTimeout();
  if (Manager::isInRoom()) rooms::Client::Get().Leave();
}

void LoadingCanvas::ReloadGame() {
  Authentication::loggedIn = false;
  Scenes::Load(kStartUpScene);
}

// Only the master may call off everybody's match.
void LoadingCanvas::RpcOnGameAborted() {
  if (!sender().wasMaster || !GameControllerBase::instance) return;
  GameControllerBase::instance->StopAllRoutines();
  Close(gameLoadingScreen, 0);
  Close(returningToLobbyLoadingScreen, 0);
  if (Manager::isMaster()) rooms::Client::Get().SetRoomOpen(false);
  GameLoadAborted();
  Scenes::Unload(kNetworkMatchScene);
  gameAborted = true;
}

// In the warm-up the way out is the match's own, and this page goes by itself in a moment: the tap does nothing then.
void LoadingCanvas::LeaveMatchPage() {
  TopPanel* room = TopPanel::instance;
  if (!room || !room->MayLeave()) return;
  StartAbortTimeout();
  Show(matchLeave, false);
  Show(matchLeaving, true);
  room->LeaveLobbyPage();
}

void LoadingCanvas::LeaveWhileMatchLoads() {
  if (TopPanel* room = TopPanel::instance) room->LeaveLobbyPage();
}

}  // namespace potluck
