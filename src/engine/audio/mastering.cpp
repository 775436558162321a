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

void Mastering::Process(SoundBlock& block) {
  for (int i = 0; i < kBlockSize; ++i) {
    block.left[i] = block.Left(i);
    block.right[i] = block.Right(i);
  }
  AddRoom(block);
  Limit(block);
}

void Mastering::Delay::Push(float sample) {
  samples[place] = sample;
  if (++place == samples.size()) place = 0;
}

// Four delays that each feed all the others. While a block is made, each delay is a pointer that runs along its samples
// (in a local, since a store to a sample could otherwise change a member), and the block goes in runs that end where a
// delay comes back to its start, so that no sample checks for the end.
void Mastering::AddRoom(SoundBlock& block) {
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
      float sum = 0;
      for (size_t w = 0; w < kWalls; ++w) sum += damped[w] += (*at[kDiffusers + w] - damped[w]) * kBrightness;
      for (size_t w = 0; w < kWalls; ++w) *at[kDiffusers + w]++ = input + kReflection * (damped[w] - sum / 2);
      block.left[i] += (damped[0] - damped[2]) / 2;
      block.right[i] += (damped[1] - damped[3]) / 2;
    }
    for (size_t d = 0; d < kDelays; ++d) {
      if (at[d] == ends[d]) at[d] = delays[d]->samples.data();
    }
  }
  for (size_t d = 0; d < kDelays; ++d) delays[d]->place = static_cast<size_t>(at[d] - delays[d]->samples.data());
  for (size_t w = 0; w < kWalls; ++w) walls[w].damped = damped[w];
}

void Mastering::Limit(SoundBlock& block) {
#pragma clang loop unroll_count(4)
  for (int i = 0; i < kBlockSize; ++i) {
    float peak = std::max(std::abs(block.left[i]), std::abs(block.right[i]));
    limiterGain += (1 - limiterGain) * kRecovery;
    if (peak * limiterGain > kCeiling) limiterGain = kCeiling / peak;
    block.left[i] *= limiterGain;
    block.right[i] *= limiterGain;
  }
}

}  // namespace potluck
