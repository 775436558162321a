#pragma once

#include "engine/core/core.h"
#include "online/rooms/view.h"

namespace potluck {

class UI_PageBase;

// The three full-screen loading pages between the menus and a match.
class LoadingCanvas : public rooms::View {
 public:
  static inline Instance<LoadingCanvas> instance;

  static inline StaticEvent<> GameLoadAborted;
  static inline StaticEvent<> RpcPlayerQuitGame;
  Event<UI_PageBase&> OnDoneLoading;

  // Set by the scene.
  Ref<UI_PageBase> gameLobbyLoadingScreen;
  Ref<UI_PageBase> gameLoadingScreen;
  Ref<UI_PageBase> returningToLobbyLoadingScreen;

  Routine StartFakeLoad(Ref<UI_PageBase> page, float delayStart, float duration);
  void StopLoadingAll();
  void MultiplayerJoinRoomBase_OnPlayerRejoining();
};

}  // namespace potluck
