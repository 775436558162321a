/*
 * The listener is the ButtonCoolDown on the same object, so leaving a room acts like a click.
 */
#include "foundation/buttons/button_cool_down.h"
#include "multiplayer/manager/photon_network_manager.h"

namespace potluck {

void HostButtonCoolDown::Awake() {
  PhotonNetworkManager::OnLeftRoomEvent.Add(GetComponent<ButtonCoolDown>(), &ButtonCoolDown::OnClickButton);
}

}  // namespace potluck
