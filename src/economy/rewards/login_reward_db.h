#pragma once

#include <string>
#include <vector>

#include "engine/data/asset.h"
#include "foundation/data/cost_reward.h"

namespace potluck {

// What one day of the login calendar gives.
struct LoginRewardData {
  using ItemReward = ItemAmount;

  int gems = 0;
  int coins = 0;
  std::vector<ItemReward> itemList;
  bool exclusive = false;
};

// One week.
struct LoginRewardList {
  std::vector<LoginRewardData> rewards;

  LoginRewardData GetReward(int day) const;  // from 0, clamped
};

// The login calendar, from the title data, and the player's place in it. Days of a week count from 1.
class LoginRewardDB : public Asset {
 public:
  static constexpr int kDaysInWeek = 7;

  int version = 0;  // raising it restarts every player's calendar
  std::vector<LoginRewardList> weeks;
  FIELDS()

  LoginRewardList GetCurrentWeek() const;
  LoginRewardList GetDefaultWeek() const;  // the last, which repeats

  static int DayToCollect();
  static bool IsCollected(int day) { return day < DayToCollect(); }
  static bool Collectable(int day) { return day == DayToCollect(); }
};

}  // namespace potluck
