/*
 * Derives the player's place in the calendar from the count of days collected: 9 days give the
 * second week and day 3.
 */
#include "economy/rewards/login_reward_db.h"

#include "services/save/local_save_load.h"

namespace potluck {
namespace {

int DaysCollected() { return std::max(LocalSaveLoad::data->player.loginInfo.days, 0); }

}  // namespace

REGISTER_ASSET(LoginRewardDB);

LoginRewardData LoginRewardList::GetReward(int day) const {
  // With no rewards the upper bound is -1; the outer max lifts it to 0.
  return ElementOrDefault(rewards, std::max(std::min(day, Count(rewards) - 1), 0));
}

LoginRewardList LoginRewardDB::GetCurrentWeek() const {
  const int week = DaysCollected() / kDaysInWeek;
  return InRange(weeks, week) ? weeks[week] : GetDefaultWeek();
}

LoginRewardList LoginRewardDB::GetDefaultWeek() const { return ElementOrDefault(weeks, Count(weeks) - 1); }

int LoginRewardDB::DayToCollect() { return DaysCollected() % kDaysInWeek + 1; }

}  // namespace potluck
