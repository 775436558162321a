// Who the player is, and how it comes by its seat.
#include "multiplayer/players/photon_custom_player.h"

#include "economy/cosmetics/cosmetic_data.h"
#include "kitchen/avatars/character_slot.h"
#include "kitchen/table/player_table.h"
#include "match/board/level_controller.h"
#include "match/display/ui_container.h"
#include "match/gm.h"
#include "multiplayer/chefs/photon_ai_player.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/manager/room_keys.h"
#include "services/login/play_fab_auth_service.h"
#include "services/save/local_save_load.h"

namespace potluck {

using rooms::To;

// Methods that are called through RPC are named here, before Start can send the first of them. A
// new receiver needs its entry too.
void PhotonCustomPlayer::Awake() {
  using Self = PhotonCustomPlayer;
  Accept<&Self::RefreshID, &Self::RefreshPlayerList, &Self::PlayerJoinEvent, &Self::RpcSetToolSkin, &Self::RpcAddBot>();
  Accept<&Self::RpcLobbyReady, &Self::RpcUndoLobbyReady, &Self::RpcGameReady, &Self::RpcReadyPrep>();
  Accept<&Self::RpcPlayerPaused, &Self::RpcPlayerUnPaused, &Self::RpcPlayerAborted, &Self::RpcPlayerLeft>();
  Accept<&Self::RPCcallFaceEmotion, &Self::RPCReadyShowInterstitialAds>();
}

void PhotonCustomPlayer::OnPhotonInstantiate(const rooms::Participant& creator) {
  Trace("Player object made by {}", creator.displayText());
  object().name = Format("{} {}", PhotonNetworkManager::kPlayerTemplate, creator.displayText());
}

void PhotonCustomPlayer::Start() {
  // Every client's copy listens to the match, while Init goes on only for the copy that this
  // client owns.
  ListenToMatch();
  Init();
}

void PhotonCustomPlayer::Serialize(rooms::Stream& stream) {
  // The seat travels through a local, so that a received number can be checked before it replaces
  // thisPlayerID. An invalid one is dropped, though the other fields have been taken over by then.
  // Sender and receiver share this one field order.
  int seat = thisPlayerID;
  stream(internalID, seat, thisPlayFabID, thisPlayerName, thisHairVariantID, thisSkinVariantID, thisFaceVariantID,
         thisBodyVariantID, thisBodySkinVariantID, isHost, rejoined, playerReady, lobbyReady, playerPrepReady,
         thisPlayerPaused);
  // A frame without a seat can be older than the seat that this client has just given the player.
  if (!stream.isReading() || !InRange(NM().lobbySlots, seat)) return;
  thisPlayerID = seat;
  // Seats are not dealt out during a match, so this is how one who comes back finds the others.
  if (!isAI() && NM().isMatchUnderWay() && !NM().PlayerAt(seat)) TakeOverSeat(seat);
}

// ---- Who and where ----

PhotonNetworkManager& PhotonCustomPlayer::NM() { return *PhotonNetworkManager::instance; }

bool PhotonCustomPlayer::InMatch() { return GM::IsState(GM::GameState::LevelStarting) || GM::IsKitchenOpen(); }

bool PhotonCustomPlayer::BoardIsSetUp() { return LevelController::instance && LevelController::instance->localPlayer; }

bool PhotonCustomPlayer::isLocalPlayer() const { return this == PhotonNetworkManager::localPlayer(); }

rooms::Participant* PhotonCustomPlayer::photonPlayer() const {
  return rooms::Client::Get().FindParticipant(participantNumber_);
}

CharacterSlot* PhotonCustomPlayer::gameCharacter() {
  const LevelController* board = LevelController::instance;
  // Looked up on first use and then kept. A call that comes before the board exists logs the
  // error, and the next call tries again.
  if (!_gameCharacter && board && board->ui && thisPlayerID >= 1) {
    _gameCharacter = ElementOrDefault(board->ui->inGameCharacters, thisPlayerID);
  }
  if (!_gameCharacter)
    Log::Error("game character on player {} was missing, please check the CustomPlayer", thisPlayerID);
  return _gameCharacter;
}

void PhotonCustomPlayer::SetGameCharacter(CharacterSlot* character) { _gameCharacter = character; }

void PhotonCustomPlayer::TakeOverSeat(int seat) {
  NM().Seat(*this, seat);
  // The seat is read back after Seat, and table and avatar are linked only if the player really
  // holds it. Before the board is set up, the seat alone is taken.
  if (thisPlayerID != seat || !BoardIsSetUp()) return;
  const LevelController& board = *LevelController::instance;
  if (PlayerTable* table = board.GetTable(seat)) table->player = this;
  if (board.ui) board.ui->LinkCharacterToPlayer(seat);
}

void PhotonCustomPlayer::Wear(const AvatarCosmeticSet& outfit) {
  // A part that the outfit lacks leaves the earlier id in place instead of clearing it.
  const auto take = [](std::string& id, const Purchasable* part) {
    if (part) id = part->itemID;
  };
  take(thisHairVariantID, outfit.hairVar);
  take(thisSkinVariantID, outfit.skinVar);
  take(thisFaceVariantID, outfit.faceVar);
  take(thisBodyVariantID, outfit.bodyVar);
  take(thisBodySkinVariantID, outfit.bodySkinVar);
}

void PhotonCustomPlayer::CopyFrom(const PhotonCustomPlayer& other) {
  thisPlayerName = other.thisPlayerName;
  thisHairVariantID = other.thisHairVariantID;
  thisSkinVariantID = other.thisSkinVariantID;
  thisFaceVariantID = other.thisFaceVariantID;
  thisBodyVariantID = other.thisBodyVariantID;
  thisBodySkinVariantID = other.thisBodySkinVariantID;
  // With this number, photonPlayer() on the substitute finds the same participant as on the
  // original. The seat is not copied, so whoever calls this has to assign it.
  participantNumber_ = other.participantNumber_;
  playerReady = other.playerReady;
  lobbyReady = other.lobbyReady;
  playerPrepReady = other.playerPrepReady;
  lobbyCharacter = other.lobbyCharacter;
  _gameCharacter = other._gameCharacter;
  isPlayActive = other.isPlayActive;
}

// ---- Joining ----

void PhotonCustomPlayer::Init() {
  if (!isMine()) return;
  Log::Info("Init player");
  SetToolSkin();
  StartRoutine(DelayInit());
}

// In a room that an AI chef hosts, it takes the first seat before any person does.
Routine PhotonCustomPlayer::DelayInit() {
  if (NM().GetPropertyBool(RoomKeys::kBotHost, false)) {
    // The chef's object may not be there yet when the player starts. Every client waits for it,
    // but only the master adds the chef, or each client would add one.
    co_await Until([] { return NM().aiSlots[0] != nullptr; });
    if (NM().isMaster()) {
      CallAddBot(0);
      // CallAddBot returns before its message has come back through the server, so the seat is
      // still empty at first and there is nobody to name.
      co_await Until([] { return NM().PlayerAt(0) != nullptr; });
      NM().PlayerAt(0)->SetName(NM().GetPropertyString(RoomKeys::kHostName, ""));
    }
  }
  co_await EndOfFrame();
  RefreshPlayer();
}

void PhotonCustomPlayer::SetToolSkin() {
  toolSkins.resize(kToolSkins);
  for (int tool = 0; tool < kToolSkins; ++tool) toolSkins[tool] = LocalSaveLoad::data->FindToolSkinId(tool);
  RPC<&PhotonCustomPlayer::RpcSetToolSkin>(To::AllBufferedViaServer, toolSkins);
}

void PhotonCustomPlayer::RpcSetToolSkin(const std::vector<int>& skins) {
  toolSkins = skins;
  // Whatever length was sent, there are kToolSkins entries afterwards, so a tool id stays a valid
  // index. Missing ones become 0.
  toolSkins.resize(kToolSkins);
}

void PhotonCustomPlayer::RefreshPlayer() {
  // The order matters. RefreshID links the participant to this object, RefreshPlayerList needs
  // that link to deal out seats, and PlayerJoinEvent reports the seat dealt. Only the first is
  // buffered for later joiners, whose own refresh deals the seats anew.
  RPC<&PhotonCustomPlayer::RefreshID>(To::AllBufferedViaServer, rooms::Client::Get().local().number);
  RPC<&PhotonCustomPlayer::RefreshPlayerList>(To::AllViaServer);
  RPC<&PhotonCustomPlayer::PlayerJoinEvent>(To::AllViaServer);
}

void PhotonCustomPlayer::RefreshID(int actorId) {
  if (isAI()) return;
  participantNumber_ = actorId;
  if (rooms::Participant* owner = photonPlayer()) owner->player = this;
  // Only the owner's client reads its save and login data. The other copies receive the name, look
  // and ids through Serialize.
  if (isMine()) IntroduceOwner(actorId);
}

void PhotonCustomPlayer::IntroduceOwner(int actorId) {
  internalID = actorId;
  thisPlayFabID = PlayFabAuthService::PlayFabId;
  thisPlayerName = LocalSaveLoad::data->player.playerName;
  Wear(LocalSaveLoad::data->currentOutLook);
  isHost = NM().isMaster();
}

// The host bot, the people in the order that they came, the other bots. One who has not introduced itself yet keeps
// its place empty.
std::vector<PhotonCustomPlayer*> PhotonCustomPlayer::SeatingOrder() {
  std::vector<PhotonCustomPlayer*> order;
  for (const rooms::Participant* participant : rooms::Client::Get().participants()) {
    order.push_back(dynamic_cast<PhotonCustomPlayer*>(participant->player.get()));
  }
  for (PhotonAIPlayer* chef : NM().aiSlots) {
    // A host bot at the front moves everybody back by one: host bot H, people P and Q and another
    // bot B give H, P, Q, B. Chefs whose isBot is false are left out.
    if (chef && chef->isBot) order.insert(chef->isHostBot ? order.begin() : order.end(), chef);
  }
  return order;
}

void PhotonCustomPlayer::RefreshPlayerList() {
  if (NM().isMatchUnderWay()) return;  // a seat is then a table, and nobody may be moved from theirs

  const std::vector<PhotonCustomPlayer*> order = SeatingOrder();
  // Every slot is rewritten. With three in the order, seats 0 to 2 are filled and the rest become
  // null, so those behind a leaver move up.
  for (int seat = 0; seat < Count(NM().lobbySlots); ++seat) {
    PhotonCustomPlayer* player = ElementOrDefault(order, seat);
    NM().lobbySlots[seat] = player;
    if (player) player->thisPlayerID = seat;
  }
  for (PhotonCustomPlayer* player : NM().LobbyPlayers()) {
    // Called directly and not sent, because this method already runs on every client.
    if (player->isAI()) player->RpcLobbyReady();
  }
  Log::Info("refresh player list");
}

void PhotonCustomPlayer::PlayerJoinEvent() { OnPlayerJoined(*this, thisPlayerID, kPerson); }

// Each client, the caller included, adds the chef through its own manager when the message
// arrives.
void PhotonCustomPlayer::CallAddBot(int seat) { RPC<&PhotonCustomPlayer::RpcAddBot>(To::AllViaServer, seat); }

void PhotonCustomPlayer::RpcAddBot(int seat) { NM().RpcAddBot(seat); }

}  // namespace potluck
