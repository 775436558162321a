/*
 * Keeps the application's state and moves it between lobby and match, whose scene is loaded on top
 * of the lobby and later unloaded. ChangeGameState sets the frame rates and announces the change,
 * while LoadGameScene changes the state silently and starts a delayed load that CancelMatchLoad
 * can undo. The ways back raise OnQuitGame and end in DelayUnload, which picks the scene from the
 * current mode.
 */
#include "match/gm.h"

#include "engine/core/scenes.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/obj_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/pages/ui_page_base.h"
#include "kitchen/objects/object_base_class.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "match/board/level_controller.h"
#include "match/scene_numbers.h"
#include "multiplayer/lobby/loading_canvas.h"
#include "multiplayer/lobby/room_lobby_page.h"
#include "multiplayer/lobby/top_panel.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/players/photon_custom_player.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/global_save.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

using NM = PhotonNetworkManager;

constexpr int kLowestQuality = 2;  // of the power-save setting
constexpr int kTutorialTheme = 1;
constexpr int kTutorialLevel = 0;
constexpr float kReturnPageSeconds = 3;
constexpr float kUnloadDelay = 0.5f;  // lets the loading page cover the match first

int MatchSceneOfMode() {
  if (NM::isTutor()) return kTutorialMatchScene;
  return NM::isSolo() ? kSoloMatchScene : kNetworkMatchScene;
}

void LogSlot(int index, const SlotUI& slot) {
  const auto spelled = [](bool value) { return value ? "True" : "False"; };
  Log::Info("Slot{}, IsLocal:{}, isLocked:{}", index, spelled(slot.isLocal), spelled(slot.locked));
  for (ObjectType type : {ObjectType::Ingredient, ObjectType::Tool, ObjectType::Recipe}) {
    // A slot can hold several kinds at once and gets one line for each; an object without data is
    // logged with id -1.
    const ObjectBaseClass* held = slot.Find(type);
    if (!held) continue;
    Log::Info(R"(Slot{}, {}:{{"data":{},"objectType":{},"sending":{},"state":{},"progressInt":{},"progressFloat":{}}})",
              index, ToLower(NameOf(type)), held->data ? held->data->id : -1, type, held->sending, held->state,
              held->progressInt, held->progressFloat);
  }
}

}  // namespace

LevelDesignData* GM::levelDesignData() { return DataBase::instance ? DataBase::instance->levelDesignData : nullptr; }

void GM::Awake() {
  // Without a save, the main scene was opened without the start-up scene.
  if (!LocalSaveLoad::isLoaded) {
    Scenes::Load(kStartUpScene);
    // Returns before instance is touched, so no half-prepared manager gets registered.
    SetEnabled(false);
    return;
  }
  // The newest manager wins: an earlier one is destroyed together with its object.
  if (instance) instance->object().Destroy();
  instance = this;
  Time::SetTargetFrameRate(LOW_FRAMERATE);
  Time::SetRestingFrameRate(RESTING_FRAMERATE);
  if (FingerTrackingCanvas) FingerTrackingCanvas->SetActive(visibleClicking);
  Editor = false;
  hidePlayground = true;
  for (ToolData* tool : levelDesignData()->toolsList) tool->ApplyUpgradeMultipliers();
}

void GM::Start() { ChangeGameState(GameState::Offline); }

void GM::ChangeGameState(GameState state) {
  lastState = std::exchange(gameState, state);
  // Relies on the order of the enum: LevelStarting and the states after it count as a match.
  const bool inMatch = state >= GameState::LevelStarting;
  Time::SetTargetFrameRate(inMatch && GlobalSave::data->powerSave != kLowestQuality ? HIGH_FRAMERATE : LOW_FRAMERATE);
  Time::SetRestingFrameRate(inMatch ? 0 : RESTING_FRAMERATE);  // a match's clock and cooks never merely loop
  OnStateChange();
}

void GM::LoadGameScene(float delay) {
  gameState = GameState::LevelStarting;  // unannounced: the lobby is still on screen
  Time::SetRestingFrameRate(0);
  loadCancelled_ = false;
  sceneLoad_ = StartRoutine(LoadGameSceneAfter(delay));
}

Routine GM::LoadGameSceneAfter(float delay) {
  // Chosen before the wait, so a change of mode during the delay does not alter what is loaded.
  const int scene = MatchSceneOfMode();
  co_await Seconds(delay);
  OnStartLoadingGameScene();
  SimpleLoadScene(scene);
}

// What the match's own Leave does in the warm-up, for a match that has no controller yet.
void GM::TellOthersOfWalkOut() {
  // Solo and tutorial matches have nobody to tell.
  if ((!NM::isParty() && !NM::isOnline()) || !NM::isInRoom()) return;
  if (PhotonCustomPlayer* me = NM::localPlayer(); me && !NM::enableAI()) me->PlayerAborted();
  NM::MarkMatchAborted();
}

bool GM::CancelMatchLoad() {
  if (!IsState(GameState::LevelStarting)) return false;
  // A repeated call still answers true but does the work just once; LoadGameScene clears the flag
  // for the next match.
  if (std::exchange(loadCancelled_, true)) return true;
  if (LoadingCanvas* pages = LoadingCanvas::instance) pages->StopLoadingAll();
  TellOthersOfWalkOut();
  // While the routine runs, the scene has not been asked for, and stopping it is enough.
  // Afterwards the load is under way or done and has to be unloaded.
  if (sceneLoad_.running()) {
    sceneLoad_.Stop();
  } else {
    StartRoutine(DelayUnload());
  }
  return true;
}

void GM::SimpleLoadScene(int scene) { Scenes::LoadAdditive(scene); }

void GM::StartTutorial() { StartRoutine(TutorialStartLoop()); }

Routine GM::TutorialStartLoop() {
  NM::SetCurrentMode(GameMode::Tutorial);
  rooms::Client& client = rooms::Client::Get();
  client.Disconnect();
  client.SetOfflineMode(true);
  NM::instance->SetRoomName("Tutorial Game");
  client.Create(NM::instance->RoomName());
  ChangeGameState(GameState::Offline);

  // The room yields its local player some time after Create, and the level is selected only once
  // that player exists.
  co_await Until([] { return NM::localPlayer() != nullptr; });
  roomLobby->RPCLevelSelected(kTutorialTheme, kTutorialLevel);
  roomLobby->StartTutor();
}

void GM::GoBackToReady() {
  ReturnToLobbyState();
  // The master alone reopens the room, so that players can join again before the next match.
  if (NM::isMaster()) rooms::Client::Get().SetRoomOpen(true);
  QuitBehindLoadingPage();
  if (onlineTopPanel) onlineTopPanel->ToLobbyPage();
  StartRoutine(DelayUnload());
}

void GM::GoBackToLobby() {
  ReturnToLobbyState();
  QuitBehindLoadingPage();
  if (onlineTopPanel) onlineTopPanel->ConfirmedLeaveLobby();
  StartRoutine(DelayUnload());
}

void GM::GoBackToOnlineMode() {
  ChangeGameState(GameState::Lobby);
  QuitBehindLoadingPage();
  if (onlineTopPanel) onlineTopPanel->BackToOnlineMode();
  StartRoutine(DelayUnload());
}

void GM::GoBackToMenu() {
  ReturnToLobbyState();
  // Raises the quit event without the loading page that covers the other ways back.
  OnQuitGame();
  StartRoutine(DelayUnload());
}

void GM::GoBackToLobbyFromTutor() {
  // Leaves the game state alone and sends no return analytics, unlike the returns from a normal
  // match.
  QuitBehindLoadingPage();
  NM::instance->LeaveRoom();
  StartRoutine(DelayUnload());
}

void GM::ReturnToLobbyState() {
  OnReturnLobbyAnalytic(NM::CurrentMode());
  ChangeGameState(GameState::Lobby);
}

void GM::QuitBehindLoadingPage() {
  OnQuitGame();
  if (LoadingCanvas* pages = LoadingCanvas::instance) {
    // The page is asked to stay for 3 seconds and the unloading begins after 0.5, so the scene
    // disappears behind it.
    StartRoutine(pages->StartFakeLoad(pages->returningToLobbyLoadingScreen, 0, kReturnPageSeconds));
  }
}

Routine GM::DelayUnload() {
  co_await Seconds(kUnloadDelay);
  OnStartUnloadingGameScene();
  // The mode is read after the wait, so it must still be that of the match, or another scene would
  // be named.
  Scenes::Unload(MatchSceneOfMode());
}

void GM::BugReportLogAdditions() const {
  LevelController* board = LevelController::instance;
  // Outside a match there is no level to describe, and nothing is logged.
  if (!board || !board->currentLevel) return;
  Log::Info(PlayFabData::serverTime->ToString());
  Log::Info(board->DescribeLevel());
  for (int i = 0; i < board->localTable->numSlots(); ++i) LogSlot(i, *board->localTable->slots[i]);
}

}  // namespace potluck
