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
  AddRoom(block);
  Limit(block);
}

void Mastering::Delay::Push(float sample) {
  samples[place] = sample;
  if (++place == samples.size()) place = 0;
}

// Four delays that each feed all the others.
void Mastering::AddRoom(SoundBlock& block) {
  for (int i = 0; i < kBlockSize; ++i) {
    float input = block.room[i] + kFloor;
    for (Delay& diffuser : diffusers) {
      float delayed = diffuser.Front();
      float fed = input + kDiffusion * delayed;
      diffuser.Push(fed);
      input = delayed - kDiffusion * fed;
    }
    float sum = 0;
    for (Delay& wall : walls) sum += wall.damped += (wall.Front() - wall.damped) * kBrightness;
    for (Delay& wall : walls) wall.Push(input + kReflection * (wall.damped - sum / 2));
    block.left[i] += (walls[0].damped - walls[2].damped) / 2;
    block.right[i] += (walls[1].damped - walls[3].damped) / 2;
  }
}

void Mastering::Limit(SoundBlock& block) {
  for (int i = 0; i < kBlockSize; ++i) {
    float peak = std::max(std::abs(block.left[i]), std::abs(block.right[i]));
    limiterGain += (1 - limiterGain) * kRecovery;
    if (peak * limiterGain > kCeiling) limiterGain = kCeiling / peak;
    block.left[i] *= limiterGain;
    block.right[i] *= limiterGain;
  }
}

}  // namespace potluck
