/*
 * Keeps the lobby's small displays in step with the room. The holder lays out the cards afresh
 * from the manager's lobbySlots when it is enabled and when a player joins or is deleted; a linked
 * card then reads its player each frame for the name, the look and the host mark. The other
 * components pass manager and match events on to the scene's hooks, hold two scrollers on one
 * page, and copy the room's name or a chosen level into labels.
 */
#include "multiplayer/lobby/lobby_avatars.h"

#include "economy/cosmetics/avatar_image_controller.h"
#include "economy/cosmetics/cosmetic_db.h"
#include "engine/ui/image.h"
#include "engine/ui/snap_scroller.h"
#include "engine/ui/text.h"
#include "match/controllers/game_controller_network.h"
#include "match/gm.h"
#include "multiplayer/lobby/loading_canvas.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/players/photon_custom_player.h"
#include "services/save/local_save_load.h"

namespace potluck {

using NM = PhotonNetworkManager;

// ---- The seats' cards ----

void CurtainAvatar::Update() {
  // The card polls its player, so a changed name or outfit shows without any event; the text is
  // rewritten only when it differs.
  if (!thisPlayer) return;
  if (nameTxt && nameTxt->text != thisPlayer->thisPlayerName) nameTxt->SetPlainText(thisPlayer->thisPlayerName);
  if (imageController && cosDB) imageController->ApplyCharacter(cosDB->OutFitOf(*thisPlayer));
  // A guest learns who hosts from the stream, after the join that linked the card.
  if (hostIcon && hostIcon->activeSelf() != thisPlayer->isHost) hostIcon->SetActive(thisPlayer->isHost);
}

void LocalRoomAvatarsHolder::Awake() {
  PhotonCustomPlayer::OnPlayerJoined.Add(this, [this](PhotonCustomPlayer&, int, int) { UpdateThisHolder(); });
  PhotonCustomPlayer::OnPlayerDeleted.Add(this, [this](PhotonCustomPlayer&) {
    // The refresh waits for the end of the frame, to read the slots once the rest of the frame's
    // work on the deletion is done. An inactive holder can skip it, because OnEnable refreshes the
    // cards anyway.
    if (object().activeInHierarchy()) StartRoutine(UpdateAtEndOfFrame());
  });
}

Routine LocalRoomAvatarsHolder::UpdateAtEndOfFrame() {
  co_await EndOfFrame();
  UpdateThisHolder();
}

void LocalRoomAvatarsHolder::UpdateThisHolder() {
  if (!NM::instance) return;
  if (NM::isOnline()) EnableWaitingCharacters();
  const auto& slots = NM::instance->lobbySlots;
  for (int seat = 0; seat < Count(slots); ++seat) {
    // A linked card is found by the player's thisPlayerID, but an empty slot hides the card at its
    // own index. The two must agree, or a later empty slot would hide a card that was just linked.
    if (PhotonCustomPlayer* player = slots[seat]; player && player->isSeated()) {
      LinkCharacterToPlayer(*player);
    } else {
      UnlinkCharacter(seat);
    }
  }
  SetHostIcon();
}

void LocalRoomAvatarsHolder::EnableWaitingCharacters() {
  for (const Ref<Object>& chef : waitingCharacters) {
    if (chef) chef->SetActive(false);
  }
  const int people = Count(rooms::Client::Get().participants());
  const int seated = Count(NM::instance->LobbyPlayers());
  if (seated > 2) return;
  // With one person in the room chefs 0 and 1 appear, with two only chef 0, with three none. More
  // than two seated players, bots included, have already ended the method with all chefs hidden.
  for (int chef = 0; chef <= 2 - people && chef < Count(waitingCharacters); ++chef) {
    if (waitingCharacters[chef]) waitingCharacters[chef]->SetActive(true);
  }
}

// An unnamed player of this phone is called after its seat.
void LocalRoomAvatarsHolder::LinkCharacterToPlayer(PhotonCustomPlayer& player) {
  if (!InRange(characters, player.thisPlayerID) || !characters[player.thisPlayerID]) return;
  CurtainAvatar& card = *characters[player.thisPlayerID];
  // Card and player point at each other before the card is shown, so its first Update already has
  // a player to draw.
  card.thisPlayer = player;
  player.lobbyCharacter = card;
  if (player.isLocalPlayer() && LocalSaveLoad::data->player.playerName.empty()) {
    player.thisPlayerName = Format("P.{}", player.thisPlayerID + 1);
  }
  card.object().SetActive(true);
}

void LocalRoomAvatarsHolder::SetHostIcon() {
  for (const Ref<CurtainAvatar>& card : characters) {
    if (card && card->thisPlayer && card->hostIcon) card->hostIcon->SetActive(card->thisPlayer->isHost);
  }
}

void LocalRoomAvatarsHolder::UnlinkCharacter(int playerID) {
  // Only hides the card; thisPlayer is not cleared and stays until another player is linked.
  if (InRange(characters, playerID) && characters[playerID]) characters[playerID]->object().SetActive(false);
}

void LocalRoomAvatarsHolder::DisableAllCharacters() {
  for (int seat = 0; seat < Count(characters); ++seat) UnlinkCharacter(seat);
}

// ---- LobbySceneEvents ----

void LobbySceneEvents::Awake() {
  GM::OnStartLoadingGameScene.Add(this, [this] { StartLoadingGameScene(); });
  GM::OnStartUnloadingGameScene.Add(this, [this] { StartUnloadingGameScene(); });
  // An aborted load fires the same hook as an unload.
  LoadingCanvas::GameLoadAborted.Add(this, [this] { StartUnloadingGameScene(); });
  GameControllerNetwork::OnForceQuit.Add(this, [this] { OnForceQuit(); });
  NM::OnJoinedRoomEvent.Add(this, &LobbySceneEvents::OnJoinedRoom);
  NM::OnLeftRoomEvent.Add(this, &LobbySceneEvents::OnLeftRoom);
}

void LobbySceneEvents::OnJoinedRoom(GameMode mode) {
  // A mode without an entry is passed over; find, unlike indexing, adds no empty hook to the map.
  if (const auto hook = JoinedRoom.find(mode); hook != JoinedRoom.end()) hook->second();
}

void LobbySceneEvents::OnLeftRoom(GameMode mode) {
  if (const auto hook = LeftRoom.find(mode); hook != LeftRoom.end()) hook->second();
}

// ---- ScrollingLinkController ----

void ScrollingLinkController::Awake() {
  if (BuildingSN) BuildingSN->onPageChanged.Add(this, &ScrollingLinkController::BuildingPageChanged);
  if (LevelSN) LevelSN->onPageChanged.Add(this, &ScrollingLinkController::LevelPageChanged);
  NM::OnJoinedRoomEvent.Add(this, &ScrollingLinkController::OnJoinedRoom);
}

void ScrollingLinkController::BuildingPageChanged(int page) {
  // The page is noted before the other scroller is moved, which ends the echo: buildings go to 3,
  // the levels are sent to 3, and when they report 3 both fields match and nothing is sent back.
  _buildingPage = page;
  if (page != _levelPage && LevelSN) LevelSN->ChangePage(page);
}

void ScrollingLinkController::LevelPageChanged(int page) {
  _levelPage = page;
  if (page != _buildingPage && BuildingSN) BuildingSN->ChangePage(page);
}

void ScrollingLinkController::Update() {
  // Until the levels have reported a first page, the request is repeated each frame.
  if (_levelPage < 0 && _buildingPage >= 0 && LevelSN) LevelSN->ChangePage(_buildingPage);
}

void ScrollingLinkController::OnJoinedRoom(GameMode) {
  Log::Info("ResetRoomLobbyPage");
  // A solo room keeps its page. Only the buildings are moved here; the levels follow through
  // BuildingPageChanged.
  if (!NM::isSolo() && BuildingSN) BuildingSN->JumpToPage(0);
}

// ---- The names ----

void LobbyRestaurantNameUI::Update() {
  if (restaurantName && NM::instance && restaurantName->text != NM::instance->RoomName()) {
    restaurantName->SetPlainText(NM::instance->RoomName());
  }
}

void SelectedLevelWaitingUI::UpdateUI(const std::string& levelName, const Sprite& icon) {
  if (levelNameText) levelNameText->text = levelName;
  if (levelIcon) levelIcon->sprite = icon;
}

}  // namespace potluck
