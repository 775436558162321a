#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "match/game_mode.h"
#include "online/rooms/view.h"

namespace potluck {

class LevelController;
class LevelEvents;
class SlotUI;
class Text;
class UI_PageBase;

// Runs the phases of one match on top of the level board: set-up, warm-up, clock and end. Each match scene holds one
// controller of its own kind; this base has what the kinds share.
class GameControllerBase : public rooms::View {
 public:
  using GameAnalytic = StaticEvent<GameMode, const std::string&, const std::string&>;  // mode, match id, level id

  static constexpr int readyUpMetaMaxTimes = 4;  // how often a player gets the ready-up reminder, ever

  static inline Instance<GameControllerBase> instance;

  static inline StaticEvent<> OnGameEnd;  // the clock has reached zero
  static inline StaticEvent<> PlayerAbortGame;
  static inline GameAnalytic OnGameStartAnalytic;
  static inline GameAnalytic OnAbortGameAnalytic;
  static inline StaticEvent<GameMode> OnReadyUpAnalytic;

  // Set by the scene.
  bool debugMode = false;
  Ref<UI_PageBase> readyUpPage;
  Ref<Object> pingNumberContainer;
  Hook OnGameAborted;
  int readUpTime = 15;           // seconds before the ready-up reminder
  float binnedRespawnDelay = 2;  // seconds for which a binned order or plate holds back the next

  // The clock, in seconds.
  int gameTimelimit = 150;
  int currentTime = 0;      // left
  int secLeftProgress = 0;  // above half the limit until half time has been raised
  bool gameStarted = false;
  bool halfTime = false;  // these three only travel in the rejoin snapshot
  bool left30 = false;
  bool left10 = false;

  // Binned objects that still hold back a refill. The board adds to them on the master; they decay every second.
  float recipeBinned = 0;
  float plateBinned = 0;

  bool isMaster() const;
  virtual bool IsMe(int playerID) const;
  double GetTimeElapse(double baseTime) const;

  // Set-up and warm-up.
  virtual void LocalInit() {}  // the board has been set up on this client
  void StartGameInit();        // every player's scene is up
  void StartGamePrep();
  void StartReadyUpCountDown();
  void StopReadyUpCountDown();
  virtual void RpcOnGamePrep();

  // The clock and the end. Each client makes these calls for itself.
  virtual void RpcOnGameStart(int stateDuration);
  virtual void UnPauseGameNow() {}
  virtual void FinishGameNow() {}  // a debug shortcut
  virtual void RpcOnGameEnd(int score);
  virtual void RpcOnTimeOut();
  void RpcOnScoreBoard();

  // The end is the master's: at its time-out it sends what it counted, and every phone's score board opens with that
  // tally, after its own time-out. A phone that gets it first ends its match there; a master that takes over an
  // ended match before a tally came sends its own.
  void SendTally();
  void RpcMatchTally(int score, const std::vector<int>& served, int cooks);
  bool tallied = false;

  // Leaving.
  virtual void GoBackToLobby();  // after the results: back to the room's lobby
  virtual void AbortGame();      // during the match: out of the room

  // What happens to a customer's order. Only a solo match has customers.
  virtual void Recipe_OnRecipeDone(int /*customerID*/) {}
  virtual void Recipe_OnRecipeDelivered(int /*customerID*/) {}
  virtual void Recipe_OnRecipeTrashed(int /*customerID*/) {}
  virtual void RpcOnOrderDone(int playerID, int stars, float timeUsed, int recipeID, int score);

  // Shows everybody, at a player's avatar, that their tool is at work.
  virtual void ToolAction(int playerID, int toolID, bool isBurning);
  virtual void RpcToolAction(int playerID, int toolID, bool isBurning);

  // The upkeep of orders and plates.
  virtual bool canUpdate() const { return true; }
  virtual void UpdatePerSecond();
  virtual void CheckRecipesAndPlates();
  void CheckRecipes();
  void CheckPlates();

 protected:
  static constexpr const char* kPrepLoop = "GamePrepLoop";
  static constexpr const char* kStartLoop = "GameStartLoop";

  void Awake() override;
  void Start() override;
  void Update() override;

  virtual Routine GameInitLoop();
  virtual Routine GamePrepLoop() { return {}; }
  virtual Routine GameStartLoop() { return {}; }
  virtual Routine GameEndLoop();
  virtual void ExecuteOnGameEnd() { OnGameEnd(); }

  // Steps that timed matches share.
  bool MasterInOpenKitchen() const;
  void StartUpkeep();
  Routine SpawnToolsAndPlates();
  void RemindToReadyUp();
  void SetTimelimit(int seconds);
  void AnnounceSecond();
  static void CountMatchForAds();
  static void HidePanelsUnder(const std::vector<Ref<SlotUI>>& slots);

  template <class... Args>
  void Trace(fmt::format_string<Args...> format, Args&&... args) const {
    if (debugMode) Log::Info(Format(format, std::forward<Args>(args)...));
  }

  Ref<LevelController> levelController;
  Ref<LevelEvents> levelEvents;

 private:
  Routine EnterWarmUpOnTime();
  Routine ReadUpCountDown();
  void Report(const GameAnalytic& analytic) const;

  Ref<Text> pingNumberText;
};

}  // namespace potluck
