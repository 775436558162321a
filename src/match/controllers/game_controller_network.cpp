#include "match/controllers/game_controller_network.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/ui/text.h"
#include "foundation/common/second_ticks.h"
#include "foundation/data/level_design_data.h"
#include "foundation/sound/bgm_handler.h"
#include "foundation/sound/sfx_controller.h"
#include "kitchen/tips/tips_manager.h"
#include "match/board/level_controller.h"
#include "match/display/ui_container.h"
#include "match/gm.h"
#include "match/in_game_pause.h"
#include "match/level_events.h"
#include "match/match_keys.h"
#include "multiplayer/chefs/photon_ai_player.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/rejoin/migration_controller.h"
#include "multiplayer/scene_view.h"

namespace potluck {
namespace {

using NM = PhotonNetworkManager;
using State = GM::GameState;
using namespace MatchKeys;

// In seconds. The master names each moment this far ahead, so that every client hears of it in time.
constexpr double kWarmUpLead = 1.7;
constexpr double kStartLead = 1.2;
constexpr double kOriginLead = 0.9;

constexpr float kReadyBarDelay = 0.8f;
constexpr double kFinishNowSkip = 152;
constexpr int kOpeningOrders = 2;  // the upkeep brings the rest

double NetworkTime() { return rooms::Client::Get().time(); }

// A party room lasts for match after match, and its scene views with it. What they were sent in one match is of no use
// once it is over, and would pile up in each sender's share of the room's replay, until the host's calls no longer
// fit. The master ends it as a match begins and as it ends, so that the replay holds the match at hand.
void ForgetTheMatchCalls() {
  for (const SceneView view : {SceneView::MatchController, SceneView::Board, SceneView::Chat, SceneView::Migration}) {
    rooms::Client::Get().ForgetBufferedCalls(view);
  }
}

int RoomTimelimit() { return NM::GetPropertyInt(kTimelimit, 0); }

std::vector<PhotonAIPlayer*> SeatedBots() {
  std::vector<PhotonAIPlayer*> bots;
  if (!NM::isOnline()) return bots;
  for (PhotonCustomPlayer* player : NM::instance->lobbySlots) {
    auto* chef = dynamic_cast<PhotonAIPlayer*>(player);
    if (chef && chef->isBot) bots.push_back(chef);
  }
  return bots;
}

// The two tunes that a pause interrupts, and where the room keeps their place.
struct Tune {
  State phase;
  const char* name;
  const char* key;
  Ref<SfxController> BGM_handler::* player;
};
constexpr Tune kTunes[] = {
    {State::LevelPreparing, "prep", kPrepMusicTime, &BGM_handler::prepLoopSFX},
    {State::LevelPlaying, "game", kGameMusicTime, &BGM_handler::multiplayerGameLoopSFX},
};

void StopMusicAndKeepPlace() {
  BGM_handler* music = BGM_handler::instance;
  if (!music) return;
  for (const Tune& tune : kTunes) {
    const SfxController* player = music->*tune.player;
    const float place = player ? player->GetPlayTime(0) : 0;
    Log::Info("Set {} bgm play time {}", tune.name, place);
    NM::SetProperty(tune.key, place);
  }
  music->ForceStopAllBGM();
}

void ResumeMusic() {
  BGM_handler* music = BGM_handler::instance;
  for (const Tune& tune : kTunes) {
    if (!music || !(music->*tune.player) || !GM::IsState(tune.phase)) continue;
    const float place = NM::GetPropertyFloat(tune.key, 0);
    Log::Info("Play {} bgm at {}", tune.name, place);
    (music->*tune.player)->PlayAt(place);
  }
}

}  // namespace

void GameControllerNetwork::Awake() {
  using Self = GameControllerNetwork;
  GameControllerBase::Awake();
  Accept<&Self::RpcListenOnGamePaused, &Self::RpcPlayerQuitGame>();
  PhotonCustomPlayer::OnPlayerReadyPrep.Add(this, [this](PhotonCustomPlayer&, int playerID, int) {
    Trace("Player <color=blue>{}</color> ready for game start", playerID);
    IsAllPlayerReadyPrep();
  });
  InGamePause::OnGamePaused.Add(this, &Self::OnGamePaused);
  InGamePause::OnGameUnPaused.Add(this, &Self::OnGameUnPaused);
  MigrationController::OnRejoinedPlayerLoaded.Add(this, &Self::OnRejoinedPlayerLoaded);
  NM::OnBecomeMasterClient.Add(this, &Self::OnBecomeMaster);
  TipsManager::OnTipsEnd.Add(this, &Self::OnTipsEnd);
}

void GameControllerNetwork::Start() {
  GameControllerBase::Start();
  CountMatchForAds();
  Log::Info("Game controller start updating");
}

int GameControllerNetwork::localPlayerID() const {
  return NM::localPlayer() ? NM::localPlayer()->thisPlayerID : PhotonCustomPlayer::kNoSeat;
}

// Set-up.

void GameControllerNetwork::LocalInit() {
  if (isMaster()) {
    TakeMatchLength();
    SeatBots();
  } else {
    Log::Info("This client is not master, run game prep loop");
    StartGamePrep();
  }
  StartUpkeep();
  levelController->ui->LinkCharactersToPlayers();
  NM::SetMyProperty(kTimeBonus, RoundToInt(GM::levelDesignData()->boostModifiers.time));
}

void GameControllerNetwork::TakeMatchLength() {
  const GM& gm = *GM::instance;
  const std::vector<int>& lengths = gm.selectedLevel->multiplayerDuration;
  const int index = Count(levelController->players()) - 1;
  const int levelLength = InRange(lengths, index) ? lengths[index] : gm.selectedLevel->duration;
  SetTimelimit(gm.Editor ? gm.editorMode_Duration : levelLength);
  hasMatchLength_ = true;
}

void GameControllerNetwork::SeatBots() {
  if (!NM::isOnline()) return;
  for (PhotonAIPlayer* bot : SeatedBots()) {
    bot->AssignGameState(IndexOf(NM::instance->lobbySlots, bot));
    bot->GameReady();
  }
  Log::Info("All bots are ready");
}

Routine GameControllerNetwork::GameInitLoop() {
  if (!isMaster()) co_return;
  ForgetTheMatchCalls();
  if (!levelController->currentLevel) co_await Until([this] { return levelController->currentLevel != nullptr; });
  co_await SpawnToolsAndPlates();
  const int orders = std::min(levelController->lastPlayerSets().numOrder, kOpeningOrders);
  for (int order = 0; order < orders; ++order) co_await levelController->SpawnRecipe();
  NM::SetProperty(kPrepTime, NetworkTime() + kWarmUpLead);
  co_await GameControllerBase::GameInitLoop();
  StartGamePrep();
}

void GameControllerNetwork::OnBecomeMaster() {
  if (GM::IsKitchenOpen()) levelController->autoSpawn = true;
  if (GM::IsState(State::LevelEnding) && !tallied) SendTally();  // the old master's may never have gone out
}

// Warm-up. Properties and calls may arrive in either order, so every wait reads the room again each frame.

Routine GameControllerNetwork::GamePrepLoop() {
  Trace("Start Prep Loop");
  co_await Seconds(kReadyBarDelay);
  if (readyBar && !watchesForAfk()) readyBar->SetActive(true);

  if (isMaster()) {
    ReadyBots();
    co_await Until([this] { return IsAllPlayerReadyPrep() && !MatchIsPaused(); });
    ArmClock();
  }
  co_await Until([this] {
    IsAllPlayerReadyPrep();  // a player's flag is streamed, and comes later than their call
    return ClockHasBegun();
  });

  if (isMaster()) NM::SetProperty(kStartTime, NetworkTime() + kOriginLead);
  Trace("Start Game Loop");
  RpcOnGameStart(RoomTimelimit());
}

void GameControllerNetwork::ReadyBots() {
  for (PhotonAIPlayer* bot : SeatedBots()) {
    if (!bot->playerPrepReady) bot->ReadyPrepAI();
  }
}

bool GameControllerNetwork::IsAllPlayerReadyPrep() {
  const std::vector<PhotonCustomPlayer*> players = levelController->players();
  const auto ready = std::ranges::count(players, true, &PhotonCustomPlayer::playerPrepReady);
  for (Text* counter : levelController->ui->howManyReadyPrep) {
    if (counter) counter->text = Format("{}/{}", ready, Count(players));
  }
  return ready == Count(players);
}

void GameControllerNetwork::ArmClock() {
  if (!hasMatchLength_) TakeMatchLength();
  SetTimelimit(gameTimelimit + rooms::Get(rooms::Client::Get().local().properties, kTimeBonus, 0));
  NM::SetProperties({{kTimelimit, gameTimelimit}, {kStartTime, NetworkTime() + kStartLead}, {kStarted, true}});
  levelController->autoSpawn = false;
}

bool GameControllerNetwork::ClockHasBegun() const {
  return !MatchIsPaused() && NM::GetPropertyBool(kStarted, false) && GetSyncTime() >= 0;
}

// The clock.

double GameControllerNetwork::GetSyncTime() const { return GetTimeElapse(NM::GetPropertyDouble(kStartTime, kNoTime)); }

int GameControllerNetwork::SecondsLeftInRoom() const {
  return std::max(CeilToInt(static_cast<float>(RoomTimelimit() - GetSyncTime())), 0);
}

void GameControllerNetwork::RpcOnGameStart(int stateDuration) {
  GameControllerBase::RpcOnGameStart(stateDuration);
  SetTimelimit(stateDuration);
  StartRoutine(kStartLoop, GameStartLoop());
  if (std::exchange(NM::instance->spectatorMode, false) && NM::localPlayer()) NM::localPlayer()->ActivateAI();
}

Routine GameControllerNetwork::GameStartLoop() {
  if (!std::exchange(gameStarted, true)) co_await Seconds(1);
  if (isMaster()) levelController->autoSpawn = true;
  while (currentTime > 0) {
    co_await NextTick();
    AnnounceSecond();
  }
  ExecuteOnGameEnd();
  StartRoutine(GameEndLoop());
}

// After a stalled frame the clock drops by several seconds in one tick. Out of the room, with its link lost, it stands:
// the match goes on without this phone, or waits for it, and only the master's tally ends it.
Routine GameControllerNetwork::NextTick() {
  co_await Until([this] {
    if (MatchIsPaused() || !NM::isInRoom()) return false;
    const int before = std::exchange(currentTime, SecondsLeftInRoom());
    return currentTime < before || currentTime == 0;
  });
}

void GameControllerNetwork::ExecuteOnGameEnd() {
  ForgetTheMatchCalls();
  GameControllerBase::ExecuteOnGameEnd();
  StopAFK();
}

void GameControllerNetwork::FinishGameNow() {
  if (isMaster()) NM::SetProperty(kStartTime, NetworkTime() - kFinishNowSkip);
}

// Pause and rejoin.

void GameControllerNetwork::OnGamePaused() {
  if (!NM::photonConnectionIsActive() || MatchIsPaused()) return;
  Log::Info("Game paused");
  if (GM::IsState(State::LevelPlaying)) NM::SetProperties({{kTimelimit, currentTime}, {kStartTime, NetworkTime()}});
  StopMusicAndKeepPlace();
  RPC<&GameControllerNetwork::RpcListenOnGamePaused>(rooms::To::AllViaServer, false);
}

void GameControllerNetwork::RpcListenOnGamePaused(bool listen) {
  InGamePause::OnGamePaused.Remove(this);
  if (listen) InGamePause::OnGamePaused.Add(this, &GameControllerNetwork::OnGamePaused);
}

void GameControllerNetwork::UnPauseGameNow() {
  const double elapsed = static_cast<double>(RoomTimelimit()) - currentTime;
  NM::SetProperties({{kStartTime, NetworkTime() - elapsed}, {kPaused, false}});
  Log::Info("Unpause game :{}", GetSyncTime());
}

void GameControllerNetwork::OnGameUnPaused() {
  if (isMaster()) RPC<&GameControllerNetwork::RpcListenOnGamePaused>(rooms::To::AllViaServer, true);
  Log::Info(isMaster() ? "Master Game unpaused" : "Game unpaused");
  ResumeMusic();
  // A guest gets here before the master's new origin does.
  if (GM::IsState(State::LevelPlaying) && !MatchIsPaused()) currentTime = SecondsLeftInRoom();
}

void GameControllerNetwork::OnRejoinedPlayerLoaded() {
  levelController->ui->LinkCharactersToPlayers();
  StopRoutine(kStartLoop);
  StopRoutine(kPrepLoop);
  if (NM::GetPropertyBool(kStarted, false)) {
    Log::Info("Rejoined player load start");
    return OnGameRejoin();
  }
  Log::Info("Rejoined player load prep");
  GM::instance->ChangeGameState(State::LevelPreparing);
  levelEvents->onGamePrep();
  StartGamePrep();
}

void GameControllerNetwork::OnGameRejoin() {
  const int secondsLeft = RoomTimelimit();  // the pause at the drop-out has left only these in the room
  GM::instance->ChangeGameState(State::LevelPlaying);
  levelEvents->onGameStart(secondsLeft, true);
  currentTime = secLeftProgress = secondsLeft;
  if (const auto& snapshot = *MigrationController::gameStateSnapShot) gameTimelimit = snapshot->playStateDuration;
  StartRoutine(kStartLoop, GameStartLoop());
  Log::Info("OnGameRejoin:{}", secondsLeft);
}

// Away from the keyboard.

bool GameControllerNetwork::watchesForAfk() const { return afkEnabled && NM::isOnline(); }

void GameControllerNetwork::OnTipsEnd() {
  if (watchesForAfk()) StartAFK();
  RemindToReadyUp();
}

void GameControllerNetwork::StartAFK() {
  TipsManager::OnTipsEnd.Remove(this);
  if (readyBar) readyBar->SetActive(false);
  afkTimer.Stop();
  afkTimer = StartRoutine(CountAfk());
}

Routine GameControllerNetwork::CountAfk() {
  afkTime = maxAfkTime;
  UpdateAFKText();
  for (SecondTicks ticks; afkTime > 0;) {
    if (Input::AnyPointerHeld() || Input::AnyPointerPressed()) afkTime = maxAfkTime;
    co_await NextFrame();
    if (!ticks.Passed()) continue;
    --afkTime;
    UpdateAFKText();
    if (afkBar) afkBar->SetActive(afkTime < maxAfkTime / 2);
  }
  AbortGame();
  OnForceQuit();
}

void GameControllerNetwork::StopAFK() {
  if (!afkTimer.running()) return;
  afkTimer.Stop();
  if (afkBar) afkBar->SetActive(false);
}

void GameControllerNetwork::UpdateAFKText() {
  if (afkText) afkText->SetParameter("time", Format("{}", afkTime));
}

// Leaving.

void GameControllerNetwork::GoBackToLobby() {
  if (isMaster()) NM::SetProperty(kInGame, false);
  RPC<&GameControllerNetwork::RpcPlayerQuitGame>(rooms::To::AllViaServer, localPlayerID());
  GameControllerBase::GoBackToLobby();
}

void GameControllerNetwork::AbortGame() {
  RPC<&GameControllerNetwork::RpcPlayerQuitGame>(rooms::To::AllViaServer, localPlayerID());
  GameControllerBase::AbortGame();
  NM::MarkMatchAborted();  // last: in an aborted room the pause would not send its abort notice
}

}  // namespace potluck
