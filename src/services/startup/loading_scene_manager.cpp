/*
 * Moves the start-up scene through its steps, with one check per frame in Update. DoneAnimation
 * leaves the splash and raises OnPublisherLoaded; after that Watch times stalls. Once
 * Authentication::loggedIn is set, Advance starts loading the main scene when title and player
 * data are complete, later activates it and calls WelcomePlayer. The start-up scene then stays
 * until one of the events subscribed to in Awake triggers Unload.
 */
#include "services/startup/loading_scene_manager.h"

#include "engine/core/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/common/utils.h"
#include "foundation/localization/localization.h"
#include "foundation/sound/mixers.h"
#include "match/controllers/game_controller_tutorial.h"
#include "match/gm.h"
#include "match/scene_numbers.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/matchmaking/multiplayer_join_room_base.h"
#include "services/login/authentication.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"
#include "services/title_data/play_fab_title_consumer.h"

namespace potluck {
namespace {

// Shares of the bar.
constexpr float kSceneShare = 0.35f;
// Together the shares make a full bar: 0.35 for the scene, 0.35 for title data and 3 downloads of
// 0.1 each.
constexpr float kTitleDataShare = 0.35f;
constexpr float kDownloadShare = 0.1f;
constexpr int kDownloads = 3;
constexpr float kBarSpeed = 0.36f;  // a second

constexpr float kTimeoutSeconds = 20;
// Starting this far below zero, the timer needs over eleven days to reach the limit, so no second
// dialog opens over the first while the target stands still.
constexpr float kWhileDialogIsOpen = -999999;

void ApplyMute(const AudioMixer& mixer, const char* key) {
  mixer.SetVolume(Preferences::GetInt(key) == kMutedVolume ? kMutedVolume : 0);
}

}  // namespace

void LoadingSceneManager::Awake() {
  PhotonNetworkManager::NoneRejoin.Add(this, &LoadingSceneManager::Unload);
  MultiplayerJoinRoomBase::OnPlayerRejoining.Add(this, &LoadingSceneManager::Unload);
  GameControllerTutorial::DoneSceneLoad.Add(this, &LoadingSceneManager::GameControllerTutorial_DoneSceneLoad);
  // Clears what an earlier run of this scene may have left; otherwise Advance would not wait for
  // the new login.
  Authentication::loggedIn = false;
}

void LoadingSceneManager::Start() {
  PhotonNetworkManager::instance->roomListReceived = false;
  ApplyMute(kBgmMixer, kBgmVolumeKey);
  ApplyMute(kSfxMixer, kSfxVolumeKey);
}

void LoadingSceneManager::DebugLog(std::string_view message) const {
  if (debugMode) Utils::Log(message, this);
}

void LoadingSceneManager::DoneAnimation() {
  DebugLog("Done animation");
  Reach(Step::Downloading);
  OnPublisherLoaded();
}

void LoadingSceneManager::Reach(Step step) {
  loadingSteps = step;
  // The enum's numbers go out as analytics values, so reordering Step would change what they
  // report.
  OnLoadingAnalytic(static_cast<int>(step));
}

void LoadingSceneManager::Update() {
  const float target = TargetProgress();
  ShowProgress(target);
  if (loadingSteps == Step::Splash) return;
  Watch(target);
  if (Authentication::loggedIn) Advance();
}

float LoadingSceneManager::TargetProgress() const {
  // Counts 0 until Advance starts the load; with title data and all three downloads complete, the
  // target then stands at 0.65.
  const float scene = asyncOperation ? asyncOperation->progress() : 0;
  const auto downloads = static_cast<float>(PlayFabData::instance->progress());
  return scene * kSceneShare + playFabTitleConsumer->GetReceivedProgress() * kTitleDataShare +
         downloads * kDownloadShare;
}

void LoadingSceneManager::ShowProgress(float target) {
  // At 0.36 a second, a full sweep takes about 2.8 seconds, so the bar can lag behind the real
  // progress.
  loadingBar->fillAmount = MoveTowards(loadingBar->fillAmount, target, Time::Delta() * kBarSpeed);
  const std::string label = playFabTitleConsumer->allTitleDataRecieved()
                                ? Localization::Term("System/Loading_Retreive_Info", "Retrieving player info...")
                                : Localization::Term("System/Loading_Retreive_Data", "Retrieving game data...");
  loadingText->text = Format("{}  {}%", label, FloorToInt(loadingBar->fillAmount * 100));
}

void LoadingSceneManager::Watch(float target) {
  // Only a target above the last frame's counts as progress; an equal or lower one lets the timer
  // run on.
  const bool rose = target > std::exchange(preLoadingPhase, target);
  timeout = rose ? 0 : timeout + Time::Delta();
  if (timeout < kTimeoutSeconds) return;
  timeout = kWhileDialogIsOpen;
  Timeout();
}

void LoadingSceneManager::Timeout() {
  Log::Warning("Loading timeout");
  PhotonNetworkManager::ShowSystemDialog(ToUpper(Localization::Term("Common/Error", "Error")),
                                         Localization::Term("Messages/Loading_Timeout", "Loading timeout"),
                                         Localization::Term("System/Reload_Game", "Reload game"), LocalSaveLoad::Reload,
                                         {this, [this] { timeout = 0; }});
}

void LoadingSceneManager::Advance() {
  // The empty asyncOperation makes this branch run once; it stays set afterwards.
  if (!asyncOperation && playFabTitleConsumer->allTitleDataRecieved() &&
      PlayFabData::instance->progress() == kDownloads) {
    asyncOperation = Scenes::LoadAdditive(kMainScene);
    Reach(Step::LoadingMainScene);
  }
  // Whether there is a match to go back to shows only in the room list.
  const bool needsRoomList = PlayFabData::wasInGameInfo->inRoom && !PhotonNetworkManager::instance->roomListReceived;
  // The step is tested first because it is reached only with asyncOperation set, which makes the
  // dereference valid.
  if (loadingSteps == Step::LoadingMainScene && asyncOperation->isDone() && !needsRoomList) {
    Scenes::SetActive(kMainScene);
    Reach(Step::Done);
    WelcomePlayer();
  }
}

void LoadingSceneManager::WelcomePlayer() {
  bool& doneTutorial = LocalSaveLoad::data->player.meta_doneTutorial;
  if (!doneTutorial && Preferences::GetString(kTutorialCompleteKey) != "true") {
    DebugLog("New User! Show Tutorial");
    GM::instance->StartTutorial();
    const std::string name = Random::Pick(PlayFabTitleConsumer::localTitleData->starterNames);
    if (!name.empty()) PlayFabData::instance->UpdatePlayerName(ToUpper(name));
    return;
  }
  // A player known only by the preference gets the flag copied into the save; with the flag
  // already set, nothing is saved here.
  if (!std::exchange(doneTutorial, true)) LocalSaveLoad::TrySave();
  DebugLog("Old User, dont show tutorial");
  PlayFabData::instance->ValidateData();
  PhotonNetworkManager::instance->CheckWasInRoom();
}

void LoadingSceneManager::GameControllerTutorial_DoneSceneLoad() {
  DebugLog("Tutorial loaded, unload loading screen");
  Unload();
}

void LoadingSceneManager::Unload() { Scenes::Unload(kStartUpScene); }

}  // namespace potluck
