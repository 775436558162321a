#pragma once

#include <array>
#include <vector>

#include "engine/audio/voice.h"

namespace potluck {

// The last stage of the mix: a small room round the dry sound, then a limiter, so that a busy kitchen never clips.
class Mastering {
 public:
  Mastering();

  // Leaves the whole mix in the block's left and right.
  void Process(SoundBlock& block);

 private:
  struct Delay {
    std::vector<float> samples;
    size_t place = 0;
    float damped = 0;
  };

  std::array<Delay, 2> diffusers;
  std::array<Delay, 4> walls;
  float limiterGain = 1;
};

}  // namespace potluck
