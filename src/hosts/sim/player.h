#pragma once

#include <cstdint>
#include <memory>

#include "hosts/sim/finger.h"

namespace potluck::sim {

// Someone who plays a phone unattended, with nothing but eyes and a finger.
class Player {
 public:
  virtual ~Player() = default;

  // Called in each frame in which the finger is idle, with the phone as the current device. False when done.
  virtual bool Act(Finger& finger) = 0;
};

// Taps, drags, types and goes back at random, mostly on what can be tapped or dragged.
std::unique_ptr<Player> MakeMonkey(uint64_t seed);

// Plays the running or the next match to its end: closes the tips, confirms the warm-up and cooks; online it has the
// others asked for what its tickets need. A speed of 1 is steady play, 1.5 an expert's.
std::unique_ptr<Player> MakeCook(float speed);

}  // namespace potluck::sim
