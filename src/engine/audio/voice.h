#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/audio/score.h"

namespace potluck {

inline constexpr int kSampleRate = 44'100;
// Sound is made in blocks of this many samples; envelopes, sweeps and volumes move once a block.
inline constexpr int kBlockSize = 32;
inline constexpr float kBlockSeconds = static_cast<float>(kBlockSize) / kSampleRate;

using Samples = std::array<float, kBlockSize>;

struct SoundBlock {
  Samples left{};
  Samples right{};
  Samples center{};  // heard on both sides, as a sound in the middle is: one sum for most voices, not two
  Samples room{};    // what goes to the reverberation

  float Left(int i) const { return left[i] + center[i]; }
  float Right(int i) const { return right[i] + center[i]; }
};

// One note of one timbre while it sounds.
class Voice {
 public:
  // `age` is how far into the note it joins, in seconds.
  Voice(const Timbre& timbre, const ScoreNote& note, float age, uint32_t seed);

  // Adds its next block. `speed` scales pitch and time together, as on a tape.
  void Render(SoundBlock& block, float volume, float speed);
  bool IsOver() const { return age >= end; }

 private:
  float Envelope() const;
  float Frequency() const;
  float Noise();
  void Oscillate(Samples& samples, float cyclesPerSample);
  void Pluck(Samples& samples, float cyclesPerSample);
  void Filter(Samples& samples, float speed);

  const Timbre* timbre;
  ScoreNote note;
  float age;
  float end;
  float level = 0;  // at the end of the previous block
  float phase = 0;
  float modulatorPhase = 0;
  float band = 0;  // the filter's state
  float low = 0;
  uint32_t noiseState;
  float steadyFrequency = 0;  // for a note whose pitch never bends, worked out once
  std::vector<float> string;  // one period of a plucked string
};

}  // namespace potluck
