/*
 * Each draw advances one 64-bit state, so the order and number of draws decide all later results.
 */
#include "engine/core/random.h"

#include "engine/core/device.h"

namespace potluck {

// SplitMix64.
uint64_t RandomSource::Bits() {
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

// The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216, below 1.
float RandomSource::Value() { return static_cast<float>(Bits() >> 40) / (1 << 24); }

int RandomSource::Range(int min, int maxExcluded) {
  if (maxExcluded <= min) return min;
  // The span is taken in 64 bits, as the full int range would overflow an int.
  const auto span = static_cast<uint64_t>(int64_t{maxExcluded} - min);
  return static_cast<int>(min + static_cast<int64_t>(Bits() % span));
}

float RandomSource::Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

RandomSource& Random::Source() { return Device::Current().random(); }

}  // namespace potluck
