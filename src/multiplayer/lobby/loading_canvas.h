#pragma once

#include <vector>

#include "engine/core/core.h"
#include "match/game_mode.h"
#include "multiplayer/matchmaking/match_making_type.h"
#include "online/rooms/view.h"

namespace potluck {

class Image;
class LocalHostJoinPage;
class OnlineLobbyPage;
class UI_PageBase;

// The three full-screen loading pages between the menus and a match: the lobby page while a room is hosted or joined,
// the match page while a match scene loads or a rejoin restores one, and the page on the way back. It opens and closes
// them in answer to the attempts, the lobby's ready-up, the warm-up and the rejoin, and gives the pages their ways
// out. A newer one takes the place of an older one.
class LoadingCanvas : public rooms::View {
 public:
  static inline Instance<LoadingCanvas> instance;

  static inline StaticEvent<> GameLoadAborted;
  static inline StaticEvent<> RpcPlayerQuitGame;    // for the music, should anything raise it
  static inline StaticEvent<> OnMatchPageOutlived;  // the match's page stands well past its load: the match says so
  Event<UI_PageBase&> OnDoneLoading;                // with each page that closes

  // Set by the scene.
  bool debugMode = true;
  Ref<UI_PageBase> gameLobbyLoadingScreen;
  Ref<UI_PageBase> gameLoadingScreen;
  Ref<UI_PageBase> returningToLobbyLoadingScreen;
  Ref<Object> HostContent, GuestContent, SoloContent;  // of the lobby page
  Ref<OnlineLobbyPage> onlineLobby;
  Ref<LocalHostJoinPage> localLobby;
  Ref<Image> themeLoadingBackground;     // of the match page
  Ref<Object> matchLeave, matchLeaving;  // the match page's button, and what it says once tapped
  Hook OnAbortTimeout;

  bool gameAborted = false;  // the abort call has come

  // ---- Pages, each in a routine of this component ----

  Routine StartLoading(Ref<UI_PageBase> page, float delay);
  Routine DoneLoading(Ref<UI_PageBase> page, float delay);
  Routine StartFakeLoad(Ref<UI_PageBase> page, float delayStart, float duration);
  void
  LeaveWhileMatchLoads();  // the back key on the match's loading page: the room's own way out, which stops the load
  void StopLoadingAll();   // closes the lobby and match pages at once, and forgets any opening of them still to come
  void MultiplayerJoinRoomBase_OnPlayerRejoining();  // the manager found the party room in its match

  // ---- Ways out, for the pages' controls ----

  void AbortHost();
  void AbortGuest();
  void StartAbortTimeout();
  void LeaveMatchPage();  // the match page's button: as the back key, with the time-out behind it
  void ReloadGame();

 private:
  struct Opening {
    Ref<UI_PageBase> page;
    RoutineHandle routine;
  };

  void Awake() override;

  void Open(const Ref<UI_PageBase>& page, float delay);
  void Close(const Ref<UI_PageBase>& page, float delay);
  void ShowContent(bool host, bool guest, bool solo);
  void Abort(MatchMakingType type);
  Routine AbortTimeout();
  void WatchMatchPage(bool rejoining);
  Routine MatchPageWatch(bool rejoining);
  static bool WarmUpWentBy(float toldSecondsAgo);  // a while ago, on a phone in the room whose own scene is up

  void OnStartMatchMaking(GameMode mode, bool rejoining);
  void OnStartHosting(GameMode mode, bool rejoining);
  void OnJoinResult(GameMode mode, bool rejoining);
  void OnAllPlayerReadyLobby();
  void RpcOnGameAborted();

  std::vector<Opening> openings_;  // still waiting for their delay
  RoutineHandle matchPageWatch_;
};

}  // namespace potluck
