/*
 * Keeps an avatar in step with the player and the table that the match display has linked to it.
 * Each Update first brings the name, outfit and colour up to date, then moves the peek on, then
 * lights the markers of free slots. Bubbles, tool effects and pokes come in through the public
 * methods, and a new object is spawned at the matching spawn point if the scene has set one. The
 * player and the table may be missing at any time, so the methods check for them before use.
 */
#include "kitchen/avatars/character_slot.h"

#include "economy/cosmetics/avatar_image_controller.h"
#include "economy/cosmetics/cosmetic_db.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/common/objects.h"
#include "foundation/common/pool_manager.h"
#include "foundation/data/data_base.h"
#include "foundation/data/tool_data.h"
#include "foundation/sound/sfx_table_sound.h"
#include "kitchen/kitchen_context.h"
#include "kitchen/requests/chat_manager_script.h"
#include "kitchen/requests/item_request_display.h"
#include "kitchen/table/player_table.h"
#include "match/board/level_controller.h"
#include "match/face_enum.h"
#include "match/gm.h"
#include "match/level_events.h"
#include "multiplayer/players/photon_custom_player.h"

namespace potluck {
namespace {

Color ScarfColor(int playerID) { return ElementOrDefault(DataBase::instance->playerColors, playerID).ScarfBaseColor; }

}  // namespace

void CharacterSlot::OnEnable() {
  PhotonCustomPlayer::OnPlayerReadyPrep.Add(this, [this](const PhotonCustomPlayer& player, int, int) {
    // The event tells of every player, so each slot compares the player with its own.
    if (playerReadyContainer && &player == thisPlayer) BeReady();
  });
  LevelEvents::OnGameStart.Add(this, [this] { SetShown(playerReadyContainer, false); });
  TouchObject::OnEnable();
}

void CharacterSlot::OnDisable() {
  PhotonCustomPlayer::OnPlayerReadyPrep.Remove(this);
  LevelEvents::OnGameStart.Remove(this);
  // A finger may still be down when the avatar goes away. Forgetting it here keeps an avatar that
  // is enabled again from peeking without a new touch, and HideBoards closes a table left open.
  touchDown = hover = false;
  HideBoards();
  TouchObject::OnDisable();
}

void CharacterSlot::Update() {
  FollowPlayer();
  UpdatePeek();
  ShowFreeSlots();
}

// An AI chef can play for the local player, so being local is not enough to make the avatar one's
// own.
bool CharacterSlot::isOwnAvatar() const { return thisPlayer && thisPlayer->isLocalPlayer() && !thisPlayer->isAI(); }

// The look.

void CharacterSlot::Init() {
  const CosmeticDB* catalogue = DataBase::instance->cosmeticsDB;
  if (avatarImageController && catalogue) avatarImageController->ApplyCharacter(catalogue->StandardOutFit());
  // Makes FollowPlayer dress the avatar again for a linked player, even if the name has not
  // changed.
  avatarSet = false;
}

void CharacterSlot::AssignCharacterCustomisation() {
  const CosmeticDB* catalogue = DataBase::instance->cosmeticsDB;
  if (!thisPlayer) return;
  if (avatarImageController && catalogue) avatarImageController->ApplyCharacter(catalogue->OutFitOf(*thisPlayer));
  // Set even when there was no catalogue or controller to dress with, so that FollowPlayer does
  // not try again on every frame.
  avatarSet = true;
}

// A guest's name and outfit arrive together, and may do so after the avatar has been linked.
void CharacterSlot::FollowPlayer() {
  // Both halves are needed: the flag catches an avatar just reset by Init, and the name catches a
  // guest whose details arrive late. A slot without a name text, as a customer's, is left alone.
  if (!thisPlayer || !characterName || (avatarSet && characterName->text == thisPlayer->thisPlayerName)) return;
  characterName->SetPlainText(thisPlayer->thisPlayerName);
  AssignCharacterCustomisation();
  if (characterBGcolor && thisPlayer->thisPlayerID >= 0) characterBGcolor->color = ScarfColor(thisPlayer->thisPlayerID);
}

void CharacterSlot::ShowFreeSlots() {
  const PlayerTable* slots = table ? table->GetComponent<PlayerTable>() : nullptr;
  if (!slots) return;
  // With 5 markers and 2 free slots this is 3, so markers 3 and 4 are lit. With more free slots
  // than markers it is negative and all are lit.
  const int firstLit = Count(currentEmptySlot) - slots->GetNumEmptySlots();
  for (int i = 0; i < Count(currentEmptySlot); ++i) SetActiveIfPresent(currentEmptySlot[i], i >= firstLit);
}

void CharacterSlot::BeReady() {
  if (requestDisplay && requestDisplay->object().activeInHierarchy() && ChatManagerScript::instance) {
    ChatManagerScript::instance->ClearChatAll();
  }
  // OnGameStart is what takes the container down, so a ready that comes during play must not put
  // it up.
  if (!GM::IsState(GM::GameState::LevelPlaying)) SetShown(playerReadyContainer, true);
}

// Bubbles and effects.

void CharacterSlot::StartEmoji(EmojiType type, bool forceCloseOtherEmojis, bool spawnOverlappingOtherEmoji) {
  // A bubble under a hidden avatar would wait there, and greet whoever comes next.
  if (!emojiSpawnPoint || !emojiSpawnPoint->activeInHierarchy()) return;
  if (forceCloseOtherEmojis) ClearEmoji();
  // Without overlap the bubble already there wins, and the new one is dropped.
  if (!spawnOverlappingOtherEmoji && emojiSpawnPoint->childCount() > 0) return;
  const Emoji* bubble = Instantiate<Emoji>(DataBase::instance->baseEmojiPrefab_NewAvatar, emojiSpawnPoint);
  if (!bubble) return;

  if (bubble->backdrop) bubble->backdrop->color = Lerp(kWhite, emojiColor, 0.2f);
  // The voice is chosen while the ready picture is still inactive, so the player's own clip is in
  // place before the picture is shown.
  if (auto* voice = bubble->ready ? bubble->ready->GetComponent<SFX_Object>() : nullptr; voice && thisPlayer) {
    voice->SoundClip_Code = ElementOrDefault(DataBase::instance->avatars, thisPlayer->thisPlayerID).soundClipCode;
  }
  Object* picture = bubble->PictureOf(type);
  SetActiveIfPresent(picture, true);
  // A type without a picture, such as food, leaves the backdrop off too, so no blank bubble
  // appears.
  if (bubble->backdrop) bubble->backdrop->object().SetActive(picture != nullptr);
  SetShown(&bubble->object(), true);
}

void CharacterSlot::ClearEmoji() {
  if (emojiSpawnPoint) emojiSpawnPoint->DestroyChildren();
}

void CharacterSlot::DisplayToolPopUP(const ToolData& tool, int playerID) {
  // The effect belongs over the chef who used the tool, and one's own avatar shows none. An AI
  // chef playing for the local player does show it.
  if (!popUpSpawn || !thisPlayer || isOwnAvatar() || thisPlayer->thisPlayerID != playerID) return;
  if (const Template effect = tool.effectPrefab()) PoolManager::Spawn(effect, popUpSpawn);
}

// Pokes.

void CharacterSlot::Poke() {
  if (!thisPlayer) return;
  // The local seat is the source and this avatar's player the target. The answer on each side is
  // shown by sourcePoke and targetPoke.
  LevelController::instance->ForceTouch(LocalSeat(), thisPlayer->thisPlayerID);
  LevelEvents::instance->ForceTouchSourceDevice();
}

void CharacterSlot::sourcePoke(int targetPlayerID) { ShowPokePulse(targetPlayerID, FaceEnum::tears); }

void CharacterSlot::targetPoke(int sourcePlayerID) {
  if (pokeTextSpawn) Instantiate(ForceTouchHeyPrefab, pokeTextSpawn);
  LevelEvents::instance->ForceTouchTargetDevice();
  ShowPokePulse(sourcePlayerID, FaceEnum::angry);
}

// Colours the rings with the given player's scarf colour. The face changes even when there is no
// pulse to show.
void CharacterSlot::ShowPokePulse(int playerID, FaceEnum face) {
  if (const Object* pulse = pokePulseSpawn ? Instantiate(ForceTouchPulsePrefab, pokePulseSpawn) : nullptr) {
    for (Image* ring : pulse->GetComponentsInChildren<Image>()) ring->color = ScarfColor(playerID);
  }
  if (thisPlayer) thisPlayer->CallFaceEmotion(face);
}

}  // namespace potluck
