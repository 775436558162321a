#pragma once

#include "match/controllers/game_controller_base.h"

namespace potluck {

// The controller of Party and Online matches. The clock lives in the room's properties: the master arms it once, and
// every client counts the same seconds from the shared network time and ends the match by itself.
class GameControllerNetwork : public GameControllerBase {
 public:
  static inline StaticEvent<> OnForceQuit;  // the local player was idle for too long and has been removed

  // The running controller, if it is of this kind.
  static GameControllerNetwork* get() { return dynamic_cast<GameControllerNetwork*>(instance.get()); }

  // Set by the scene.
  bool afkEnabled = false;  // counts only in Online matches
  int maxAfkTime = 40;      // seconds
  Ref<Object> afkBar;
  Ref<Text> afkText;  // its term has the parameter "time"
  Ref<Object> readyBar;

  int afkTime = 0;  // seconds left

  int localPlayerID() const;
  double GetSyncTime() const;   // seconds since the clock's origin; negative before it
  bool IsAllPlayerReadyPrep();  // also refreshes the ready counters

  void LocalInit() override;
  void RpcOnGameStart(int stateDuration) override;
  virtual void OnGameRejoin();
  void UnPauseGameNow() override;
  void FinishGameNow() override;
  void GoBackToLobby() override;
  void AbortGame() override;
  bool canUpdate() const override { return MasterInOpenKitchen(); }

  // Removing a player who is away.
  void StartAFK();
  void StopAFK();
  void UpdateAFKText();

 protected:
  void Awake() override;
  void Start() override;

  Routine GameInitLoop() override;
  Routine GamePrepLoop() override;
  Routine GameStartLoop() override;
  void ExecuteOnGameEnd() override;

 private:
  void TakeMatchLength();
  void SeatBots();
  void ReadyBots();
  void ArmClock();
  bool ClockHasBegun() const;
  int SecondsLeftInRoom() const;
  Routine NextTick();

  void OnGamePaused();
  void OnGameUnPaused();
  void RpcListenOnGamePaused(bool listen);
  void RpcPlayerQuitGame(int /*playerID*/) {}  // the room's own leave notice does the work
  void OnRejoinedPlayerLoaded();
  void OnBecomeMaster();

  bool watchesForAfk() const;
  void OnTipsEnd();
  Routine CountAfk();

  bool hasMatchLength_ = false;  // only a master has taken it from the level
  RoutineHandle afkTimer;
};

class GameControllerOnline : public GameControllerNetwork {};

}  // namespace potluck
