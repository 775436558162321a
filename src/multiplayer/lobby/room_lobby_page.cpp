// The room's lobby: who sits where, the ready-up, and the one start of the match that follows it.
#include "multiplayer/lobby/room_lobby_page.h"

#include "economy/cosmetics/cosmetic_db.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_data.h"
#include "foundation/data/theme_data.h"
#include "foundation/pages/ui_page_base.h"
#include "foundation/pages/ui_page_tracker.h"
#include "match/controllers/game_controller_base.h"
#include "match/gm.h"
#include "match/match_keys.h"
#include "multiplayer/chefs/photon_ai_player.h"
#include "multiplayer/lobby/loading_canvas.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/manager/room_keys.h"
#include "multiplayer/matchmaking/multiplayer_join_room_base.h"
#include "multiplayer/players/photon_custom_player.h"
#include "multiplayer/scene_view.h"
#include "screens/results/bonus_rewards_screen.h"
#include "screens/results/reward_screen.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

using NM = PhotonNetworkManager;
using State = GM::GameState;
using Self = RoomLobbyPage;

// The least time between the full ready-up and the start of the match, however fast the scenes
// load.
constexpr float kMinLoadingSeconds = 6;
constexpr double kLoadLead = 0.9;  // seconds between the order and the agreed moment, for the call to arrive
constexpr float kTutorialLoadDelay = 1;
constexpr float kThemeSelectionDelay = 7;
constexpr float kGuestRefreshDelay = 0.1f;
// Longer than kGuestRefreshDelay, so that the level is shown after JoinedAsGuest has called
// CloseLevelSelection in a party room, not before it.
constexpr float kGuestLevelDelay = 2;
constexpr float kAvatarDelay = 0.8f;

NM& Manager() { return *NM::instance; }
GM* Game() { return GM::instance; }
bool IsState(State state) { return GM::IsState(state); }
bool IsEditor() { return Game() && Game()->Editor; }

}  // namespace

UI_PageBase* RoomLobbyPage::uiPage() {
  if (!_uiPage) _uiPage = GetComponent<UI_PageBase>();
  return _uiPage;
}

bool RoomLobbyPage::isLeaving() const {
  // The scene's own reference is preferred, with the shared instance as fallback; with neither,
  // the page counts as not leaving.
  const LoadingCanvas* pages = loadingCanvas ? loadingCanvas.get() : LoadingCanvas::instance.get();
  return pages && pages->returningToLobbyLoadingScreen && pages->returningToLobbyLoadingScreen->isOpened;
}

CosmeticDB* RoomLobbyPage::cosmeticDB() { return DataBase::instance ? DataBase::instance->cosmeticsDB : nullptr; }

// ---- Wiring ----

void RoomLobbyPage::Awake() {
  BindSceneView(SceneView::RoomLobby);
  Accept<&Self::RPCLevelSelected, &Self::RPCCancelSelectLevel, &Self::RPCOnlineLevelReady, &Self::RpcLoadGameScene>();

  using Player = PhotonCustomPlayer;
  Player::OnPlayerJoined.Add(this, &Self::OnlineLobbyPage_OnPlayerJoined);
  Player::OnPlayerJoined.Add(this, &Self::PhotonCustomPlayer_OnPlayerJoined);
  Player::OnPlayerLeft.Add(this, &Self::PhotonCustomPlayer_OnPlayerLeft);
  Player::OnNewMasterClient.Add(this, &Self::PhotonCustomPlayer_OnNewMasterClient);
  Player::OnPlayerReadyLobby.Add(this, &Self::PhotonCustomPlayer_OnPlayerReadyLobby);
  Player::OnPlayerReadyGame.Add(this, &Self::PhotonCustomPlayer_OnPlayerReadyGame);
  Player::OnPlayerDeleted.Add(this, &Self::PhotonCustomPlayer_OnPlayerDeleted);
  Player::OnPlayerDisconnected.Add(this, &Self::PhotonCustomPlayer_OnPlayerDisconnected);
  PhotonAIPlayer::OnActivateBeforeStarting.Add(this, &Self::PhotonAIPlayer_OnActivateBeforeStarting);
  NM::OnBecomeMasterClient.Add(this, &Self::TurnOnAllLobbyCharacters);
  NM::OnLeftRoomEvent.Add(this, &Self::PhotonNetworkManager_OnLeftRoom);
  GM::OnQuitGame.Add(this, &Self::GM_OnQuitGame);
  ListenToLevelChoice();
  LocalSaveLoad::OnSaveDataLoaded.Add(this, &Self::LocalSaveLoad_OnSaveDataLoaded);
  RewardScreen::OnRewardsCounted.Add(this, &Self::RewardScreen_OnRewardsCounted);
  BonusRewardsScreen::OnBonusRewards.Add(this, &Self::BonusRewardScreen_OnRewardsCounted);
}

void RoomLobbyPage::OnDestroy() {
  // Listeners end with their owner; the clocks stop with the page.
  timer_onlineReady.Stop();
  timer_delayOnlineReady.Stop();
}

void RoomLobbyPage::Start() {
  if (UI_PageBase* page = uiPage()) {
    page->OpenPageEventSolo.Add(this, &Self::CheckFTUECompleted);
    page->ClosePageEvent.Add(this, &Self::QuitLobby);
  }
  HideAllLobbyCharacters();
}

// ---- Seats and avatars ----

void RoomLobbyPage::HideAllLobbyCharacters() {
  for (Avatar& avatar : characters) {
    if (avatar.characterObj) avatar.characterObj->SetActive(false);
  }
}

void RoomLobbyPage::ShowAvatar(int seat) {
  // A seat outside the list, or one without an object, is ignored, so callers need not check it.
  if (!InRange(characters, seat) || !characters[seat].characterObj) return;
  characters[seat].characterObj->SetActive(true);
}

void RoomLobbyPage::TurnOnAllLobbyCharacters() {
  // Everything is hidden first, so that the seat of someone who has gone does not stay lit.
  HideAllLobbyCharacters();
  if (!NM::instance) return;
  for (const PhotonCustomPlayer* player : Manager().LobbyPlayers()) ShowAvatar(player->thisPlayerID);
}

// The avatars wear what their players stream.
void RoomLobbyPage::UpdateLobbyAvatarsCosmetics() {
  if (const CosmeticDB* db = cosmeticDB()) db->ApplyAvatarsCosmetic(characters);
}

void RoomLobbyPage::RefreshAll() {
  HideAllLobbyCharacters();
  TurnOnAllLobbyCharacters();
  UpdateProgressionInfo();
}

void RoomLobbyPage::PhotonCustomPlayer_OnPlayerDeleted(PhotonCustomPlayer& player) {
  UpdateProgressionInfo();
  const int seat = player.isSeated() ? player.thisPlayerID : 0;
  if (InRange(characters, seat) && characters[seat].characterObj) characters[seat].characterObj->SetActive(false);
  // The last one still loading may have gone.
  if (IsState(State::LevelStarting)) TestGameReady(&player);
}

void RoomLobbyPage::PhotonCustomPlayer_OnPlayerDisconnected(PhotonCustomPlayer&, int, int left) {
  // A second disconnect replaces the wait of the first, so only the latest head count is waited
  // for.
  timer_refresh.Stop();
  timer_refresh = StartRoutine(DelayedRefresh(left));
}

Routine RoomLobbyPage::DelayedRefresh(int players) {
  // The manager is tested inside the condition because the wait spans frames, in which it may not
  // be there.
  co_await Until([players] { return NM::instance && Count(Manager().LobbyPlayers()) >= players; });
  UpdateLobbyAvatarsCosmetics();
  RefreshAll();
}

// ---- Joins, leaves and a new master ----

void RoomLobbyPage::PhotonCustomPlayer_OnPlayerJoined(PhotonCustomPlayer& player, int, int) {
  Trace("Someone joined");
  if (isLeaving()) return;
  if (player.isLocalPlayer() && !player.isAI()) {
    // Only this phone's own human player sets up the page. A master in fakeHostMode is set up as a
    // guest, with the level taken from the room's properties first; an unknown id, or a level
    // without a theme, leaves the selection alone.
    if (!NM::isMaster() || NM::fakeHostMode()) {
      if (NM::fakeHostMode()) {
        const std::string id = NM::GetPropertyString(RoomKeys::kLevel, "");
        if (const LevelData* level = DataBase::FindLevel(id); level && level->themeData) {
          SelectLevel(level->themeData->id, level->id);
        }
      }
      StartRoutine(DelayedGuestJoin());
    } else {
      JoinedAsHost();
    }
  }
  // This runs for anyone's join, not just the local one. For the host it must follow JoinedAsHost,
  // which closes the level selection in a party room.
  if (Manager().RoomLevelSelected() && NM::isParty()) {
    if (NM::isMaster()) {
      ShowLevelToHost();
    } else {
      StartRoutine(DelayedGuestLevel());
    }
  }
  StartRoutine(DelayedAvatar(player));
  UpdateProgressionInfo();
}

Routine RoomLobbyPage::DelayedGuestJoin() {
  co_await Seconds(kGuestRefreshDelay);
  RefreshAll();
  JoinedAsGuest();
}

Routine RoomLobbyPage::DelayedGuestLevel() {
  co_await Seconds(kGuestLevelDelay);
  ShowLevelToGuest();
}

Routine RoomLobbyPage::DelayedAvatar(Ref<PhotonCustomPlayer> player) {
  co_await Seconds(kAvatarDelay);
  // The player may be deleted during either wait. The condition then ends as well, instead of
  // waiting for a seat that will not come, and the test below drops the rest.
  co_await Until([player] { return !player || player->isSeated(); });
  if (!player) co_return;
  UpdateLobbyAvatarsCosmetics();
  ShowAvatar(player->thisPlayerID);
  RefreshAll();
}

void RoomLobbyPage::JoinedAsHost() {
  // The seats stay hidden when this returns: after a join DelayedAvatar brings them back, and
  // after a change of master RefreshAll does.
  HideAllLobbyCharacters();
  RefreshEventButton();
  if (NM::isOnline()) {
    JoinAsOnlineHostEvent();
    OpenThemeSelection();
  } else if (NM::isParty()) {
    JoinAsHostEvent();
    CloseLevelSelection();
  }
}

void RoomLobbyPage::JoinedAsGuest() {
  RefreshEventButton();
  if (NM::isOnline()) {
    JoinAsOnlineGuestEvent();
  } else {
    JoinAsGuestEvent();
    CloseLevelSelection();
  }
}

void RoomLobbyPage::PlayerReturnToLobby() {
  CloseLevelSelection();
  if (UI_PageTracker* tracker = UI_PageTracker::instance) tracker->Back();
}

void RoomLobbyPage::PhotonCustomPlayer_OnPlayerLeft(PhotonCustomPlayer& player, int, int var) {
  Trace("Someone left");
  // A chef's leaving changes nothing here. When a person leaves, this phone's own ready mark is
  // withdrawn below, so the ready-up has to be given again for the changed room; the editor keeps
  // the mark.
  if (var == PhotonCustomPlayer::kChef) return;
  if (player.isLocalPlayer()) PlayerReturnToLobby();
  if (IsEditor()) return;
  CloseLevelSelection();
  if (PhotonCustomPlayer* local = NM::localPlayer()) local->lobbyReady = false;
}

// Whoever is master runs the lobby, from whatever moment the role came: under a match, its results or the way back,
// the lobby is set up at once and waits there. The new host hears of it where it will read it: over the match that it
// now runs, or in the lobby.
void RoomLobbyPage::PhotonCustomPlayer_OnNewMasterClient(PhotonCustomPlayer* newMaster) {
  // No new master at all is treated like somebody else's promotion: this phone is set up as a
  // guest.
  if (!newMaster || !newMaster->isLocalPlayer()) return JoinedAsGuest();
  NM::SetProperty(RoomKeys::kDisplayName, LocalSaveLoad::restaurantWithSuffix());
  JoinedAsHost();
  RefreshAll();  // the set-up hides the seats
  if (NM::isOnline()) RestartBotJoin();
  const bool matchOn = IsState(State::LevelStarting) || IsState(State::LevelPreparing) || IsState(State::LevelPlaying);
  if (matchOn) return KitchenIsClosed();
  // The note stays up while results or the way back are on screen, until a later TellNewHost takes
  // it down.
  newHostUntold_ = true;
  if (IsState(State::Lobby) && !isLeaving()) TellNewHost();
}

void RoomLobbyPage::TellNewHost() {
  // The exchange clears the note before the role is tested, so the news is told at most once, and
  // a phone that has lost the role again meanwhile drops it for good.
  if (std::exchange(newHostUntold_, false) && NM::isMaster()) YouAreNewHostEvent();
}

void RoomLobbyPage::PhotonNetworkManager_OnLeftRoom(GameMode mode) {
  ClearMatchStart();
  levelPending_ = levelArrived_ = nextLevelChosen_ = newHostUntold_ = false;
  PhotonNetworkManager_OnLeftRoomEvent(mode);
}

// ---- The ready rule and the start ----

bool RoomLobbyPage::IsAllPlayersReadyLobby() const {
  const int ready = Manager().GetLobbyPlayersReadyCount();
  if (NM::isTutor()) return true;
  // The order matters: a tutorial needs no ready call, and the editor needs one in any other mode.
  // An online room must fill kOnlineSeats, so empty seats hold up the start, while a party needs
  // only those present: two ready out of three is not enough, but two out of two is.
  if (NM::isSolo() || IsEditor()) return ready >= 1;
  if (NM::isOnline()) return ready >= NM::kOnlineSeats;
  if (NM::isParty()) return ready >= Count(Manager().LobbyPlayers());
  return false;
}

void RoomLobbyPage::RefreshBotCount() {
  const auto players = Manager().LobbyPlayers();
  const int chefs = static_cast<int>(std::ranges::count_if(players, &PhotonCustomPlayer::isAI));
  // Chefs take seats without being participants of the room, so the limit on people shrinks by one
  // for each: with two chefs it is kOnlineSeats - 2.
  rooms::Client::Get().SetRoomLimit(NM::kOnlineSeats - chefs);
}

void RoomLobbyPage::PhotonCustomPlayer_OnPlayerReadyLobby(PhotonCustomPlayer&, int playerID, int) {
  Trace("Player <color=blue>{}</color> ready at lobby", playerID);
  if (!IsAllPlayersReadyLobby()) return;
  // Every client hears the ready calls of the chefs, and a level's arrival readies them again: one start is enough.
  if (loadOrdered_) return;
  // Every client starts its own clock, because any of them may have to start the match as the new
  // master. Past this point only the master acts.
  SetLoadingCounter(kMinLoadingSeconds);
  if (!NM::isMaster()) return;
  // Set at once, not when the call comes back, since further ready calls can arrive in between and
  // would order a second load.
  loadOrdered_ = true;
  rooms::Client& client = rooms::Client::Get();
  // The room closes before the order goes out, so that nobody joins a match that is already
  // loading.
  client.SetRoomOpen(false);
  // The match keys are reset in one go ahead of the order, so that no values of an earlier match
  // stand when the scene loads.
  NM::SetProperties({{RoomKeys::kScene, 1},
                     {MatchKeys::kInGame, true},
                     {MatchKeys::kStartTime, MatchKeys::kNoTime},
                     {MatchKeys::kPrepTime, MatchKeys::kNoTime},
                     {MatchKeys::kPaused, false},
                     {MatchKeys::kStarted, false}});
  if (NM::isOnline()) RefreshBotCount();
  // The call carries a moment on the room's clock, so clients start together rather than whenever
  // it reaches them. Sent at 100.0 it names 100.9; a client that receives it at 101.2 finds the
  // moment past and has nothing left to wait for.
  RPC<&Self::RpcLoadGameScene>(rooms::To::AllViaServer, client.time() + kLoadLead);
}

void RoomLobbyPage::RpcLoadGameScene(double time) {
  if (!sender().wasMaster) return;
  // Guests get the mark here, as they left the ready handler before it was set.
  loadOrdered_ = true;
  nextLevelChosen_ = false;
  GM* game = Game();
  if (!game) return;
  if (NM::isTutor()) {
    game->LoadGameScene(kTutorialLoadDelay);
  } else {
    // The handle is kept so that ClearMatchStart can stop the load if the room is left before the
    // agreed moment.
    delayedLoad_ = StartRoutine(DelayedLoadGameScene(time));
  }

  // A rejoin is not reported, as it continues a match rather than starting one. A missing level is
  // reported as "None" with difficulty "0".
  if (!OnMatchStartAnalytic.hasListeners() || MultiplayerJoinRoomBase::rejoin) return;
  const LevelData* level = game->selectedLevel;
  if (!level) Log::Info("Selected level is null!");
  const std::string matchID = NM::isSolo() ? "Solo room" : Manager().RoomName();
  OnMatchStartAnalytic(NM::CurrentMode(), matchID, NM::isMaster() ? "host" : "join", level ? level->uniqueID : "None",
                       level ? level->difficulty : "0");
}

Routine RoomLobbyPage::DelayedLoadGameScene(double time) {
  co_await Until([time] { return rooms::Client::Get().time() > time; });
  OnAllPlayerReadyLobby();
  // A routine of its own, so that its seven seconds do not hold up the load on the next line.
  StartRoutine(SelectThemeLater());
  if (GM* game = Game()) game->LoadGameScene(countDownAfterAllPlayerReady);
}

Routine RoomLobbyPage::SelectThemeLater() {
  co_await Seconds(kThemeSelectionDelay);
  // Mode and role are read after the wait, since the master may have changed during it.
  if (NM::isOnline() && NM::isMaster()) OpenThemeSelection();
}

void RoomLobbyPage::StartTutor() {
  if (!IsAllPlayersReadyLobby()) return;
  // Raised here because the tutorial branch of RpcLoadGameScene bypasses DelayedLoadGameScene,
  // which raises it for the other modes.
  OnAllPlayerReadyLobby();
  // Zero lets WaitForMinLoadingTime pass without a minimum. The time given to the call below is
  // not used in a tutorial.
  SetLoadingCounter(0);
  RpcLoadGameScene(0);
}

// ---- Until every seat has its match scene ----

bool RoomLobbyPage::IsAllPlayerReadyGame() const { return IsAllPlayerReadyGame(nullptr); }

bool RoomLobbyPage::IsAllPlayerReadyGame(const PhotonCustomPlayer* leaving) const {
  if (NM::isSolo() || NM::isTutor()) return true;
  const auto players = Manager().LobbyPlayers();
  // A player who is being deleted may still be in the list and counts as ready: with two of three
  // loaded and the third leaving, the match can start.
  return std::ranges::all_of(
      players, [leaving](const PhotonCustomPlayer* player) { return player == leaving || player->playerReady; });
}

void RoomLobbyPage::PhotonCustomPlayer_OnPlayerReadyGame(PhotonCustomPlayer&, int playerID, int) {
  Trace("Player <color=blue>{}</color> done loading the scene", playerID);
  TestGameReady(nullptr);
}

void RoomLobbyPage::PhotonAIPlayer_OnActivateBeforeStarting(PhotonCustomPlayer&, int, int) { TestGameReady(nullptr); }

// Every client waits, so that a guest that becomes master while the match loads can start it in the old master's place.
void RoomLobbyPage::TestGameReady(const PhotonCustomPlayer* leaving) {
  // Ready calls come from each player, so one wait has to serve them all: later calls find it
  // running, or the match already started.
  if (gameInitStarted_ || gameReadyWait_.running() || !IsAllPlayerReadyGame(leaving)) return;
  gameReadyWait_ = StartRoutine(WaitForMinLoadingTime());
}

Routine RoomLobbyPage::WaitForMinLoadingTime() {
  // The six seconds run from the ready-up, not from here: if loading took four, two remain; if it
  // took eight, this passes without delay.
  co_await Until([this] { return loadingCounter <= 0; });
  // The role is read after the wait, so a guest promoted during it does the starting. The state
  // test keeps a match that is already preparing or playing from being started twice.
  if (NM::isMaster() && !IsState(State::LevelPreparing) && !IsState(State::LevelPlaying)) {
    Trace("Starting server game loop");
    if (GameControllerBase* controller = GameControllerBase::instance) {
      // Marked before the call, so that anything it sets off that leads back to TestGameReady
      // finds the start already made.
      gameInitStarted_ = true;
      controller->StartGameInit();
    } else {
      Log::Error("The match has no controller to start");
    }
  }
  ResetLobbyForReplay();
}

void RoomLobbyPage::ClearMatchStart() {
  delayedLoad_.Stop();  // a load ordered in this room has no business after it
  // Left set, this would make the next room's ready-up return before any load is ordered, and
  // gameInitStarted_ would likewise keep TestGameReady from starting its match.
  loadOrdered_ = false;
  gameInitStarted_ = false;
  gameReadyWait_.Stop();
}

// ---- Each frame ----

void RoomLobbyPage::SetLoadingCounter(float seconds) {
  // loadingEnds_ is what counts; Update derives loadingCounter from it. Setting both lets a wait
  // that is tested before the next Update see the new value.
  loadingCounter = seconds;
  loadingEnds_ = Time::PreciseRealNow() + seconds;
}

void RoomLobbyPage::Update() {
  if (isWaitingForChefObject && NM::instance) {
    const int players = Count(Manager().LobbyPlayers());
    // A party waits only while one player is alone; an online room still waits with two and stops
    // at three.
    const bool waiting = (NM::isParty() && players < 2) || (NM::isOnline() && players <= 2);
    if (isWaitingForChefObject->activeSelf() != waiting) isWaitingForChefObject->SetActive(waiting);
  }
  // Taken from a fixed end rather than by subtracting frame times, so a long frame during a scene
  // load counts in full. With an end at 56 the counter reads 2.5 at 53.5, and stays at 0 from 56
  // on.
  loadingCounter = static_cast<float>(std::max(0.0, loadingEnds_ - Time::PreciseRealNow()));
  ShowThemeInformation();
}

}  // namespace potluck
