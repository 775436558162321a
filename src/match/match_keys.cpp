/*
 * Reads the match's pause from the room's properties, with false as the default.
 */
#include "match/match_keys.h"

#include "multiplayer/manager/photon_network_manager.h"

namespace potluck {

bool MatchIsPaused() { return PhotonNetworkManager::GetPropertyBool(MatchKeys::kPaused, false); }

}  // namespace potluck
