#pragma once

#include "engine/core/core.h"
#include "match/game_mode.h"

namespace potluck {

class CharacterCustomisationPanel;
class LevelData;
class LevelDesignData;
class MarketBoard;
class RoomLobbyPage;
class TopPanel;

// The game-state manager. It lives in the main scene, knows which phase the game is in, and loads a match scene beside
// the menus and unloads it again.
class GM : public Component {
 public:
  enum class GameState {
    Offline,         // no room
    Lobby,           // in the menus or a room's lobby
    LevelSelect,     // nothing enters it
    LevelStarting,   // the match scene loads and is set up
    LevelPreparing,  // the warm-up: the board is set, the clock stands
    LevelPlaying,
    LevelEnding,  // time is out; the score board
  };

  static constexpr int LOW_FRAMERATE = 30;
  static constexpr int HIGH_FRAMERATE = 60;
  static constexpr int RESTING_FRAMERATE = 1;  // the menus, once the player has left them alone: a countdown ticks on

  static inline Instance<GM> instance;

  static inline StaticEvent<> OnStartLoadingGameScene;
  static inline StaticEvent<> OnStartUnloadingGameScene;  // while the match scene is still there
  static inline StaticEvent<> OnQuitGame;                 // on every way back from a match
  static inline StaticEvent<> OnStateChange;
  static inline StaticEvent<GameMode> OnReturnLobbyAnalytic;

  GameState gameState = GameState::Offline;
  GameState lastState = GameState::Offline;
  LevelData* selectedLevel = nullptr;  // of the coming or running match

  // Debug switches.
  bool Editor = false;           // short matches and relaxed lobby rules
  int editorMode_Duration = 10;  // seconds
  bool bot = false;
  bool hidePlayground = true;
  bool visibleClicking = false;
  bool tapToFinishRecipeInstantly = false;
  bool exhibitionMode = false;
  bool temporaryUnlockAllLevels = false;
  bool temporaryUnlockAllCosmetics = false;

  // Set by the scene.
  Ref<Object> FingerTrackingCanvas;
  Ref<TopPanel> onlineTopPanel;
  Ref<RoomLobbyPage> roomLobby;
  Ref<MarketBoard> marketBoard;
  Ref<CharacterCustomisationPanel> customisationPanel;

  static LevelDesignData* levelDesignData();

  // The state. Both questions answer false while there is no manager.
  static bool IsState(GameState state) { return instance && instance->gameState == state; }
  static bool IsKitchenOpen() { return IsState(GameState::LevelPreparing) || IsState(GameState::LevelPlaying); }
  void ChangeGameState(GameState state);

  // Into a match.
  void LoadGameScene(float delay);
  // A leave while the match scene is still loading: the load stops, and what it had shown of the match goes again.
  // The others are told as when a player walks out of the warm-up. False when no match was loading. Once called off,
  // a load stays so until the next one: a second call answers true and does nothing, and the warm-up that the master
  // may still announce is not entered.
  bool CancelMatchLoad();
  bool matchLoadCancelled() const { return loadCancelled_; }
  void SimpleLoadScene(int scene);
  void StartTutorial();

  // Out of a match. Each unloads the match scene half a second later.
  void GoBackToReady();  // to the room's lobby, staying in the room
  void GoBackToLobby();  // out of the room's lobby too
  void GoBackToOnlineMode();
  void GoBackToMenu();  // without a loading page, and the menus stay as they are
  void GoBackToLobbyFromTutor();

  // Writes the running match's level and the local table to the log.
  void BugReportLogAdditions() const;

 private:
  void Awake() override;
  void Start() override;

  Routine LoadGameSceneAfter(float delay);
  Routine TutorialStartLoop();
  void ReturnToLobbyState();
  void QuitBehindLoadingPage();
  static void TellOthersOfWalkOut();
  Routine DelayUnload();

  RoutineHandle sceneLoad_;     // until the match scene is asked for
  bool loadCancelled_ = false;  // the match that loads has been called off by this player's leave
};

}  // namespace potluck
