#include "screens/results/match_stars.h"

#include <algorithm>
#include <limits>

#include "match/board/level_controller.h"
#include "multiplayer/manager/photon_network_manager.h"

namespace potluck {

// The results of a match count its cooks as the master did at its end, whoever has left since.
int LobbyHeadCount() {
  if (const LevelController* board = LevelController::instance; board && board->talliedCooks > 0) {
    return board->talliedCooks;
  }
  return PhotonNetworkManager::instance ? Count(PhotonNetworkManager::instance->LobbyPlayers()) : 0;
}

const LevelData::PlayerSets* PlayerSetsFor(const LevelData* level, int players) {
  if (!level || level->playerSets.empty()) return nullptr;
  return &level->playerSets[std::clamp(players, 1, Count(level->playerSets)) - 1];
}

StarThresholds ThresholdsOf(const LevelData* level) {
  if (const LevelData::PlayerSets* sets = PlayerSetsFor(level, LobbyHeadCount())) return sets->scoreForStars;
  StarThresholds unreachable;
  unreachable.fill(std::numeric_limits<int>::max());
  return unreachable;
}

}  // namespace potluck
