#pragma once

#include "foundation/data/level_data.h"

// The star rule of a match, which the score screen and the reward counter share.
namespace potluck {

using StarThresholds = decltype(LevelData::PlayerSets::scoreForStars);

inline constexpr int kStarsPerColour = 3;

int LobbyHeadCount();  // the seated players, or those of the ended match; 0 once the room is lost

// The nearest set that exists; none for a level without sets.
const LevelData::PlayerSets* PlayerSetsFor(const LevelData* level, int players);

// For the players in the room. Without a player set they are out of anyone's reach.
StarThresholds ThresholdsOf(const LevelData* level);

}  // namespace potluck
