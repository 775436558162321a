#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"

namespace potluck {

class LoadingCanvas;
class PhotonCustomPlayer;
class RoomLobbyPage;
class Text;
class UIController;
class UI_PageBase;
class UI_PageTracker;

// The ways out of the room lobby, and the countdown that removes an idle player from it.
class TopPanel : public Component {
 public:
  // Mode, level id, match id.
  using TopPanelAnalytic = StaticEvent<const std::string&, const std::string&, const std::string&>;

  static inline Instance<TopPanel> instance;

  static inline StaticEvent<> OnOnlineModeExitAttempt;
  static inline StaticEvent<> OnConfirmLevelSelect;
  static inline StaticEvent<> OnLoadBack;  // back in the menus, and the loading page has closed
  static inline TopPanelAnalytic OnReturnLobbyAnalytic;

  // Set by the scene.
  Ref<UI_PageBase> thisPage;
  Ref<UI_PageBase> levelSelectPage;
  Ref<UI_PageBase> onlineModePage;  // where the way back to the online mode ends
  Ref<LoadingCanvas> loadingCanvas;
  Ref<UI_PageTracker> pageTracker;
  Ref<UIController> confirmLevelPage;
  bool afkEnabled = false;
  Ref<Object> afkBar, readyBar;
  Ref<Text> afkText;  // its term has a "time" parameter
  int maxAfkTime = 25;
  Hook AFKDisconnected;

  bool closing = false;
  int afkTime = 0;

  void LeaveLobbyPage();  // asks first in a party or online room
  void ConfirmedLeaveLobby();
  bool MayLeave() const;  // the bar's way out works now
  void BackToOnlineMode();
  void ToLobbyPage();  // back from a match, staying in the room

  void StartAFK();
  void StopAFK();
  bool afkRunning() const { return afkTimer.running(); }
  void UpdateAFKText();

 private:
  void Awake() override;
  void OnDestroy() override;

  void PhotonCustomPlayer_OnPlayerDisconnectedFromPhoton(PhotonCustomPlayer& player, int playerID, int var);
  void ControllerBase_PlayerAbortGame();
  void RoomTurnedAway();
  void StartLeaving();
  UI_PageBase* returningPage() const;
  void OpenLoading();
  void CloseLoading();
  void RaiseReturnAnalytic();
  void CloseRoomPagesOver(UI_PageBase* kept);
  bool ConfirmationLeftAlone() const;
  Routine LoadBack();
  Routine LoadBackToOnlineMode();
  Routine LoadLobby();
  Routine AFKCountDown();

  RoutineHandle afkTimer;
  RoutineHandle toLobby_;  // the way back into the lobby after a match
};

// What the lobby's bar shows: the room and kitchen names, a panel for each seat, the room code and the bot switch.
class SoloTopPanel : public Component {
 public:
  struct PlayerPanel {
    Ref<Object> obj;
    Ref<Object> playerActive;
  };

  // Set by the scene.
  bool roomLobby = false;
  std::vector<PlayerPanel> playerPanels;
  Ref<Text> restaurantText, kitchenNameText;
  Ref<Object> roomIdHolder;
  Ref<Object> botButton, botYes, botNo;
  Ref<RoomLobbyPage> roomLobbyPage;
  Ref<UI_PageBase> setRestaurantNamePage, setPlayerNamePage, setCosmeticPage;

  void RefreshRoomName();
  void RefreshKitchen();
  void RefreshAll();
  void UpdatActivePlayerPanel();
  void UpdateRoomIdTile();
  void UpdateBotButton();
  void ToggleBotButton();
  void OpenRestaurantNameSetting();
  void OpenSetPlayerName();
  void OpenSetCosmetic();

 private:
  void Awake() override;
  void OnEnable() override { RefreshAll(); }
  void OnPlayerJoined(PhotonCustomPlayer& player, int playerID, int var);
  void OnPlayerDeleted(PhotonCustomPlayer& player);
};

}  // namespace potluck
