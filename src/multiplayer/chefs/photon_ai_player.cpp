/*
 * Plays a seat by computer: the bot takes a seat in the lobby or from a leaving player, and Update
 * lets mind_ act on its table while the kitchen is open. Thinking happens only on the master,
 * while Serialize carries the seat and flags to the other clients. TakeControl starts the work at
 * the table; it is reached when a match assigns the seat, when a player is replaced, and when the
 * master changes, and in the last two cases CatchUp then gives any confirmation still due.
 */
#include "multiplayer/chefs/photon_ai_player.h"

#include "economy/cosmetics/cosmetic_db.h"
#include "foundation/data/data_base.h"
#include "kitchen/avatars/character_slot.h"
#include "kitchen/requests/chat_manager_script.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "match/board/level_controller.h"
#include "match/gm.h"
#include "match/level_events.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "services/title_data/play_fab_title_consumer.h"

namespace potluck {
namespace {

using GameState = GM::GameState;
using rooms::To;

// One that no seated player bears, while there is such a one.
std::string DrawName() {
  // A copy, so that striking out the names in use leaves the shared list whole for the next draw.
  std::vector<std::string> free = PlayFabTitleConsumer::localTitleData->npcNames;
  for (const PhotonCustomPlayer* player : PhotonNetworkManager::instance->LobbyPlayers()) {
    std::erase(free, player->thisPlayerName);
  }
  return free.empty() ? PlayFabTitleConsumer::localTitleData->GetRandomNpcName() : Random::Pick(free);
}

}  // namespace

void PhotonAIPlayer::Awake() {
  PhotonCustomPlayer::Awake();
  Accept<&PhotonAIPlayer::RpcAssignBot, &PhotonAIPlayer::RpcReadyPrepAI>();
}

void PhotonAIPlayer::Start() {
  PhotonCustomPlayer::Start();
  LevelEvents::ObjectPassedFromPlayerToPlayer.Add(this, &PhotonAIPlayer::OnObjectPassed);
  // TakeControl can come before the level has its tables, and then marks nothing; this event marks
  // the slots once they are there.
  LevelController::OnLevelInitialised.Add(this, &PhotonAIPlayer::MarkTableLocal);
  GM::OnStartUnloadingGameScene.Add(this, &PhotonAIPlayer::OnStartUnloadingGameScene);
  mind_.VaryPace();
}

void PhotonAIPlayer::Update() {
  // isAIrunning is also true on guests, as it is streamed and set by the match events, so
  // isLocalPlayer is what keeps two clients from playing the same table.
  if (isAIrunning && isSeated() && isLocalPlayer() && GM::IsKitchenOpen()) {
    mind_.debugMode = debugMode;
    if (const PlayerTable* own = table()) mind_.Think(thisPlayerID, *own, GM::IsState(GameState::LevelPreparing));
  }
  PhotonCustomPlayer::Update();
}

// Guests know the chefs, and where they sit, only from this.
void PhotonAIPlayer::Serialize(rooms::Stream& stream) {
  PhotonCustomPlayer::Serialize(stream);
  // Read into a local, since this method passes an incoming seat on only through Seat below, and
  // only when that seat is free.
  int seat = thisPlayerID;
  // The same call writes and reads, so every client must keep these fields in this order.
  stream(isAIrunning, seat, isBot, index, isHostBot);
  // The writer is done here, and so is a reader whose index is still -1 or otherwise outside
  // aiSlots.
  if (!stream.isReading() || !InRange(NM().aiSlots, index)) return;

  NM().aiSlots[index] = this;
  const bool seatIsFree = InRange(NM().lobbySlots, seat) && !NM().PlayerAt(seat);
  if (seatIsFree && NM().isOnline() && !GM::IsState(GameState::LevelEnding)) NM().Seat(*this, seat);
}

// Control follows the master role rather than being stored, so a new master controls the bots
// without any handover of a flag.
bool PhotonAIPlayer::isLocalPlayer() const { return PhotonNetworkManager::isMaster(); }

PlayerTable* PhotonAIPlayer::table() const {
  PlayerTable* found = LevelController::instance ? LevelController::instance->GetTable(thisPlayerID) : nullptr;
  // Each failed lookup logs an error, so callers that may run without a seat test isSeated first.
  if (!found) Log::Error("Player table {} not found", thisPlayerID);
  return found;
}

// ---- In the lobby ----

void PhotonAIPlayer::AssignBot(int seat) {
  thisPlayerID = seat;
  if (seat == 0) isHostBot = true;
  thisPlayerName = DrawName();
  if (DataBase::instance && DataBase::instance->cosmeticsDB) {
    AssignCosmetic(DataBase::instance->cosmeticsDB->returnRandomOutFit());
  }
  isBot = true;
  isHost = false;
  OnPlayerJoined(*this, seat, kChef);
}

void PhotonAIPlayer::RpcAssignBot(int seat) {
  // The seat comes from a message, so its range is checked before anything on this bot changes.
  if (InRange(NM().lobbySlots, seat)) AssignBot(seat);
}

void PhotonAIPlayer::ReassignBot(int seat) {
  thisPlayerID = seat;
  RpcLobbyReady();
}

void PhotonAIPlayer::AssignCosmetic(const AvatarCosmeticSet& outfit) {
  // The exchange sets the flag and returns its old value, so only the first outfit is worn and
  // later calls do nothing.
  if (!std::exchange(hasCosmetic, true)) Wear(outfit);
}

void PhotonAIPlayer::OnStartUnloadingGameScene() {
  if (!isBot || !isSeated() || !NM().isInRoom()) return;
  NM().Seat(*this, thisPlayerID);
  RpcLobbyReady();
}

void PhotonAIPlayer::LeaveSeat() { RPC<&PhotonAIPlayer::RpcPlayerLeft>(To::AllViaServer); }

void PhotonAIPlayer::RpcPlayerLeft() {
  // Listeners are told while thisPlayerID still names the seat; clearing it first would hand them
  // kNoSeat.
  OnPlayerLeft(*this, thisPlayerID, kChef);
  // If somebody else already holds the seat, it must not be emptied under them.
  if (NM().PlayerAt(thisPlayerID) != this) return;
  NM().lobbySlots[thisPlayerID] = nullptr;
  thisPlayerID = kNoSeat;
  isAIrunning = false;
}

// ---- Taking a table ----

void PhotonAIPlayer::AssignGameState(int seat) {
  participantNumber_ = -1;
  lobbyCharacter = nullptr;
  thisPlayerPaused = false;
  // Must precede table(), which looks the table up by this number.
  thisPlayerID = seat;
  if (PlayerTable* own = table()) own->player = this;
  if (isLocalPlayer()) TakeControl();
}

void PhotonAIPlayer::AssignFromPlayer(PhotonCustomPlayer& leaver) {
  if (!InRange(NM().lobbySlots, leaver.thisPlayerID)) return;
  CopyFrom(leaver);
  // Set after CopyFrom, so that nothing copied from the leaver can overwrite these two values.
  thisPlayerPaused = false;
  isBot = true;
  TakeOverSeat(leaver.thisPlayerID);
  // Without a board yet, the match controller will treat it like any bot.
  if (!isLocalPlayer() || !BoardIsSetUp()) return;

  TakeControl();
  SendAiMessage("I'm AI now!");
  CatchUp();
}

void PhotonAIPlayer::OnMasterClientSwitched(const rooms::Participant&) {
  // Clients that have not become master stop at the first test; the new one goes on only for a
  // seated bot in a match with its board set up.
  if (!isLocalPlayer() || !isSeated() || !InMatch() || !BoardIsSetUp()) return;
  TakeControl();
  CatchUp();
}

void PhotonAIPlayer::TakeControl() {
  mind_.SitDown();
  isAIrunning = true;
  MarkTableLocal();
}

// The master then runs this table's tools, order steps and deliveries as it does its own.
void PhotonAIPlayer::MarkTableLocal() const {
  if (!isLocalPlayer() || !isSeated()) return;
  const PlayerTable* own = table();
  if (!own) return;
  for (SlotUI* slot : own->slots) slot->isLocal = true;
}

// Gives the confirmation that the others are still waiting for from this seat.
void PhotonAIPlayer::CatchUp() {
  if (GM::IsState(GameState::LevelStarting)) {
    // The ready flags keep a confirmation that was already given from being sent twice. The event
    // below is raised either way.
    if (!playerReady) GameReady();
    OnActivateBeforeStarting(*this, thisPlayerID, kPerson);
  } else if (GM::IsState(GameState::LevelPreparing) && !playerPrepReady) {
    ReadyPrepAI();
  }
}

// ---- In the match ----

void PhotonAIPlayer::ReadyPrepAI() { RPC<&PhotonAIPlayer::RpcReadyPrepAI>(To::AllViaServer); }

void PhotonAIPlayer::RpcReadyPrepAI() {
  playerReady = lobbyReady = false;
  playerPrepReady = true;
  if (!isSeated() || !BoardIsSetUp()) return;
  if (CharacterSlot* character = gameCharacter()) character->BeReady();
}

void PhotonAIPlayer::SendAiMessage(const std::string& message) const {
  if (ChatManagerScript::instance) ChatManagerScript::instance->ItemRequest(thisPlayerID, ObjectType::Text, 1, message);
}

void PhotonAIPlayer::LevelEvents_OnGameStart(float stateDuration) {
  isAIrunning = true;
  // Guests set the running flag too, but only the master's mind starts; a later master starts its
  // own through TakeControl.
  if (isLocalPlayer() && isSeated()) mind_.StartCooking(thisPlayerID);
  PhotonCustomPlayer::LevelEvents_OnGameStart(stateDuration);
}

void PhotonAIPlayer::LevelEvents_OnTimeOut() {
  isAIrunning = false;
  PhotonCustomPlayer::LevelEvents_OnTimeOut();
}

// It keeps an order that it was just given for a while, and waits before it tries a full table again.
void PhotonAIPlayer::OnObjectPassed(int sourcePlayerID, int targetPlayerID, int, int targetSlotID, int id,
                                    ObjectType type, bool targetHasFreeSlot) {
  // When seat 2 passes food to a full seat 1, the chef in seat 2 holds that type back. With room
  // there, the chef in seat 1 is told of the gift instead.
  const bool givenAnOrder = targetPlayerID == thisPlayerID && type == ObjectType::Recipe;
  const bool bounced = sourcePlayerID == thisPlayerID && !targetHasFreeSlot;
  if (givenAnOrder || bounced) mind_.HoldBack(type);
  if (targetPlayerID == thisPlayerID && targetHasFreeSlot) mind_.Given(targetSlotID, sourcePlayerID, type, id);
}

}  // namespace potluck
