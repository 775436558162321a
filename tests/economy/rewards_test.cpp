#include "economy/economy_test.h"
#include "economy/rewards/ad_cat_slot.h"
#include "economy/rewards/cat_rewards.h"
#include "economy/rewards/daily_cat_slot.h"
#include "economy/rewards/login_reward_db.h"
#include "economy/rewards/login_reward_ui.h"

namespace potluck {
namespace {

using RewardsTest = EconomyTest;

TEST(CatRewardTable, DrawsByWeight) {
  DailyCatDB table;
  table.allData.resize(3);
  table.allData[0].spawnRate = table.allData[1].spawnRate = 1;
  table.allData[2].spawnRate = 2;
  table.totalSpawnRate = 4;
  for (const auto& [share, index] : {std::pair{0.25f, 0}, {0.4f, 1}, {0.5f, 1}, {0.51f, 2}, {1.5f, 0}}) {
    EXPECT_EQ(table.IndexAt(share), index) << share;
  }
}

TEST_F(RewardsTest, TheLastLoginWeekRepeats) {
  const LoginRewardDB& calendar = *DataBase::instance->loginRewardDB;
  Player().loginInfo.days = 7 * 9 + 6;
  EXPECT_TRUE(LoginRewardDB::Collectable(7));
  EXPECT_EQ(calendar.GetCurrentWeek().GetReward(9).gems, calendar.weeks.back().rewards.back().gems);
}

}  // namespace

}  // namespace potluck
