#include "engine/audio/mastering.h"

#include <algorithm>
#include <cmath>

namespace potluck {
namespace {

// In samples, and primes, so that the echoes never line up into a tone.
constexpr size_t kDiffuserLengths[] = {241, 557};
constexpr size_t kWallLengths[] = {1123, 1429, 1789, 2179};
constexpr float kDiffusion = 0.6f;
constexpr float kReflection = 0.78f;
constexpr float kBrightness = 0.45f;
constexpr float kFloor = 1e-15f;  // keeps dying echoes out of the slow denormal numbers
constexpr float kCeiling = 0.95f;
constexpr float kRecovery = 1.f / (0.2f * kSampleRate);

}  // namespace

Mastering::Mastering() {
  for (size_t i = 0; i < diffusers.size(); ++i) diffusers[i].samples.resize(kDiffuserLengths[i]);
  for (size_t i = 0; i < walls.size(); ++i) walls[i].samples.resize(kWallLengths[i]);
}

// The dry sound with the room round it, and then the limiter, in one pass over the block. The room is four delays
// that each feed all the others. While a block is made, each delay is a pointer that runs along its samples (in a
// local, since a store to a sample could otherwise change a member), and the block goes in runs that end where a delay
// comes back to its start, so that no sample checks for the end.
void Mastering::Process(SoundBlock& block) {
  constexpr size_t kDiffusers = std::tuple_size_v<decltype(diffusers)>;
  constexpr size_t kWalls = std::tuple_size_v<decltype(walls)>;
  constexpr size_t kDelays = kDiffusers + kWalls;
  Delay* delays[kDelays];
  for (size_t d = 0; d < kDiffusers; ++d) delays[d] = &diffusers[d];
  for (size_t w = 0; w < kWalls; ++w) delays[kDiffusers + w] = &walls[w];
  float* at[kDelays];
  float* ends[kDelays];
  for (size_t d = 0; d < kDelays; ++d) {
    at[d] = delays[d]->samples.data() + delays[d]->place;
    ends[d] = delays[d]->samples.data() + delays[d]->samples.size();
  }
  float damped[kWalls];
  for (size_t w = 0; w < kWalls; ++w) damped[w] = walls[w].damped;
  float gain = limiterGain;

  for (int i = 0; i < kBlockSize;) {
    int run = kBlockSize - i;
    for (size_t d = 0; d < kDelays; ++d) run = std::min(run, static_cast<int>(ends[d] - at[d]));
#pragma clang loop unroll_count(4)
    for (const int runEnd = i + run; i < runEnd; ++i) {
      float input = block.room[i] + kFloor;
      for (size_t d = 0; d < kDiffusers; ++d) {
        float delayed = *at[d];
        float fed = input + kDiffusion * delayed;
        *at[d]++ = fed;
        input = delayed - kDiffusion * fed;
      }
      // Each wall's level moves towards what comes back from it by one multiplication and addition.
      float sum = 0;
      for (size_t w = 0; w < kWalls; ++w) {
        damped[w] = damped[w] * (1 - kBrightness) + *at[kDiffusers + w] * kBrightness;
        sum += damped[w];
      }
      for (size_t w = 0; w < kWalls; ++w) *at[kDiffusers + w]++ = input + kReflection * (damped[w] - sum / 2);
      float left = block.Left(i) + (damped[0] - damped[2]) / 2;
      float right = block.Right(i) + (damped[1] - damped[3]) / 2;

      // The limiter's gain recovers towards 1 by one multiplication and addition a sample, and drops at once to what
      // keeps the sample within the ceiling.
      float peak = std::max(std::abs(left), std::abs(right));
      gain = gain * (1 - kRecovery) + kRecovery;
      if (peak * gain > kCeiling) gain = kCeiling / peak;
      block.left[i] = left * gain;
      block.right[i] = right * gain;
    }
    for (size_t d = 0; d < kDelays; ++d) {
      if (at[d] == ends[d]) at[d] = delays[d]->samples.data();
    }
  }
  for (size_t d = 0; d < kDelays; ++d) delays[d]->place = static_cast<size_t>(at[d] - delays[d]->samples.data());
  for (size_t w = 0; w < kWalls; ++w) walls[w].damped = damped[w];
  limiterGain = gain;
}

}  // namespace potluck
