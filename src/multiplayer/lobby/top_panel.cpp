#include "multiplayer/lobby/top_panel.h"

#include "economy/rewards/ad_cat_slot.h"
#include "engine/core/input.h"
#include "engine/ui/text.h"
#include "foundation/common/second_ticks.h"
#include "foundation/data/level_data.h"
#include "foundation/pages/ui_page_base.h"
#include "foundation/pages/ui_page_tracker.h"
#include "foundation/panels/ui_controller.h"
#include "match/controllers/game_controller_base.h"
#include "match/gm.h"
#include "multiplayer/chefs/photon_ai_player.h"
#include "multiplayer/lobby/loading_canvas.h"
#include "multiplayer/lobby/room_lobby_page.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/manager/room_keys.h"
#include "multiplayer/matchmaking/multiplayer_join_room_base.h"
#include "multiplayer/players/photon_custom_player.h"
#include "multiplayer/rejoin/migration_controller.h"
#include "screens/notices/leave_kitchen_confirmation_ui.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

using NM = PhotonNetworkManager;
using State = GM::GameState;

constexpr float kLoadingShownFirst = 0.8f;  // before the pages behind it change
constexpr float kLoadingShownAfter = 1.5f;
constexpr float kReturnToLobbySeconds = 2.3f;

bool IsOpen(const UI_PageBase* page) { return page && page->isOpened; }
bool InLobby() { return GM::IsState(State::Lobby); }
bool MatchOn() { return GM::IsKitchenOpen() || GM::IsState(State::LevelEnding); }

}  // namespace

// ---- TopPanel ----

void TopPanel::Awake() {
  if (!instance) instance = this;
  PhotonCustomPlayer::OnPlayerDisconnectedFromPhoton.Add(this,
                                                         &TopPanel::PhotonCustomPlayer_OnPlayerDisconnectedFromPhoton);
  GameControllerBase::PlayerAbortGame.Add(this, &TopPanel::ControllerBase_PlayerAbortGame);
  LeaveKitchenConfirmationUI::OnOnlineModeExit.Add(this, &TopPanel::ConfirmedLeaveLobby);
  MultiplayerJoinRoomBase::OnCancelMatchMaking.Add(this, &TopPanel::ConfirmedLeaveLobby);
  // The lobby's countdown has no business in the match that the lobby starts.
  RoomLobbyPage::OnAllPlayerReadyLobby.Add(this, &TopPanel::StopAFK);
  MigrationController::OnRejoinRefused.Add(this, &TopPanel::RoomTurnedAway);
}

void TopPanel::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void TopPanel::LeaveLobbyPage() {
  if (InLobby() && (NM::isOnline() || NM::isParty())) return OnOnlineModeExitAttempt();
  ConfirmedLeaveLobby();
}

// Wherever the bar is up and no match is on, its way out works: in the lobby, while the match scene loads, and after
// the room has gone from under it.
bool TopPanel::MayLeave() const { return InLobby() || (IsOpen(thisPage) && !MatchOn()); }

// The leave is decided at the tap: a match that loads is called off then, and the others are told then, not once the
// loading page has shown, when the match may have gone on into its warm-up without this player.
void TopPanel::ConfirmedLeaveLobby() {
  if (!MayLeave()) return;
  if (GM::instance) GM::instance->CancelMatchLoad();
  if (thisPage) thisPage->ClosePage();
  StartLeaving();
}

// A way out is never refused. The way back into the lobby after a match would keep the player on the pages of a room
// that it is leaving (its link lost on the returning page), so the way out takes over from it; a way out that is
// already under way is enough.
void TopPanel::StartLeaving() {
  if (toLobby_.running()) {
    toLobby_.Stop();
    closing = false;
  }
  if (!closing) StartRoutine(LoadBack());
}

void TopPanel::BackToOnlineMode() {
  if (!InLobby()) return;
  if (thisPage) thisPage->ClosePage();
  if (!closing) StartRoutine(LoadBackToOnlineMode());
}

void TopPanel::ToLobbyPage() {
  if (!closing) toLobby_ = StartRoutine(LoadLobby());
}

UI_PageBase* TopPanel::returningPage() const {
  const LoadingCanvas* pages = loadingCanvas ? loadingCanvas.get() : LoadingCanvas::instance.get();
  return pages ? pages->returningToLobbyLoadingScreen.get() : nullptr;
}

void TopPanel::OpenLoading() {
  if (UI_PageBase* page = returningPage()) page->OpenPage();
}

void TopPanel::CloseLoading() {
  if (UI_PageBase* page = returningPage()) page->ClosePage();
}

void TopPanel::RaiseReturnAnalytic() {
  if (!OnReturnLobbyAnalytic.hasListeners()) return;
  const LevelData* level = GM::instance ? GM::instance->selectedLevel : nullptr;
  OnReturnLobbyAnalytic(NameOf(NM::CurrentMode()), level ? level->uniqueID : "None",
                        NM::instance ? NM::instance->RoomName() : "");
}

// The choice belongs to the room, not to the lobby page: one who is still on the results pages when the host chooses
// finds it waiting on the way back.
bool TopPanel::ConfirmationLeftAlone() const {
  return !NM::isInRoom() && confirmLevelPage && confirmLevelPage->isShow();
}

// Every page opened over `kept` goes once the loading page is up, however many are open, and those opened meanwhile,
// such as the notice of why the player is out, belong to `kept`. Without it, or when it is not open, all go but the
// first page.
void TopPanel::CloseRoomPagesOver(UI_PageBase* kept) {
  UI_PageTracker* tracker = pageTracker ? pageTracker.get() : UI_PageTracker::instance.get();
  if (!tracker) return;
  if (!IsOpen(kept)) kept = tracker->FirstPage();
  if (kept) tracker->CloseOver(*kept, kLoadingShownFirst);
}

Routine TopPanel::LoadBack() {
  closing = true;
  OpenLoading();
  CloseRoomPagesOver(nullptr);
  co_await Seconds(kLoadingShownFirst + kLoadingShownAfter);
  CloseLoading();
  closing = false;
  OnLoadBack();
  AdCatSlot::Impression();
  RaiseReturnAnalytic();
}

Routine TopPanel::LoadBackToOnlineMode() {
  closing = true;
  OpenLoading();
  CloseRoomPagesOver(onlineModePage);
  co_await Seconds(kLoadingShownFirst + kLoadingShownAfter);
  CloseLoading();
  closing = false;
}

Routine TopPanel::LoadLobby() {
  closing = true;
  OpenLoading();
  co_await Seconds(kReturnToLobbySeconds);
  if (ConfirmationLeftAlone()) {
    confirmLevelPage->Hide();
    StopAFK();
  }
  CloseLoading();
  closing = false;
  RaiseReturnAnalytic();
}

void TopPanel::PhotonCustomPlayer_OnPlayerDisconnectedFromPhoton(PhotonCustomPlayer&, int, int) {
  if (!IsOpen(thisPage) || NM::isSolo()) return;
  if (!InLobby() && !GM::IsState(State::LevelSelect)) return;
  ConfirmedLeaveLobby();
  AFKDisconnected();
  StopAFK();
}

// The room sent back a player who had come back to its match; its lobby had opened meanwhile.
void TopPanel::RoomTurnedAway() {
  StopAFK();
  if (IsOpen(thisPage)) ConfirmedLeaveLobby();
}

void TopPanel::ControllerBase_PlayerAbortGame() {
  if (!NM::isOnline() && !NM::isParty()) return;
  if (thisPage) thisPage->ClosePage();
  StartLeaving();
  StopAFK();
}

// ---- The idle countdown ----

void TopPanel::StartAFK() {
  if ((NM::isOnline() || NM::isParty()) && afkEnabled) {
    if (readyBar) readyBar->SetActive(false);
    StopAFK();
    afkTimer = StartRoutine(AFKCountDown());
  }
  OnConfirmLevelSelect();
}

void TopPanel::StopAFK() { afkTimer.Stop(); }

void TopPanel::UpdateAFKText() {
  if (afkText) afkText->SetParameter("time", Format("{}", afkTime));
}

// Any touch gives back the full time. It counts only in the lobby: a match started or rejoined ends it.
Routine TopPanel::AFKCountDown() {
  afkTime = maxAfkTime;
  UpdateAFKText();
  for (SecondTicks ticks; afkTime > 0;) {
    co_await NextFrame();
    if (!InLobby() && !GM::IsState(State::LevelSelect)) co_return;
    if (!Input::Touches().empty() || Input::AnyPointerPressed()) afkTime = maxAfkTime;
    if (!ticks.Passed()) continue;
    --afkTime;
    const bool warn = maxAfkTime * 0.5f > static_cast<float>(afkTime);
    if (afkBar && afkBar->activeSelf() != warn) afkBar->SetActive(warn);
    UpdateAFKText();
    if (ConfirmationLeftAlone()) {
      confirmLevelPage->Hide();
      co_return;
    }
  }
  ConfirmedLeaveLobby();
  OnConfirmLevelSelect();
  AFKDisconnected();
}

// ---- SoloTopPanel ----

void SoloTopPanel::Awake() {
  PhotonCustomPlayer::OnPlayerJoined.Add(this, &SoloTopPanel::OnPlayerJoined);
  PhotonCustomPlayer::OnPlayerDeleted.Add(this, &SoloTopPanel::OnPlayerDeleted);
  NM::OnJoinedRoomEvent.Add(this, [this](GameMode) { RefreshAll(); });
  NM::OnRoomNameChanged.Add(this, [this](const std::string&) { RefreshRoomName(); });
  NM::OnBecomeMasterClient.Add(this, &SoloTopPanel::RefreshKitchen);
}

void SoloTopPanel::RefreshRoomName() {
  if (!restaurantText || !NM::instance) return;
  if (restaurantText->text != NM::instance->RoomName()) restaurantText->SetPlainText(NM::instance->RoomName());
}

void SoloTopPanel::RefreshKitchen() {
  if (!kitchenNameText || !*LocalSaveLoad::isLoaded) return;
  Log::Info("Start Changing name");
  if (NM::isSolo() || !NM::isInRoom()) {
    kitchenNameText->SetPlainText(LocalSaveLoad::restaurantWithSuffix());
    return;
  }
  const std::string name = NM::getHostKitchenDisplayName();
  kitchenNameText->SetPlainText(name);
  Log::Info("Changing resturant name to: {}", name);
}

void SoloTopPanel::RefreshAll() {
  RefreshRoomName();
  RefreshKitchen();
}

void SoloTopPanel::OnPlayerJoined(PhotonCustomPlayer&, int, int) {
  if (roomLobby) UpdatActivePlayerPanel();
  UpdateRoomIdTile();
  UpdateBotButton();
}

void SoloTopPanel::OnPlayerDeleted(PhotonCustomPlayer&) {
  if (roomLobby) UpdatActivePlayerPanel();
}

void SoloTopPanel::UpdatActivePlayerPanel() {
  for (PlayerPanel& panel : playerPanels) {
    if (panel.obj) panel.obj->SetActive(false);
    if (panel.playerActive) panel.playerActive->SetActive(false);
  }
  int shown = 0;
  if (NM::isParty() && NM::instance) shown = NM::instance->maxPlayers;
  if (NM::isOnline()) shown = NM::kOnlineSeats;
  for (int i = 0; i < std::min(shown, Count(playerPanels)); ++i) {
    if (playerPanels[i].obj) playerPanels[i].obj->SetActive(true);
  }
  int marked = 0;
  const auto mark = [&] {
    if (InRange(playerPanels, marked) && playerPanels[marked].playerActive) {
      playerPanels[marked].playerActive->SetActive(true);
    }
    ++marked;
  };
  for (int person = 0; person < Count(rooms::Client::Get().participants()); ++person) mark();
  if (!NM::instance) return;
  for (const PhotonAIPlayer* chef : NM::instance->aiSlots) {
    if (chef && !chef->thisPlayerName.empty()) mark();
  }
}

void SoloTopPanel::UpdateRoomIdTile() {
  if (roomIdHolder) roomIdHolder->SetActive(NM::isParty());
}

void SoloTopPanel::UpdateBotButton() {
  if (!botButton) return;
  const rooms::RoomInfo* room = rooms::Client::Get().room();
  const bool has = room && room->properties.contains(RoomKeys::kBotJoin);
  botButton->SetActive(NM::isMaster() && NM::isOnline() && has);
  if (!has) return;
  const bool on = NM::GetPropertyBool(RoomKeys::kBotJoin, false);
  if (botYes) botYes->SetActive(on);
  if (botNo) botNo->SetActive(!on);
}

void SoloTopPanel::ToggleBotButton() {
  const bool value = !NM::GetPropertyBool(RoomKeys::kBotJoin, true);
  NM::SetProperty(RoomKeys::kBotJoin, value);
  if (roomLobbyPage) value ? roomLobbyPage->RestartBotJoin() : roomLobbyPage->StopBotJoin();
  UpdateBotButton();
}

namespace {

void OpenOrComplain(UI_PageBase* page, std::string_view name) {
  if (!page) return Log::Error("{} Page Missing", name);
  page->OpenPage();
}

}  // namespace

void SoloTopPanel::OpenRestaurantNameSetting() { OpenOrComplain(setRestaurantNamePage, "setRestaurantNamePage"); }
void SoloTopPanel::OpenSetPlayerName() { OpenOrComplain(setPlayerNamePage, "setPlayerNamePage"); }
void SoloTopPanel::OpenSetCosmetic() { OpenOrComplain(setCosmeticPage, "setCosmeticPage"); }

}  // namespace potluck
