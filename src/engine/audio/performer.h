#pragma once

#include <vector>

#include "engine/audio/voice.h"

namespace potluck {

// Plays a score block by block from any position. Nothing is rendered ahead, so a long tune starts at no cost.
class Performer {
 public:
  Performer(const Score& score, double position);

  void Render(SoundBlock& block, float volume, float speed);

  double Position() const { return position; }  // seconds
  bool IsOver() const { return next == score->notes.size() && voices.empty(); }

 private:
  const Score* score;
  double position;
  size_t next = 0;  // the first note that has not started
  std::vector<Voice> voices;
};

}  // namespace potluck
