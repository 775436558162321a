/*
 * Registers a builder for each of the two networked player kinds, and builds the room manager and
 * the rejoin controller under the parent given. The two kinds share one function template, so a
 * setting made there holds for both.
 */
#include "scenes/multiplayer/multiplayer_objects.h"

#include "match/board/level_controller.h"
#include "multiplayer/chefs/photon_ai_player.h"
#include "multiplayer/connection/network_connection.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/rejoin/migration_controller.h"
#include "services/login/authentication.h"

namespace potluck::scenes {
namespace {

template <class Player>
void BuildPlayer(Object& root) {
  root.AddComponent<Player>().debugMode = false;  // it would log every face
}

}  // namespace

void DefinePlayerTemplates() {
  DefineTemplate(PhotonNetworkManager::kPlayerTemplate, BuildPlayer<PhotonCustomPlayer>);
  DefineTemplate(PhotonNetworkManager::kChefTemplate, BuildPlayer<PhotonAIPlayer>);
}

void BuildMultiplayerManager(Object& parent, Authentication* login) {
  BuildObject("MultiplayerManager", &parent, [login](Object& root) {
    auto& manager = root.AddComponent<PhotonNetworkManager>();
    manager.maxPlayers = LevelController::kSeats;
    manager.debugMode = true;
    // The connection component shares the manager's object, so the two live and go together. It is
    // handed the caller's login pointer as it is, without a test for null.
    root.AddComponent<NetworkConnection>().auth = login;
  });
}

void BuildRejoinController(Object& parent) {
  parent.AddChild("Rejoin").AddComponent<MigrationController>().debugMode = true;
}

}  // namespace potluck::scenes
