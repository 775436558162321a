/*
 * Carries the earnings of one match from the counter to its listeners, keeping star and booster
 * shares apart so that a screen can show each, and adding them up only on request.
 */
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/strings.h"

namespace potluck {

class Purchasable;

// What one match has earned.
struct RewardsData {
  int GetTokens() const { return tokenStarCount + tokenBoosters; }
  int GetExperience() const { return experienceStarCount + experienceBoosters; }
  std::string ToString() const { return Format("coins: {}, exp: {}", GetTokens(), GetExperience()); }

  int tokenStarCount = 0, tokenBoosters = 0;
  int experienceStarCount = 0, experienceBoosters = 0;
  int gemsAmount = 0;
  // Null when the match gave no item; RewardScreen then leaves itemAmount at 0.
  Purchasable* item = nullptr;
  int itemAmount = 0;
  int goldStarCount = 0, amberStarCount = 0, purpleStarCount = 0, starCount = 0;
  std::string levelName;
};

// A booster's share of a reward.
inline int PercentOf(float percent, int amount) { return RoundToInt(percent * static_cast<float>(amount) / 100); }

}  // namespace potluck
