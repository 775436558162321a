// The faces that a player pulls during a match.
#include <array>

#include "economy/cosmetics/avatar_image_controller.h"
#include "economy/cosmetics/cosmetic_data.h"
#include "kitchen/avatars/character_slot.h"
#include "kitchen/table/over_heat_event.h"
#include "match/gm.h"
#include "match/level_events.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/players/photon_custom_player.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

struct Face {
  const char* name;
  const char* code;  // of the variant that the outfit must have unlocked
};
// In the order of FaceEnum.
constexpr std::array<Face, 9> kFaces = {{{"smug", "01"},
                                         {"thanks", "02"},
                                         {"shock", "03"},
                                         {"lazy", "04"},
                                         {"extreme", "05"},
                                         {"idle", "00"},
                                         {"nope", "06"},
                                         {"tears", "07"},
                                         {"angry", "08"}}};

bool OutfitHas(FaceEnum face) {
  const EmotionVariance* worn = LocalSaveLoad::data->currentOutLook.faceVar;
  const int index = static_cast<int>(face);
  return worn && worn->faceData &&
         worn->faceData->IsVariantUnlocked(InRange(kFaces, index) ? kFaces[index].code : "00");
}

}  // namespace

void PhotonCustomPlayer::ListenToMatch() {
  LevelEvents::OnGamePrep.Add(this, &PhotonCustomPlayer::LevelEvents_OnGamePrep);
  LevelEvents::OnGameStart.Add(this, &PhotonCustomPlayer::LevelEvents_OnGameStart);
  LevelEvents::OnTimeOut.Add(this, &PhotonCustomPlayer::LevelEvents_OnTimeOut);
  LevelEvents::OnSecLeft.Add(this, &PhotonCustomPlayer::OnSecLeft);

  enum Who { Everybody, LocalPlayer, LocalPlayerActing };  // acting also ends idleness
  struct Reaction {
    const StaticEvent<>& event;
    Who who;
    FaceEnum face;
  };
  const Reaction reactions[] = {
      {LevelEvents::OnOrderFailed, LocalPlayer, FaceEnum::shock},
      {LevelEvents::OnRecieved, LocalPlayer, FaceEnum::thanks},
      {LevelEvents::OnSentFull, LocalPlayerActing, FaceEnum::angry},
      {LevelEvents::OnSentToSelf, LocalPlayerActing, FaceEnum::shock},
      {LevelEvents::OnRecievedFull, LocalPlayer, FaceEnum::nope},
      {LevelEvents::OnSpawnIneditable, LocalPlayer, FaceEnum::shock},
      {LevelEvents::OnSpawnVolatile, LocalPlayer, FaceEnum::shock},
      {LevelEvents::OnHalfTime, LocalPlayer, FaceEnum::shock},
      {LevelEvents::OnProductive, LocalPlayer, FaceEnum::extreme},
      {OverHeatEvent::OverHeatStaticEvent, LocalPlayer, FaceEnum::tears},
      {LevelEvents::OnIncreasingStar, Everybody, FaceEnum::smug},
      {LevelEvents::OnFinishRecipeStep, Everybody, FaceEnum::smug},
      {LevelEvents::OnRecipeTurnAngry, Everybody, FaceEnum::shock},
  };
  const auto react = [this](Who who, FaceEnum face) {
    if (who != Everybody && !isLocalPlayer()) return;
    if (who == LocalPlayerActing) ResetInactiveTracking();
    CallFaceEmotion(face);
  };
  for (const Reaction& reaction : reactions)
    reaction.event.Add(this, std::bind_front(react, reaction.who, reaction.face));

  LevelEvents::OnSent.Add(
      this, [react](bool isVolatile) { react(LocalPlayerActing, isVolatile ? FaceEnum::shock : FaceEnum::thanks); });
  LevelEvents::OnCombinedFood.Add(this, [this] {
    if (isLocalPlayer()) ResetInactiveTracking();
  });
  LevelEvents::OnOrderDone.Add(this, [this](int playerID, int /*stars*/) {
    if (playerID != thisPlayerID) return;
    CallFaceEmotion(FaceEnum::smug);
    ResetInactiveTracking();
  });
}

void PhotonCustomPlayer::LevelEvents_OnGameStart(float) {
  playerReady = lobbyReady = playerPrepReady = false;
  ResetInactiveTracking();
  CallFaceEmotion(FaceEnum::thanks);
}

void PhotonCustomPlayer::LevelEvents_OnTimeOut() {
  if (isLocalPlayer()) CallFaceEmotion(FaceEnum::thanks);
}

void PhotonCustomPlayer::OnSecLeft(int seconds) {
  if (seconds == 30 && isLocalPlayer()) CallFaceEmotion(FaceEnum::shock);
  if (seconds == 10 && OutfitHas(FaceEnum::nope)) CallFaceEmotion(FaceEnum::extreme);
}

// Idling shows the lazy face once, and again only after the next action.
void PhotonCustomPlayer::Update() {
  if (!GM::IsState(GM::GameState::LevelPlaying) || !isLocalPlayer() || NM().PlayerAt(thisPlayerID) != this) return;
  if (inactiveTime > 0) {
    isPlayActive = true;
    inactiveTime -= Time::Delta();
  } else if (std::exchange(isPlayActive, false) && !NM().isSolo()) {
    CallFaceEmotion(FaceEnum::lazy);
  }
}

// A face shows for a moment, to those who are there: the room keeps none for a later joiner, since the player object
// lasts from match to match in a party room, and its faces would fill the sender's share of the room's replay.
void PhotonCustomPlayer::CallFaceEmotion(FaceEnum face) {
  if (!isSeated() || !OutfitHas(face)) return;
  RPC<&PhotonCustomPlayer::RPCcallFaceEmotion>(rooms::To::All, thisPlayerID, face);
}

void PhotonCustomPlayer::RPCcallFaceEmotion(int playerID, FaceEnum face) {
  // It can come while the board is still being set up, or after it is gone.
  if (!BoardIsSetUp() || !InRange(NM().lobbySlots, playerID) || !InRange(kFaces, static_cast<int>(face))) return;

  PhotonCustomPlayer* player = NM().PlayerAt(playerID);
  if (!player) return Log::Warning("Player missing! Cannot perform face emotion");
  const CharacterSlot* character = player->gameCharacter();
  if (!character) return Log::Warning("Game Character missing! Cannot perform face emotion");
  if (!character->avatarImageController) return Log::Warning("Avatar image controller missing, please attach");

  const bool returnsToIdle = face != FaceEnum::lazy;
  character->avatarImageController->ShowEmotion(face, returnsToIdle, /*callAnimation=*/true);
  Trace("Calling emotion on Player {} : {} face", playerID, kFaces[static_cast<int>(face)].name);
}

}  // namespace potluck
