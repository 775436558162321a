#pragma once

#include <utility>

#include "engine/core/random.h"

namespace potluck {

struct ListExtensions {
  static void Swap(auto& list, int i, int j) { std::swap(list[i], list[j]); }

  // Every order is equally likely.
  static void Shuffle(auto& list) {
    for (int i = 0; i < Count(list); ++i) Swap(list, i, Random::Range(i, Count(list)));
  }
};

}  // namespace potluck
