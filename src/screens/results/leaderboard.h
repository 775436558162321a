#pragma once

#include "engine/core/core.h"

namespace potluck {

// The best scores of the level just played.
class Leaderboard : public Component {
 public:
  static inline PerDevice<int> lastRank{-1};  // how many players are ranked
};

}  // namespace potluck
