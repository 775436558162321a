#pragma once

#include <cstdint>

#include "engine/core/lists.h"
#include "engine/core/math.h"

namespace potluck {

// A small generator that gives the same draws for the same seed on every platform.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 0) : state_(seed) {}

  uint64_t Bits();
  float Value();                        // from 0 up to, not including, 1
  int Range(int min, int maxExcluded);  // `min` when the range is empty
  float Range(float min, float max);

 private:
  uint64_t state_;
};

// Draws from the current device's source.
namespace Random {

RandomSource& Source();

inline float Value() { return Source().Value(); }
inline int Range(int min, int maxExcluded) { return Source().Range(min, maxExcluded); }
inline float Range(float min, float max) { return Source().Range(min, max); }

// One element, or an empty value for an empty list.
auto Pick(const auto& list) { return ElementOrDefault(list, Range(0, Count(list))); }

}  // namespace Random
}  // namespace potluck
