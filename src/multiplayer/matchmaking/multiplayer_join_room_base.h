#pragma once

#include <optional>
#include <string>

#include "engine/core/core.h"
#include "match/game_mode.h"
#include "multiplayer/matchmaking/match_making_type.h"
#include "online/rooms/room.h"

namespace potluck {

class PhotonNetworkManager;

// The base of every page that puts the player into a room. It runs one attempt at a time, as a chain of routines on
// its own component: wait for the room service, ask the manager to join or to host, then wait for a seat or for the
// attempt's time. A join gives up after its retries; hosting tries until it succeeds or is cancelled; either ends at
// once, with the notice that there is no connection, when the room service is lost meanwhile. Retrying or
// cancelling an attempt stops every routine of the component, the page's own ones too; starting one stops those of
// every such component.
//
// Each step is announced to the loading pages, the watchdog, the lobby and the rejoin through the static events, and
// to the page's own controls through the hooks.
class MultiplayerJoinRoomBase : public Component {
 public:
  static inline PerDevice<bool> rejoin;  // the attempt brings the player back into a running party match

  // Each with the mode and `rejoin`.
  static inline StaticEvent<GameMode, bool> OnStartMatchMaking, OnRoomSearchSucceed, OnRoomSearchFailed;
  static inline StaticEvent<GameMode, bool> OnStartHosting, OnRoomHostSucceed, OnRoomHostFailed;
  static inline StaticEvent<> OnCancelMatchMaking;
  static inline StaticEvent<> OnPlayerRejoining;  // back in the room; the master has yet to agree
  static inline StaticEvent<> OnConnectionLost;   // an attempt ended on a lost link, after its failure
  static inline StaticEvent<> OnLinkDropped;      // then, when the link had been there: told as lost, not as offline

  // Set by the scene.
  bool debugMode = false;
  int searchMatchMaxDuration = 10;  // seconds of one attempt
  int searchTryHowManyTimes = 3;    // retries of a join
  Hook StartRoomSearchEvent, RoomSearchSucceedEvent, RoomSearchFailedEvent, OnTryJoinCloseRoom;
  Hook StartRoomHostEvent, RoomHostSucceedEvent, RoomHostFailedEvent;

  int timeOut = 10;                           // seconds left of the current attempt
  int currentSearchCount = 0;                 // retries made so far
  std::optional<rooms::RoomOptions> options;  // to host with, in place of the default ones

  PhotonNetworkManager* manager();

  // ---- Attempts ----

  void StartMatchMaking();  // joins the room that the manager's RoomName names
  virtual void StartHosting();
  void StartBotHosting();
  Routine JoinRoomIfLeft(std::string roomName);  // back into a running party match
  virtual void CancelMatchMaking(MatchMakingType type);
  virtual void OnJoinClosedRoom(const std::string& roomName);
  // A phone makes one attempt at a time, whichever page runs it: starting one ends all others, and the way out of the
  // loading page ends them all, so that none seats the player in a room after it was given up.
  static void EndEveryAttempt();

  // ---- Results, from the routines and from a cancel ----

  virtual void RoomSearchFailed();
  virtual void RoomHostFailed();
  virtual void RoomSearchSucceed();
  virtual void RoomHostSucceed();

 protected:
  void Awake() override;  // hears the manager's cancels and closed rooms, until this component ends

  virtual Routine DelayStartMatchMaking(MatchMakingType type);
  Routine RoomSearchSucceedRoomChange(float delay);

  template <class... Args>
  void Trace(fmt::format_string<Args...> format, Args&&... args) const {
    if (debugMode) Log::Info(Format(format, std::forward<Args>(args)...));
  }

 private:
  Routine RoomSearch();
  Routine RoomHost();
  Routine MatchMakingTimeOut();  // one tick of a second
  bool CheckTimeOut();           // nobody is seated, and there is time left
  bool LinkLost() const;
  void NoConnection(MatchMakingType type);

  static inline StaticEvent<> OnEndEveryAttempt;

  Ref<PhotonNetworkManager> _manager;
  double attemptSince_ = 0;  // real seconds when the player last asked for a room
};

}  // namespace potluck
