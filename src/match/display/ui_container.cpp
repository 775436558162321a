/*
 * Pairs seats with avatars, arranges their rows and passes on the player's warm-up confirmation.
 * The seat id is the common index into the lobby, the avatar list and the level's tables. Linking
 * first makes room for the local avatar, then goes through the seats and finally picks the visible
 * rows; it is repeated after a rejoin, once the local player exists.
 */
#include "match/display/ui_container.h"

#include <algorithm>

#include "foundation/common/utils.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_design_data.h"
#include "kitchen/avatars/character_slot.h"
#include "kitchen/table/player_table.h"
#include "match/board/level_controller.h"
#include "match/controllers/game_controller_base.h"
#include "match/gm.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/players/photon_custom_player.h"
#include "multiplayer/rejoin/migration_controller.h"

namespace potluck {
namespace {

using NM = PhotonNetworkManager;

constexpr int kSeatsPerRow = 3;

int SoloMatchSeconds() {
  const GM& gm = *GM::instance;
  // The editor's own duration replaces the level's and gets no time boost.
  if (gm.Editor) return gm.editorMode_Duration;
  return gm.selectedLevel->duration + RoundToInt(GM::levelDesignData()->boostModifiers.time);
}

}  // namespace

void UI_container::Awake() {
  MigrationController::OnRejoinedPlayerLoaded.Add(this, [this] { StartRoutine(LinkOnceLocalPlayerExists()); });
}

Routine UI_container::LinkOnceLocalPlayerExists() {
  co_await Until([] { return NM::localPlayer() != nullptr; });
  LinkCharactersToPlayers();
}

void UI_container::LinkCharactersToPlayers() {
  if (debugMode) Log::Info("Start Linking In Game Characters To Players...");
  const int seats = Count(NM::instance->lobbySlots);
  // The insertion pads the list to the seat count, so a later relink skips it and cannot add the
  // local avatar twice.
  if (Count(inGameCharacters) < seats) InsertLocalCharacter(seats);
  for (int id = 0; id < seats; ++id) LinkCharacterToPlayer(id);
  CheckAvaterOneRow();
}

// The scene lists only the other players' avatars.
void UI_container::InsertLocalCharacter(int seats) {
  const int localSeat = NM::localPlayer() ? NM::localPlayer()->thisPlayerID : 0;
  // With five avatars listed and local seat 2, the local one goes in at 2 and the old entries 2 to
  // 4 move to 3 to 5.
  const int place = std::clamp(localSeat, 0, Count(inGameCharacters));
  inGameCharacters.insert(inGameCharacters.begin() + place, localPlayerCharacters);
  inGameCharacters.resize(seats);
}

void UI_container::LinkCharacterToPlayer(int id) {
  if (!InRange(inGameCharacters, id)) return;
  // A reference, so that putting in the local avatar below changes the list itself.
  Ref<CharacterSlot>& avatar = inGameCharacters[id];
  PhotonCustomPlayer* player = NM::PlayerAt(id);
  if (!player) {
    Utils::Log(Format("No Player with id : {}", id));
    if (avatar) avatar->root->SetActive(false);
    return;
  }

  if (player == NM::localPlayer()) avatar = localPlayerCharacters;
  Utils::Log(Format("LinkCharacterToPlayer with id : {}", id));
  player->SetGameCharacter(avatar);
  if (!avatar) return Utils::Log(Format("Character is null : {}", id));

  const PlayerTable* table = LevelController::instance->GetTable(id);
  avatar->thisPlayer = player;
  avatar->Init();
  avatar->table = table ? &table->object() : nullptr;
  avatar->emojiColor = ElementOrDefault(DataBase::instance->playerColors, id).emojiColor;
  avatar->root->SetActive(true);
}

void UI_container::CheckAvaterOneRow() {
  const std::vector<PhotonCustomPlayer*> players = NM::instance->LobbyPlayers();
  // Goes by seat, not by head count: two players in seats 0 and 4 still need the second row.
  const bool crowded =
      std::ranges::any_of(players, [](const auto* player) { return player->thisPlayerID >= kSeatsPerRow; });
  for (int row = 0; row < Count(characterParents); ++row) characterParents[row]->SetActive(row == 0 || crowded);
  if (emptyCharacterSlot) emptyCharacterSlot->SetActive(true);
  if (dummyCharacterSlot) dummyCharacterSlot->SetActive(Count(players) < kSeatsPerRow);
}

void UI_container::SwitchAvatarPosition(int from, int to) {
  const auto holderOf = [this](int id) -> Object* {
    const CharacterSlot* avatar = ElementOrDefault(inGameCharacters, id);
    Object* holder = avatar ? avatar->object().parent() : nullptr;
    // A holder counts only if it sits in a known row; otherwise the switch is dropped before
    // anything moves.
    return holder && Contains(characterParents, holder->parent()) ? holder : nullptr;
  };
  Object* first = holderOf(from);
  Object* second = holderOf(to);
  if (!first || !second) return;

  Object& firstRow = *first->parent();
  // Both places are read before the first move shifts the siblings. In a row a, m, b, moving a to
  // 2 gives m, b, a, and moving b to 0 gives b, m, a.
  const int firstPlace = first->siblingIndex();
  const int secondPlace = second->siblingIndex();
  first->SetParent(*second->parent());
  first->SetSiblingIndex(secondPlace);
  second->SetParent(firstRow);
  second->SetSiblingIndex(firstPlace);
}

void UI_container::WarmUpReady() {
  GameControllerBase& controller = *GameControllerBase::instance;
  if (!NM::isSolo()) {
    // In a networked match this only reports the local player as ready; a solo match starts at
    // once, but only from the preparing state, so a repeated confirmation cannot restart it.
    if (NM::localPlayer()) NM::localPlayer()->ReadyPrep();
  } else if (GM::IsState(GM::GameState::LevelPreparing)) {
    controller.RpcOnGameStart(SoloMatchSeconds());
  }
  controller.StopReadyUpCountDown();
}

void UI_container::Reset() {
  if (optionPanel) optionPanel->SetActive(false);
}

void UI_container::SetDelayedShown(bool shown) {
  for (Object* delayed : delayShow) delayed->SetActive(shown);
}

}  // namespace potluck
