/*
 * Tests what a player earns over time: tasks that pay step by step, the order of the tasks page,
 * and missions that pay and then cool down. Progress is written straight into the tracker or the
 * mission, then the update is called by hand and the resulting state is read. Collecting is
 * repeated on purpose, as a reward must be paid once however often it is asked for.
 */
#include "economy/currencies/experience.h"
#include "economy/economy_test.h"
#include "economy/locks/feature_lock_manager.h"
#include "economy/locks/feature_locker.h"
#include "economy/missions/mission_data.h"
#include "economy/missions/missions_db.h"
#include "economy/tasks/challenge.h"
#include "economy/tasks/challenge_db.h"
#include "economy/tasks/challenge_ui.h"
#include "economy/tasks/challenges.h"
#include "engine/ui/image.h"
#include "foundation/pages/ui_page_base.h"

namespace potluck {
namespace {

using ProgressionTest = EconomyTest;

// Looked up on every call, so it also gives the current task after a Restart.
Challenge& VideoTask() { return *DataBase::instance->challengeDB->challengeGroups.adsWatched.front(); }

// With 3 videos the unrewarded first step is passed and the second waits for 5. With 9, both later
// goals are met, but the task stops at step 1 until its 100 coins are collected, and only then
// offers step 2. Once completed, it stays so even if the count falls to 0.
TEST_F(ProgressionTest, ATaskSkipsStepsWithoutRewardAndPaysEachOtherOnce) {
  Challenge& task = VideoTask();
  task.steps = {{.stepGoal = 1},
                {.stepGoal = 5, .grantSoftCurrency = true, .rewardQuantity = 100},
                {.stepGoal = 6, .grantItem = true, .itemID = "UC0100", .rewardQuantity = 3}};
  const auto after = [&](int videos) {
    Player().tracker.timesWatchedAds = videos;
    task.UpdatePlayerProgress();
    return std::pair(task.currentStep, task.state);
  };

  EXPECT_EQ(after(3), std::pair(1, ChallengeState::InProgress));
  EXPECT_EQ(after(9), std::pair(1, ChallengeState::ReadyToCollect));
  task.CollectReward();
  EXPECT_EQ(after(9), std::pair(2, ChallengeState::ReadyToCollect));
  task.CollectReward();
  task.CollectReward();
  EXPECT_EQ(after(0), std::pair(2, ChallengeState::Completed));

  Settle();
  EXPECT_EQ(Coins(), 1100);
  EXPECT_EQ(Bolts(), 3);
  EXPECT_EQ(Player().analytic.compEarnedLobby, 3);
  ASSERT_TRUE(Restart());
  EXPECT_EQ(VideoTask().state, ChallengeState::Completed);
}

// A saved step can point past a shorter table; the task then counts as completed, and StepAt must
// still return a step for its current position.
TEST_F(ProgressionTest, ASavedStepBeyondTheTableCompletesTheTask) {
  VideoTask().currentStep = 99;
  VideoTask().UpdatePlayerProgress();
  EXPECT_EQ(VideoTask().state, ChallengeState::Completed);
  EXPECT_NE(VideoTask().StepAt(VideoTask().currentStep), nullptr);
}

TEST_F(ProgressionTest, TheTasksPageListsReadyThenFullestThenCompleted) {
  VideoTask().complete = true;
  Player().tracker.soloGamesCompleted = 2;
  The<Challenges>().GetComponentInParent<UI_PageBase>()->OpenPage();
  Settle();

  std::vector<float> ranks;
  for (const ChallengeUI* row : The<Challenges>().GetComponentsInChildren<ChallengeUI>()) {
    // Completed tasks rank as -1, below any bar, so one descending order covers ready, partly
    // filled and completed rows.
    ranks.push_back(row->challenge->state == ChallengeState::Completed ? -1 : row->fill->fillAmount);
  }
  EXPECT_TRUE(std::ranges::is_sorted(ranks, std::greater()));
  EXPECT_EQ(ranks.front(), 1);
  EXPECT_EQ(ranks.back(), -1);
}

TEST_F(ProgressionTest, AMissionPaysItsSlotAloneAndCoolsDown) {
  MissionData slot, other;
  slot.LoadInMissions();
  ASSERT_EQ(Count(slot.missions), kMissionTiers);
  slot.mission = other.mission = *slot.missions[1];
  slot.active = true;

  slot.starsCollected = slot.mission->starTarget() - 1;
  // One star short of the target is not complete, and the next star makes it so. The other slot
  // was given the same mission and must not become collectable with it.
  EXPECT_FALSE(slot.IsMissionComplete());
  ++slot.starsCollected;
  EXPECT_TRUE(slot.IsMissionComplete());
  EXPECT_FALSE(other.mission->collectable());

  const int reward = slot.mission->potentialRewards().front().softCurrency;
  ASSERT_GT(reward, 0);
  slot.MissionCompleted();
  slot.MissionCompleted();
  EXPECT_EQ(Coins(), 1000 + reward);
  EXPECT_FALSE(slot.active);

  const int hours = DataBase::instance->missionsDB->tierCooldownHours[2];
  // Stops six minutes before the end, which leaves room for the 12 seconds PassHours itself waits.
  PassHours(hours - 0.1);
  EXPECT_FALSE(slot.IsMissionCooldownOver());
  PassHours(0.1);
  EXPECT_TRUE(slot.IsMissionCooldownOver());
}

}  // namespace

}  // namespace potluck
