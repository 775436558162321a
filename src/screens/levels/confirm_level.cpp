/*
 * Fills the panel of the chosen level and keeps it in step with the room. The host and guest entry
 * points show the object and choose its buttons, OnEnable fills in the level from GM, and Update
 * then reads the lobby every frame for the player marks, the exit button and the ready count.
 * Nothing here sends to the network; it only shows state held by the room manager and the players.
 */
#include "screens/levels/confirm_level.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/common/objects.h"
#include "foundation/data/level_data.h"
#include "foundation/data/theme_data.h"
#include "foundation/pages/ui_page_base.h"
#include "match/gm.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/manager/room_keys.h"
#include "multiplayer/players/photon_custom_player.h"
#include "screens/levels/level_slots.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

constexpr int kMostOnlineWithTooFew = 2;  // an online match needs more than two

int LobbyPlayerCount() {
  return PhotonNetworkManager::instance ? Count(PhotonNetworkManager::instance->LobbyPlayers()) : 0;
}

// Without a local player this is false, so the panel offers play or ready rather than the done
// mark.
bool LocalPlayerReady() {
  const PhotonCustomPlayer* local = PhotonNetworkManager::localPlayer();
  return local && local->lobbyReady;
}

}  // namespace

// The editor, solo and tutorial are ruled out before any counting. A party is measured against the
// manager's minPlayers, so with a minimum of 2 one player gives false and two give true. An online
// match ignores that minimum: two players give false, three give true.
std::optional<bool> ConfirmLevel::EnoughPlayers(int lobbyPlayers) {
  if ((GM::instance && GM::instance->Editor) || PhotonNetworkManager::isSolo() || PhotonNetworkManager::isTutor())
    return std::nullopt;
  const int least = PhotonNetworkManager::instance ? PhotonNetworkManager::instance->minPlayers : 2;
  if (PhotonNetworkManager::isParty() && lobbyPlayers < least) return false;
  if (PhotonNetworkManager::isOnline() && lobbyPlayers <= kMostOnlineWithTooFew) return false;
  return true;
}

void ConfirmLevel::HostSelectedLevel() {
  object().SetActive(true);
  const bool ready = LocalPlayerReady();
  SetActiveIfPresent(_play, !ready);
  SetActiveIfPresent(_doneReady, ready);
  SetActiveIfPresent(_ready, false);
  SetActiveIfPresent(_exitButton, true);
  // Solo has to ask here, because EnoughPlayers gives null for it and Update then skips its own
  // call.
  if (PhotonNetworkManager::isSolo()) CheckTutorial();
}

void ConfirmLevel::GuestSelectedLevel() {
  object().SetActive(true);
  const bool ready = LocalPlayerReady();
  SetActiveIfPresent(_ready, !ready);
  SetActiveIfPresent(_doneReady, ready);
  SetActiveIfPresent(_play, false);
  SetActiveIfPresent(_exitButton, false);
}

void ConfirmLevel::HostCancelSelectedLevel() { object().SetActive(false); }

// Swaps the buttons only. The ready state itself is set by LevelSelectPage::ReadyMe through the
// local player.
void ConfirmLevel::ReadyMe() {
  SetActiveIfPresent(_play, false);
  SetActiveIfPresent(_ready, false);
  SetActiveIfPresent(_doneReady, true);
}

void ConfirmLevel::OnEnable() {
  SetActiveIfPresent(afkBar, false);
  UpdateLevelConfirmUI();
}

void ConfirmLevel::UpdateLevelConfirmUI() {
  _level = GM::instance ? GM::instance->selectedLevel : nullptr;
  if (!_level) return;  // nothing chosen yet
  if (!_level->themeData) return Log::Warning("Theme data not found! skip SetLevelConfirmUI()");
  if (_levelIcon) _levelIcon->sprite = _level->levelIcon;
  if (_levelTitleName) _levelTitleName->text = _level->themeData->objName();
  if (_levelName) _levelName->text = _level->locName();
  // One mark stands in until the next Update draws the real lobby count.
  TurnOnPlayerCountSprites(1);
  TurnOnStars();
}

void ConfirmLevel::TurnOnPlayerCountSprites(int playerCount) { ShowFirstChildren(_playerCountParent, playerCount); }

void ConfirmLevel::TurnOnStars() {
  if (!_level) return;
  const LevelStars stars = LevelStars::Of(*_level, LobbyPlayerCount());
  // While the stars are not known, the ribbon and the row keep their last look.
  if (!stars.known) return;
  SetActiveIfPresent(_newLevelRibbonText, stars.isNew);
  ShowFirstChildren(_levelStarsParent, stars.stars);
}

void ConfirmLevel::Update() {
  const bool exitShown =
      PhotonNetworkManager::isMaster() && !PhotonNetworkManager::GetPropertyBool(RoomKeys::kBotHost, false);
  // Compared first, so that SetActive runs only on a change, such as when this player becomes
  // master.
  if (_exitButton && _exitButton->activeSelf() != exitShown) _exitButton->SetActive(exitShown);

  const int players = LobbyPlayerCount();
  TurnOnPlayerCountSprites(players);
  // Null leaves both marks as they are; a value shows exactly one of the two.
  if (const std::optional<bool> enough = EnoughPlayers(players)) {
    SetActiveIfPresent(_enoughPlayers, *enough);
    SetActiveIfPresent(_notEnoughPlayers, !*enough);
    if (*enough) CheckTutorial();
  }
  if (LocalPlayerReady() && _readyCount && PhotonNetworkManager::instance) {
    // One ready player among three reads "1/3".
    _readyCount->text = Format("{}/{}", PhotonNetworkManager::instance->GetLobbyPlayersReadyCount(), players);
  }
}

void ConfirmLevel::CheckTutorial() {
  if (!LocalSaveLoad::IsFTUECompleted() && tapPlayMetaPage) tapPlayMetaPage->OpenPage();
}

}  // namespace potluck
