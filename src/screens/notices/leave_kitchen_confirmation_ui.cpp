/*
 * Puts a question between the wish to leave an online room and the leaving: an exit attempt on the
 * top panel opens the page, Confirmed closes it and raises OnOnlineModeExit, and Cancelled just
 * closes it.
 */
#include "screens/notices/leave_kitchen_confirmation_ui.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "foundation/localization/localization.h"
#include "foundation/pages/ui_page_base.h"
#include "multiplayer/lobby/top_panel.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/players/photon_custom_player.h"

namespace potluck {

void LeaveKitchenConfirmationUI::Awake() {
  if (!instance) instance = this;
  TopPanel::OnOnlineModeExitAttempt.Add(this, &LeaveKitchenConfirmationUI::ShowConfirmation);
  // Confirming the level select also takes the question away, without raising OnOnlineModeExit.
  TopPanel::OnConfirmLevelSelect.Add(this, &LeaveKitchenConfirmationUI::Cancelled);
}

namespace {

// Whether another person cooks in the room: its bots go with it.
bool OthersInKitchen() {
  // Without a manager there are no players to look through, so the text for a player who is alone
  // is used.
  if (!PhotonNetworkManager::instance) return false;
  return std::ranges::any_of(PhotonNetworkManager::instance->LobbyPlayers(), [](const PhotonCustomPlayer* player) {
    return !player->isAI() && !player->isLocalPlayer();
  });
}

}  // namespace

void LeaveKitchenConfirmationUI::ShowConfirmation() {
  if (message) {
    Localization::SetTermToObject(message.get(),
                                  OthersInKitchen() ? "Notices/Leave_Kitchen_Text" : "Notices/Leave_Alone_Text");
  }
  if (thisPage) thisPage->OpenPage();
}

void LeaveKitchenConfirmationUI::Cancelled() {
  if (thisPage) thisPage->ClosePage();
}

void LeaveKitchenConfirmationUI::Confirmed() {
  Cancelled();
  OnOnlineModeExit();
}

}  // namespace potluck
