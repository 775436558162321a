/*
 * Hands itself to the network manager on waking, if there is a manager by then.
 */
#include "screens/notices/room_handling_canvas.h"

#include "multiplayer/manager/photon_network_manager.h"

namespace potluck {

void RoomHandlingCanvas::Awake() {
  if (PhotonNetworkManager::instance) PhotonNetworkManager::instance->roomHandler = this;
}

}  // namespace potluck
