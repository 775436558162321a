#pragma once

#include <string>
#include <vector>

#include "economy/cosmetics/avatar.h"
#include "engine/core/core.h"
#include "foundation/common/clock.h"
#include "match/game_mode.h"
#include "online/rooms/view.h"
#include "screens/results/rewards_data.h"

namespace potluck {

class CosmeticDB;
class CuisineData;
class Experience;
class HardCurrency;
class LevelData;
class LevelSelectPage;
class LoadingCanvas;
class PhotonCustomPlayer;
class SelectedLevelWaitingUI;
class SnapScroller;
class SoftCurrency;
class Text;
class ThemeData;
class ThemeDiscovered;
class ThemeLevelSelectBuilder;
class UI_PageBase;

// The lobby of a room, in every mode: the seats, the choice of a level, the ready-up and the start of the match.
class RoomLobbyPage : public rooms::View {
 public:
  using HostSelectedLevel = StaticEvent<LevelData&>;
  // Mode, match id, "host" or "join", level id, difficulty.
  using MatchAnalytic =
      StaticEvent<GameMode, const std::string&, const std::string&, const std::string&, const std::string&>;

  static inline HostSelectedLevel OnHostSelectedLevel;
  static inline StaticEvent<> OnHostCancelSelectedLevel;
  static inline StaticEvent<> OnGuestLevelReady;
  static inline StaticEvent<> OnAllPlayerReadyLobby;  // the match scene begins to load
  static inline MatchAnalytic OnMatchStartAnalytic;
  static inline StaticEvent<int, int, int> OnStarsGranted;   // gold, amber, purple
  static inline StaticEvent<int, int, int> OnRewardGranted;  // tokens, gems, experience
  static inline StaticEvent<> OnLeftRoom;                    // just before the room is left

  // Set by the scene.
  Hook YouAreNewHostEvent, KitchenIsClosed;
  Hook JoinAsHostEvent, JoinAsOnlineHostEvent, JoinAsGuestEvent, JoinAsOnlineGuestEvent;
  Hook OnlineHostSelectedLevel, OnlineEnoughPlayersEventHost, OnlineEnoughPlayersEventGuest;
  Ref<Object> isWaitingForChefObject;
  float countDownAfterAllPlayerReady = 1;  // seconds between the agreed moment and the match scene's load
  bool debugMode = true;
  Ref<Text> themeInformationName, themeInformationStarCount;
  Ref<SelectedLevelWaitingUI> onlineSelectedLevel;
  Ref<Object> enterButton, unlockButton;
  Ref<SnapScroller> buildingScrollSnap;
  Ref<Object> enterButtonNotification;
  Ref<ThemeDiscovered> themeDiscovered;
  Ref<LoadingCanvas> loadingCanvas;
  Ref<LevelSelectPage> levelSelect;
  std::vector<Ref<Object>> eventSelectButtons;
  Ref<ThemeLevelSelectBuilder> selectBuilder;
  std::vector<Avatar> characters;  // by seat
  SoftCurrency* tokens = nullptr;
  Experience* experience = nullptr;
  HardCurrency* gems = nullptr;

  RewardsData rewardsData, bonusRewardsData;
  bool rewardsSet = false;
  float loadingCounter = 0;  // seconds of loading that the match still waits for

  void SetLoadingCounter(float seconds);
  UI_PageBase* uiPage();
  bool isLeaving() const;
  bool nextLevelChosen() const { return nextLevelChosen_; }  // and waits for this player's return from the results
  static CosmeticDB* cosmeticDB();

  // ---- Seats and the start of the match ----

  void JoinedAsHost();
  void JoinedAsGuest();
  bool IsAllPlayersReadyLobby() const;
  bool IsAllPlayerReadyGame() const;
  void RefreshBotCount();
  void RpcLoadGameScene(double time);
  void StartTutor();
  void RefreshAll();
  void TurnOnAllLobbyCharacters();
  void HideAllLobbyCharacters();
  void UpdateLobbyAvatarsCosmetics();
  void PlayerReturnToLobby();
  // A match is on its way: the scene-load call has gone out or come in. Cleared back in the lobby.

  // ---- The level ----

  void SelectLevel(int themeID, int levelID);
  void SelectLevel(int themeID, int levelID, bool disableBot);
  void RPCLevelSelected(int themeID, int levelID);
  void HostCancelSelectLevel();
  void RPCCancelSelectLevel();
  void CancelConfirmLevel();
  void CheckFTUECompleted();
  void LevelSlot_OnHostSelectedLevel(LevelData& level);

  // The online countdown.
  void RPCOnlineLevelReady();
  void RPCOnlineLevelReadySelectLevel();
  void StopOnlineLevelReady();
  void UpdateOnlineSelectedLevelInfo(LevelData& level);

  // AI chefs that join an online room with a level.
  void RestartBotJoin();
  void StopBotJoin();
  bool botJoinRunning() const { return timer_botJoin.running(); }

  // The building browser.
  CuisineData* GetCurrentCuisine() const;
  void BuildingSN_OnPageChanged(int page);
  void RefreshEventButton();
  void UpdateProgressionInfo();
  void OnThemeUnlocked(ThemeData& theme);
  void JumpToLastTheme();
  void TurnToKitchenOf(const ThemeData& theme);

  // ---- Back from a match, and leaving ----

  void RewardScreen_OnRewardsCounted(const RewardsData& rd);
  void BonusRewardScreen_OnRewardsCounted(const RewardsData& data);
  void ReturningToMenus_PageClosed();
  void ResetLobbyForReplay();
  void QuitLobby();
  void ThemeDiscovered_OnMenuDiscovered(ThemeData& menu);
  void LocalSaveLoad_OnSaveDataLoaded(bool newUser);
  void CheckDiscoveredTheme();

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  // room_lobby_page.cpp
  void PhotonCustomPlayer_OnPlayerJoined(PhotonCustomPlayer& player, int playerID, int var);
  void PhotonCustomPlayer_OnPlayerLeft(PhotonCustomPlayer& player, int playerID, int var);
  void PhotonCustomPlayer_OnNewMasterClient(PhotonCustomPlayer* newMaster);
  void PhotonCustomPlayer_OnPlayerReadyLobby(PhotonCustomPlayer& player, int playerID, int var);
  void PhotonCustomPlayer_OnPlayerReadyGame(PhotonCustomPlayer& player, int playerID, int var);
  void PhotonCustomPlayer_OnPlayerDeleted(PhotonCustomPlayer& player);
  void PhotonCustomPlayer_OnPlayerDisconnected(PhotonCustomPlayer& player, int playerID, int left);
  void PhotonAIPlayer_OnActivateBeforeStarting(PhotonCustomPlayer& player, int playerID, int var);
  void PhotonNetworkManager_OnLeftRoom(GameMode mode);
  void TellNewHost();
  void TestGameReady(const PhotonCustomPlayer* leaving);
  bool IsAllPlayerReadyGame(const PhotonCustomPlayer* leaving) const;
  void ShowAvatar(int seat);
  void ClearMatchStart();
  Routine DelayedGuestJoin();
  Routine DelayedGuestLevel();
  Routine DelayedAvatar(Ref<PhotonCustomPlayer> player);
  Routine DelayedRefresh(int players);
  Routine DelayedLoadGameScene(double time);
  Routine SelectThemeLater();
  Routine WaitForMinLoadingTime();

  // room_lobby_page_levels.cpp
  void OnlineLobbyPage_OnPlayerJoined(PhotonCustomPlayer& player, int playerID, int var);
  void PhotonNetworkManager_OnLeftRoomEvent(GameMode mode);
  void GM_OnQuitGame();
  void AllPlayerUndoLobbyReady();
  Routine SendOnlineLevelReady();
  Routine DelayRPCOnlineLevelReady(float delay);
  Routine BotJoin();
  // The level-select page's part in it.
  void ListenToLevelChoice();
  void ShowLevelToHost();
  void ShowLevelToGuest();
  void OpenThemeSelection();
  void OpenLevelSelection();
  void CloseLevelSelection();
  void ShowThemeInformation();
  void OpenThemeInBuilder(ThemeData& theme);
  void OpenDiscoveredMenu(ThemeData& theme);

  // room_lobby_page_return.cpp
  Routine GrantRewardsWithDelay(float delay);

  template <class... Args>
  void Trace(fmt::format_string<Args...> format, Args&&... args) const {
    if (debugMode) Log::Info(Format(format, std::forward<Args>(args)...));
  }

  Ref<UI_PageBase> _uiPage;
  int _currentCuisineIndex = -1;
  RoutineHandle timer_botJoin;
  Clock timer_onlineReady, timer_delayOnlineReady;
  RoutineHandle timer_refresh;
  bool loadOrdered_ = false;      // one scene load per ready-up
  bool gameInitStarted_ = false;  // this client has started the match as its master
  RoutineHandle gameReadyWait_;
  RoutineHandle delayedLoad_;     // until the agreed moment of the match scene load
  double loadingEnds_ = 0;        // real time at which loadingCounter reaches 0: it counts from the moment it was set
  bool levelPending_ = false;     // a level this client chose is on its way through the server
  bool levelArrived_ = false;     // a level has come in since the room was entered
  bool nextLevelChosen_ = false;  // by the host, while this player was still on the results of the last match
  bool newHostUntold_ = false;    // this player became host on the results or on the way back, and hears of it here
};

}  // namespace potluck
