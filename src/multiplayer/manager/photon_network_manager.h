#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/core.h"
#include "match/game_mode.h"
#include "multiplayer/matchmaking/match_making_type.h"
#include "online/rooms/client.h"

namespace potluck {

class LocalHostJoinPage;
class NetworkConnection;
class OnlineLobbyPage;
class PhotonAIPlayer;
class PhotonCustomPlayer;
class RoomHandlingCanvas;
class UI_PageBase;

// The game's side of the room service: the mode, the room and who sits where. Every mode plays in a room; those of
// Solo and Tutorial are offline. It is made by the start-up scene and survives scene loads.
//
// A seat is a player id: it indexes lobbySlots, the tables, the avatars and the score board. Every client fills its
// own seat table by the same rules, so all agree.
class PhotonNetworkManager : public rooms::Listener {
 public:
  static constexpr const char* kPlayerTemplate = "PlayerTamberly";
  static constexpr const char* kChefTemplate = "PlayerAITamberly";
  static constexpr int kOnlineSeats = 3;
  static constexpr std::uint8_t kNoSlot = 255;

  static inline Instance<PhotonNetworkManager> instance;
  static inline PerDevice<GameMode> currentMode;  // stays until the next page sets it
  // The room whose match this player walked out of while it loaded: the game starts afresh, and not back in there.
  static inline PerDevice<std::string> roomLeftOnPurpose;

  static inline StaticEvent<GameMode> OnModeChanged;
  static inline StaticEvent<const std::string&> OnRoomNameChanged;
  static inline StaticEvent<GameMode> OnHostRoomAnalytic;
  static inline StaticEvent<GameMode> OnJoinedRoomEvent;  // the local player exists, but has no seat yet
  static inline StaticEvent<GameMode> OnLeftRoomEvent;    // from LeaveRoom only, not from a lost connection
  static inline StaticEvent<> OnJoinRoomFailed;
  static inline StaticEvent<> OnBecomeMasterClient;
  static inline StaticEvent<> OnPlayerDisconnectedFromPhoton;

  // What JoinRoomByName found in place of a room to join.
  static inline StaticEvent<MatchMakingType> OnMatchmakingCancelled;
  static inline StaticEvent<const std::string&> OnReJoinRoom;        // in a match, and open
  static inline StaticEvent<const std::string&> OnJoinedClosedRoom;  // in a match, and closed or aborted

  // The two outcomes of CheckWasInRoom.
  static inline StaticEvent<> OnQuickJoin;
  static inline StaticEvent<> NoneRejoin;
  static inline StaticEvent<> OnInterruptedRoomGone;  // at start-up: the match this player dropped out of has no place

  // Set by the scene.
  bool debugMode = false;
  std::string emptyRoomText = "Empty";  // the room's level while none is chosen
  int minPlayers = 2;                   // of a party match
  std::uint8_t maxPlayers = 8;
  std::string roomContains = "abcdefghijklmnopqrstuvwxyz";  // the alphabet of room codes

  // These register themselves.
  Ref<LocalHostJoinPage> localPage;
  Ref<NetworkConnection> networkConnection;
  Ref<OnlineLobbyPage> onlineLobby;
  Ref<RoomHandlingCanvas> roomHandler;

  std::vector<Ref<PhotonCustomPlayer>> lobbySlots;  // by seat
  std::vector<Ref<PhotonAIPlayer>> aiSlots;         // all chefs of an online room, seated or not
  std::string levelName;                            // as this client last published them
  std::string buildingID;
  bool spectatorMode = false;
  bool roomListReceived = false;

  // ---- Mode ----

  static GameMode CurrentMode() { return currentMode; }
  static void SetCurrentMode(GameMode mode);
  static bool isSolo() { return CurrentMode() == GameMode::Solo; }
  static bool isOnline() { return CurrentMode() == GameMode::Online; }
  static bool isParty() { return CurrentMode() == GameMode::Party; }
  static bool isTutor() { return CurrentMode() == GameMode::Tutorial; }
  static bool fakeHostMode();  // an AI chef poses as the host, and the master as its guest
  static bool enableAI();      // AI chefs take over from those who leave

  // ---- Connection ----

  static rooms::ClientState clientState() { return rooms::Client::Get().state(); }
  static rooms::ConnectionState connectionState() { return rooms::Client::Get().connectionState(); }
  static rooms::Server serverConnection() { return rooms::Client::Get().server(); }
  static bool photonConnectionIsActive() { return rooms::Client::Get().isConnectedAndReady(); }
  static bool canAutoReconnect() { return photonConnectionIsActive(); }
  static bool isInRoom() { return rooms::Client::Get().inRoom(); }
  static bool isMaster() { return rooms::Client::Get().isMaster(); }
  static bool isOnMasterServer();  // the room list is there, or no server is needed
  static void ConnectToBestRegion(bool force);
  static void ForceDisconnectFromPhoton() { rooms::Client::Get().Disconnect(); }

  // ---- The room list ----

  static const rooms::RoomInfo* GetRoomInfoFromList(std::string_view name);  // good until the next frame
  static bool CheckRoomExists(std::string_view name) { return GetRoomInfoFromList(name) != nullptr; }
  static bool RoomIsLocal(std::string_view name);
  static bool CheckRoomIsInGame(std::string_view name);
  bool RoomIsFull(std::string_view name) const;
  static bool MayComeBackTo(const rooms::RoomInfo& room);  // this player dropped out of its match
  // Whether a party host-to-be goes into the listed party room of that name instead: the kitchen this phone opened
  // last, or a match under way that this player dropped out of. A room that it merely was in last is neither.
  bool IsRoomToComeBackTo(std::string_view name) const;

  // ---- Hosting, joining and leaving ----

  const std::string& RoomName() const { return _roomName; }
  void SetRoomName(std::string name);
  static std::string myRoomName();  // of the solo room
  std::string GenerateRoomName() const;
  rooms::RoomOptions GetDefaultRoomOption() const;

  void HostRoom() { HostRoom(GetDefaultRoomOption()); }
  void HostRoom(rooms::RoomOptions options) { HostRoom(GenerateRoomName(), std::move(options)); }
  void HostRoom(const std::string& room, rooms::RoomOptions options);
  void JoinRoomByName();
  void CheckWasInRoom();  // at start-up: was a party match interrupted?
  void QuickRejoinRoom(const std::string& name);
  void LeaveRoom();
  // Closes the loading pages and says why a join has come to nothing.
  void TurnAway(Ref<UI_PageBase> RoomHandlingCanvas::* popup);
  static void ForgetInterruptedRoom();  // the backend's note of a match to rejoin

  // ---- Properties. A getter gives its default without a room, without the key, or for another type. ----

  static bool GetPropertyBool(std::string_view key, bool fallback);
  static int GetPropertyInt(std::string_view key, int fallback);
  static float GetPropertyFloat(std::string_view key, float fallback);
  static double GetPropertyDouble(std::string_view key, double fallback);
  static std::string GetPropertyString(std::string_view key, std::string fallback);
  static void SetProperty(std::string key, rooms::Value value);
  static void SetProperties(rooms::Properties properties);  // in one update
  static void SetMyProperty(std::string key, rooms::Value value);

  void UpdatePhotonLevelName(const std::string& level, const std::string& theme, int difficulty);
  bool RoomLevelSelected() const;
  static bool isMatchUnderWay();   // in this room, from the ready-up until the master is back in the lobby
  static void MarkMatchAborted();  // a player walked out: nobody joins this match or comes back to it
  void AddLeftPlayerId(const std::string& backendId);
  static std::string getHostKitchenDisplayName();

  // ---- Seats ----

  static PhotonCustomPlayer* localPlayer();
  static PhotonCustomPlayer* PlayerAt(int seat);  // null for an empty seat and for any number that is no seat
  static bool IsLocalPlayer(int seat) { return localPlayer() && PlayerAt(seat) == localPlayer(); }
  std::vector<PhotonCustomPlayer*> LobbyPlayers() const;  // in seat order, without those on their way out
  int GetLobbyPlayersReadyCount() const;
  bool EnoughPlayers() const { return Count(LobbyPlayers()) >= minPlayers; }
  std::uint8_t FindSlot() const;
  void Seat(PhotonCustomPlayer& player, int seat);  // on this client; it gives up any other seat

  // ---- AI chefs ----

  void SpawnAIPlayers();
  PhotonAIPlayer* FindChef(int seat) const;  // the first with that seat number; kNoSeat finds a free one
  void AddBot();
  void AddBot(int seat);
  void RpcAddBot(int seat);
  void BotLobbyReady();
  void CleanBots();
  void CleanBot(int seat);
  void TransferAI(const rooms::Participant& participant);
  void StartFakeRoom();  // an invisible online room, which two chefs join once a level is chosen
  void StartAsSpectator();

  // ---- The backend's clock ----

  static DateTime epochStart() { return DateTime::FromUnixSeconds(0); }
  static DateTime GetWebTime();
  static std::int64_t GetCurrentTimeUnix() { return ToUnixTime(GetWebTime()); }
  static std::int64_t ToUnixTime(DateTime date) { return date.unixSeconds(); }
  static DateTime UnixTimeStampToDateTime(std::int64_t seconds) { return DateTime::FromUnixSeconds(seconds); }
  static DateTime UnixMillisecondToDateTime(std::int64_t ms) { return DateTime::FromUnixMilliseconds(ms); }
  static constexpr std::uint32_t SwapEndianness(std::uint32_t x) {
    return x << 24 | (x & 0xFF00) << 8 | (x >> 8 & 0xFF00) | x >> 24;
  }

  // ---- The phone's alert, with one button. Without `dismissAction`, dismissing it runs `action`. ----

  static void ShowSystemDialog(std::string title, std::string content, std::string buttonName, Callback<> action);
  static void ShowSystemDialog(std::string title, std::string content, std::string buttonName, Callback<> action,
                               Callback<> dismissAction);

 private:
  void Awake() override;
  void OnApplicationQuit() override { LeaveRoom(); }

  void OnConnectedToMaster() override;
  void OnConnectFailed(rooms::ConnectStatus status) override;
  void OnConnectionEnded() override;
  void OnJoinedLobby() override { Trace("OnJoinedLobby"); }
  void OnLeftLobby() override { Trace("OnLeftLobby"); }
  void OnRoomListUpdated() override { roomListReceived = true; }
  void OnCreatedRoom() override;
  void OnCreateFailed(rooms::Failure code, const std::string& message) override;
  void OnJoinedRoom() override;
  void OnJoinFailed(rooms::Failure code, const std::string& message) override;
  void OnLeftRoom() override;
  void OnParticipantJoined(const rooms::Participant& participant) override;
  void OnMasterClientSwitched(const rooms::Participant& newMaster) override;
  void OnParticipantLeft(const rooms::Participant& participant) override;

  void JoinRoomInLobby(const std::string& name);
  void JoinRoomInMatch(const std::string& name);
  void WatchMatchmaking();
  void GiveUpQuickRejoin();
  Routine DelaySpawnAIPlayers(float delay);
  Routine DelayAddBots();

  template <class... Args>
  void Trace(fmt::format_string<Args...> format, Args&&... args) const {
    if (debugMode) Log::Info(Format(format, std::forward<Args>(args)...));
  }

  std::string _roomName;
  std::string ownRoomName_;                     // of the room this phone hosted last
  std::vector<std::string> leftPlayersIdCache;  // never cleared
  bool quickRejoining_ = false;
  RoutineHandle chefSpawn_;
};

}  // namespace potluck
