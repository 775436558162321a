#pragma once

#include <optional>

#include "engine/core/core.h"
#include "engine/core/scenes.h"

namespace potluck {

class Image;
class PlayFabTitleConsumer;
class Text;

// Runs the start-up scene: after the splash it shows the progress of login, title data and player data, loads the main
// scene, and hands a new player to the tutorial and any other to the rejoin check. When nothing moves, it offers a
// reload.
class LoadingSceneManager : public Component {
 public:
  static constexpr char kTutorialCompleteKey[] = "tutorialComplete";  // a preference; "true" skips the tutorial

  static inline StaticEvent<int> OnLoadingAnalytic;  // 1 splash over, 2 main scene loading, 3 main scene active
  static inline StaticEvent<> OnPublisherLoaded;     // starts the login
  static inline StaticEvent<> OnNoConnection;

  // Set by the scene.
  bool debugMode = true;
  Ref<PlayFabTitleConsumer> playFabTitleConsumer;
  Ref<Image> loadingBar;
  Ref<Text> loadingText;

  void DoneAnimation();  // at the splash's last frame
  void Unload();

 private:
  enum class Step { Splash, Downloading, LoadingMainScene, Done };

  void Awake() override;
  void Start() override;
  void Update() override;

  float TargetProgress() const;
  void ShowProgress(float target);
  void Watch(float target);
  void Timeout();
  void Advance();
  void Reach(Step step);
  void WelcomePlayer();
  void GameControllerTutorial_DoneSceneLoad();
  void DebugLog(std::string_view message) const;

  std::optional<SceneLoad> asyncOperation;
  Step loadingSteps = Step::Splash;
  float timeout = 0;          // seconds without progress
  float preLoadingPhase = 0;  // the last frame's target
};

}  // namespace potluck
