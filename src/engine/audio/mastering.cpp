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

// Four delays that each feed all the others. Their places and levels are kept in locals while a block is made, since a
// store to a sample could otherwise change a member.
void Mastering::AddRoom(SoundBlock& block) {
  constexpr size_t kDiffusers = std::tuple_size_v<decltype(diffusers)>;
  constexpr size_t kWalls = std::tuple_size_v<decltype(walls)>;
  float* diffuserSamples[kDiffusers];
  size_t diffuserSizes[kDiffusers], diffuserPlaces[kDiffusers];
  for (size_t d = 0; d < kDiffusers; ++d) {
    diffuserSamples[d] = diffusers[d].samples.data();
    diffuserSizes[d] = diffusers[d].samples.size();
    diffuserPlaces[d] = diffusers[d].place;
  }
  float* wallSamples[kWalls];
  size_t wallSizes[kWalls], wallPlaces[kWalls];
  float damped[kWalls];
  for (size_t w = 0; w < kWalls; ++w) {
    wallSamples[w] = walls[w].samples.data();
    wallSizes[w] = walls[w].samples.size();
    wallPlaces[w] = walls[w].place;
    damped[w] = walls[w].damped;
  }
#pragma clang loop unroll_count(4)
  for (int i = 0; i < kBlockSize; ++i) {
    float input = block.room[i] + kFloor;
    for (size_t d = 0; d < kDiffusers; ++d) {
      float& slot = diffuserSamples[d][diffuserPlaces[d]];
      float delayed = slot;
      float fed = input + kDiffusion * delayed;
      slot = fed;
      input = delayed - kDiffusion * fed;
      if (++diffuserPlaces[d] == diffuserSizes[d]) diffuserPlaces[d] = 0;
    }
    float sum = 0;
    for (size_t w = 0; w < kWalls; ++w) sum += damped[w] += (wallSamples[w][wallPlaces[w]] - damped[w]) * kBrightness;
    for (size_t w = 0; w < kWalls; ++w) {
      wallSamples[w][wallPlaces[w]] = input + kReflection * (damped[w] - sum / 2);
      if (++wallPlaces[w] == wallSizes[w]) wallPlaces[w] = 0;
    }
    block.left[i] += (damped[0] - damped[2]) / 2;
    block.right[i] += (damped[1] - damped[3]) / 2;
  }
  for (size_t d = 0; d < kDiffusers; ++d) diffusers[d].place = diffuserPlaces[d];
  for (size_t w = 0; w < kWalls; ++w) {
    walls[w].place = wallPlaces[w];
    walls[w].damped = damped[w];
  }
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
