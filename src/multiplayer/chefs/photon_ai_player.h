#pragma once

#include <string>

#include "kitchen/objects/object_type.h"
#include "multiplayer/chefs/chef_mind.h"
#include "multiplayer/players/photon_custom_player.h"

namespace potluck {

// An AI chef: a bot that fills a seat of an online room, or the substitute of a player who left its match. The room
// owns it. Every client sees one more player; only the master thinks for it.
class PhotonAIPlayer : public PhotonCustomPlayer {
 public:
  static inline PlayerActions OnActivateBeforeStarting;  // it has taken over from a player who was still loading

  // Streamed by the master.
  int index = -1;  // in the manager's aiSlots
  bool isAIrunning = false;
  bool isBot = false;  // it has been given a seat, in the lobby or as a substitute
  bool isHostBot = false;

  bool isLocalPlayer() const override;
  bool isAI() const override { return true; }
  void ActivateAI() override {}

  // Taking a seat, on this client.
  void AssignBot(int seat);  // in the lobby
  void ReassignBot(int seat);
  void AssignGameState(int seat);                        // on the master, when the match scene is up
  void AssignFromPlayer(PhotonCustomPlayer& leaver);     // as a substitute
  void AssignCosmetic(const AvatarCosmeticSet& outfit);  // it keeps its first

  // These tell everybody.
  void ReadyPrepAI();
  void LeaveSeat();
  void SendAiMessage(const std::string& message) const;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override {}
  void OnApplicationFocus(bool) override {}
  void Serialize(rooms::Stream& stream) override;
  void OnPhotonInstantiate(const rooms::Participant&) override {}
  void OnMasterClientSwitched(const rooms::Participant& newMaster) override;
  void Init() override {}

  void LevelEvents_OnGamePrep() override { isAIrunning = true; }
  void LevelEvents_OnGameStart(float stateDuration) override;
  void LevelEvents_OnTimeOut() override;
  void OnObjectPassed(int sourcePlayerID, int targetPlayerID, int, int targetSlotID, int id, ObjectType type,
                      bool targetHasFreeSlot);
  void OnStartUnloadingGameScene();

  void RpcAssignBot(int seat);
  void RpcReadyPrepAI();
  void RpcPlayerLeft() override;

  PlayerTable* table() const;
  void TakeControl();
  void MarkTableLocal() const;
  void CatchUp();

  ChefMind mind_;
  bool hasCosmetic = false;
};

}  // namespace potluck
