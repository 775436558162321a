#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/data/asset.h"

namespace potluck {

class Purchasable;

// One thing that a cat may hand out.
struct CatReward {
  Purchasable* item = nullptr;
  int amount = 0;
  float spawnRate = 0;  // its weight in the draw
  float cooldown = 0;   // hours to wait for it

 protected:
  // The coin and gem packs pay out directly, and raise their event with the amount.
  void Grant(const StaticEvent<int>& onCoins, const StaticEvent<int>& onGems) const;
};

struct DailyCatData : CatReward {
  static inline StaticEvent<int> OnCoinGranted;
  static inline StaticEvent<int> OnGemGranted;

  void Collect() const { Grant(OnCoinGranted, OnGemGranted); }
};

struct AdCatData : CatReward {
  static inline StaticEvent<int> OnCoinGranted;
  static inline StaticEvent<int> OnGemGranted;

  void Collect() const { Grant(OnCoinGranted, OnGemGranted); }
};

// A cat's rewards, from the title data.
template <class Reward>
class CatRewardTable : public Asset {
 public:
  std::vector<Reward> allData;
  float totalSpawnRate = 0;

  // A position in `allData`, drawn by weight.
  int GetRandom() const { return totalSpawnRate > 0 ? IndexAt(Random::Value()) : 0; }

  int IndexAt(float share) const {
    float sum = 0;
    for (int i = 0; i < Count(allData); ++i) {
      sum += allData[i].spawnRate / totalSpawnRate;
      if (share <= sum) return i;
    }
    return 0;
  }
};

// The cat that gives a reward every few hours.
class DailyCatDB : public CatRewardTable<DailyCatData> {
 public:
  FIELDS()
};

// The cat that gives rewards for videos.
class AdCatDB : public CatRewardTable<AdCatData> {
 public:
  int maxVideoAdsCount = 6;  // before it goes to sleep
  int defaultCooldownHours = 24;
  FIELDS(maxVideoAdsCount, defaultCooldownHours)
};

}  // namespace potluck
