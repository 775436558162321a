#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "match/face_enum.h"
#include "match/game_mode.h"
#include "online/rooms/view.h"

namespace potluck {

struct AvatarCosmeticSet;
class CharacterSlot;
class CurtainAvatar;
class PhotonNetworkManager;

// One player of the room, on every client: seat, name, look and readiness. Its owner's client makes it on entering and
// streams its state. Its events are raised on every client, for every player; a listener that cares only for this
// phone's player tests isLocalPlayer.
class PhotonCustomPlayer : public rooms::View {
 public:
  using PlayerEvents = StaticEvent<PhotonCustomPlayer&>;
  using PlayerActions = StaticEvent<PhotonCustomPlayer&, int, int>;  // the player, its seat, kPerson or kChef
  using NewMasterClient = StaticEvent<PhotonCustomPlayer*>;
  using PlayerAnalytic = StaticEvent<GameMode, const std::string&, float>;  // mode, point of leaving, network time
  using ReadyGameAnalytic = StaticEvent<const std::string&, const std::string&, GameMode>;  // match id, level id

  static constexpr int kPerson = -1;
  static constexpr int kChef = 0;
  static constexpr int kNoSeat = -1;
  static constexpr int kToolSkins = 10;

  static inline PlayerActions OnPlayerJoined, OnPlayerLeft;
  static inline PlayerActions OnPlayerReadyLobby, OnPlayerUndoReadyLobby, OnPlayerReadyGame, OnPlayerReadyPrep;
  static inline PlayerActions OnPlayerPaused, OnPlayerUnPaused, OnPlayerAborted;
  static inline PlayerActions OnPlayerDisconnected;            // in the lobby; its last argument counts who is left
  static inline PlayerActions OnPlayerDisconnectedFromPhoton;  // this client's own connection is lost
  static inline PlayerEvents OnPlayerDeleted, OnPlayerUnFocus;
  static inline NewMasterClient OnNewMasterClient;
  static inline PlayerAnalytic OnHostLeftAnalytic;
  static inline ReadyGameAnalytic OnReadyGameAnalytic;

  static inline PerDevice<bool> readyForAds;  // an interstitial is due

  bool debugMode = true;

  // Streamed by the owner.
  int internalID = -1;  // the owner's participant number
  int thisPlayerID = kNoSeat;
  std::string thisPlayFabID;
  std::string thisPlayerName;
  std::string thisHairVariantID;
  std::string thisSkinVariantID;
  std::string thisFaceVariantID;
  std::string thisBodyVariantID;
  std::string thisBodySkinVariantID;
  bool isHost = false;
  bool rejoined = false;         // came back into the running match, until it unpauses
  bool lobbyReady = false;       // the three steps to a match: ready in the lobby,
  bool playerReady = false;      // the match scene loaded,
  bool playerPrepReady = false;  // and the warm-up done
  bool thisPlayerPaused = false;

  std::vector<int> toolSkins = std::vector<int>(kToolSkins);  // the chosen skin, by tool id
  bool pendingRemoved = false;                                // its owner has dropped out of the lobby
  Ref<CurtainAvatar> lobbyCharacter;

  virtual bool isLocalPlayer() const;  // for an AI chef: this client plays it
  virtual bool isAI() const { return false; }
  bool isSeated() const { return thisPlayerID >= 0; }
  static bool InMatch();                     // from its loading until time is out
  rooms::Participant* photonPlayer() const;  // its owner, once it has introduced itself
  CharacterSlot* gameCharacter();            // its avatar in the match; logs an error when there is none
  void SetGameCharacter(CharacterSlot* character);
  void SetName(std::string name) { thisPlayerName = std::move(name); }

  // Each of these tells everybody; nothing changes here before the call has come back.
  void RefreshPlayer();
  void SetToolSkin();
  void LobbyReady();
  void UndoLobbyReady();
  void GameReady();
  void ReadyPrep();
  void CallAddBot(int seat);
  void PlayerPaused();  // only from the loading of a match to its end
  void PlayerUnPaused();
  void PlayerAborted();
  void ReadyShowInterstitialAds();

  // Receivers that are also called directly, for this client alone.
  virtual void RpcLobbyReady();
  void RpcPlayerPaused();

  void CallFaceEmotion(FaceEnum face);  // if this phone's outfit has that face
  void ResetInactiveTracking() { inactiveTime = kIdleSeconds; }

  // In an online room, hands the seat to a free AI chef, on this client.
  virtual void ActivateAI();
  // Sits down in a match under way, on this client: once the board is set up, at that seat's table and avatar too.
  void TakeOverSeat(int seat);

 protected:
  static constexpr float kIdleSeconds = 4;  // without an action, before the lazy face

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override;
  void Serialize(rooms::Stream& stream) override;
  void OnPhotonInstantiate(const rooms::Participant& creator) override;
  void OnLeftRoom() override;
  void OnMasterClientSwitched(const rooms::Participant& newMaster) override;

  virtual void Init();
  virtual void RpcPlayerLeft();
  virtual void LevelEvents_OnGamePrep() {}
  virtual void LevelEvents_OnGameStart(float stateDuration);
  virtual void LevelEvents_OnTimeOut();

  static PhotonNetworkManager& NM();
  static bool BoardIsSetUp();
  void Wear(const AvatarCosmeticSet& outfit);
  void CopyFrom(const PhotonCustomPlayer& other);  // all that a substitute keeps of it

  template <class... Args>
  void Trace(fmt::format_string<Args...> format, Args&&... args) const {
    if (debugMode) Log::Info(Format(format, std::forward<Args>(args)...));
  }

  int participantNumber_ = -1;

 private:
  // photon_custom_player.cpp: joining and seats.
  Routine DelayInit();
  void RefreshID(int actorId);
  void IntroduceOwner(int actorId);
  void RefreshPlayerList();
  static std::vector<PhotonCustomPlayer*> SeatingOrder();
  void PlayerJoinEvent();
  void RpcSetToolSkin(const std::vector<int>& skins);
  void RpcAddBot(int seat);

  // photon_custom_player_readiness.cpp: from ready-up to pause.
  void RpcUndoLobbyReady();
  void RpcGameReady();
  void RpcReadyPrep();
  void RpcPlayerUnPaused();
  void RpcPlayerAborted();
  void RPCReadyShowInterstitialAds();
  void Announce(const PlayerActions& event, std::string_view what);

  // photon_custom_player_leaving.cpp: when it or another goes.
  void OnParticipantLeft(const rooms::Participant& participant) override;
  void OnConnectionEnded() override;

  // photon_custom_player_faces.cpp.
  void ListenToMatch();
  void OnSecLeft(int seconds);
  void RPCcallFaceEmotion(int playerID, FaceEnum face);

  Ref<CharacterSlot> _gameCharacter;
  bool isPlayActive = false;
  float inactiveTime = 3;  // seconds until it counts as idle
};

}  // namespace potluck
