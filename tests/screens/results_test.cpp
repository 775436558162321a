#include <cstdio>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/level_data.h"
#include "match/board/level_controller.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "screens/results/end_game.h"
#include "screens/results/leaderboard.h"
#include "screens/results/reward_screen.h"
#include "screens/results/rewards_data.h"
#include "support/device_test.h"
#include "support/game_test.h"

namespace potluck {
namespace {

// A booster adds its percentage of the reward, rounded half to even; the rewards page's would-have line is three.
TEST(RewardShares, ABoosterAddsItsPercentageRoundedHalfToEven) {
  struct Case {
    float percent;
    int amount, share;
  };
  for (const Case& c : {Case{50, 25, 12}, {50, 27, 14}, {50, 3 * 25, 38}, {0, 500, 0}, {10, 0, 0}, {100, 40, 40}}) {
    EXPECT_EQ(PercentOf(c.percent, c.amount), c.share) << c.percent << "% of " << c.amount;
  }
}

class LeaderboardRankTest : public DeviceTest {
 protected:
  static std::vector<Leaderboard::Entry> Board(std::initializer_list<int> scores) {
    std::vector<Leaderboard::Entry> board;
    for (int score : scores) board.push_back({.ranking = Count(board) + 1, .score = score});
    return board;
  }
  static std::vector<Leaderboard::Entry> FullBoard() {
    std::vector<Leaderboard::Entry> board;
    for (int i = 0; i < Leaderboard::kTopEntries; ++i) board.push_back({.ranking = i + 1, .score = 10000 - 10 * i});
    return board;
  }
};

// The rank is the position of the first entry beaten; below the entries it is placed between 101 and the last rank.
TEST_F(LeaderboardRankTest, TheRankAndTheShareBeaten) {
  struct Case {
    std::vector<Leaderboard::Entry> board;
    int lastRank, score, rank, percent;
  };
  const Case cases[] = {
      {Board({900, 800, 700}), 200, 750, 2, 99},
      {Board({900, 800, 700}), 200, 950, 0, 100},
      {FullBoard(), 20000, 10000 - 990, 101, 99},  // equal to the lowest shown
      {FullBoard(), 20000, 0, 20000, 0},
      {FullBoard(), 1000, (10000 - 990) / 2, 550, 45},
      {{}, 0, 300, 0, 0},  // an empty board
  };
  for (const Case& c : cases) {
    Leaderboard::lastRank = c.lastRank;
    const int rank = Leaderboard::EstimateRank(c.board, c.score);
    EXPECT_EQ(rank, c.rank) << c.score << " of " << c.lastRank;
    EXPECT_EQ(Leaderboard::PercentBeaten(rank), c.percent) << c.score << " of " << c.lastRank;
  }
}

// A solo match counts its stars against the solo thresholds and adds up the solo column of the rows it reached.
class MatchRewardsTest : public GameTest {};

TEST_F(MatchRewardsTest, StarsColoursAndRewardRowsFollowTheLevelsTables) {
  ASSERT_TRUE(Play("phone ann"));
  ASSERT_TRUE(PlayFile("steps/veteran.sim"));
  std::optional<RewardsData> counted;
  int score = 0;
  LevelData* level = nullptr;
  RewardScreen::OnRewardsCounted.Add([&](const RewardsData& data) {
    counted = data;
    score = LevelController::instance->currentScore;
    level = LevelController::instance->currentLevel;
  });
  ASSERT_TRUE(
      Play("tap Home/Solo \n until LevelSelect/Panel/Safe/Body/SelectTheme \n wait 2 \n"
           "tap Level-Harvest/Column/Area/Levels/Level1 \n until Confirm/Enough/Play \n wait 1 \n"
           "tap Confirm/Enough/Play \n until WarmUp 30 \n wait 1 \n cook \n"
           "until Score/Panel/Safe/Podium/Buttons/Continue 300"));
  ASSERT_TRUE(counted && level);

  const LevelData::PlayerSets& solo = level->playerSets[0];
  int stars = 0;
  for (int threshold : solo.scoreForStars) stars += score >= threshold ? 1 : 0;
  EXPECT_EQ(counted->starCount, stars);
  EXPECT_EQ(counted->goldStarCount, std::clamp(stars, 0, 3));
  EXPECT_EQ(counted->amberStarCount, std::clamp(stars - 3, 0, 3));
  EXPECT_EQ(counted->purpleStarCount, std::clamp(stars - 6, 0, 3));

  int coins = 0, experience = 0, gems = 0;
  for (int row = 0; row <= stars && row < Count(solo.bonusRewardAccordingToStar); ++row) {
    const LevelRewardData& reward = solo.bonusRewardAccordingToStar[row].solo;
    coins += std::max(reward.softCurrency, 0);
    experience += std::max(reward.experience, 0);
    gems += std::max(reward.hardCurrency, 0);
  }
  EXPECT_GT(coins, 0);
  EXPECT_EQ(counted->tokenStarCount, coins);
  EXPECT_EQ(counted->experienceStarCount, experience);
  EXPECT_EQ(counted->gemsAmount, gems);
  EXPECT_EQ(level->highScores[0], std::max(stars, 3));  // the veteran had three
}

// The score board's bar shows as much of its length as the points beside it say: after the tutorial, whose score is
// its level's third threshold, and after a solo match.
class ScoreBarTest : public GameTest {
 protected:
  void ExpectTheBarReadsAsItsPoints() {
    const EndGame* screen = FindComponent<EndGame>();
    ASSERT_TRUE(screen);
    int shownBars = 0;
    for (const RankFill& bar : screen->rankFillBars) {
      if (!bar.rankFillObj->activeInHierarchy()) continue;
      ++shownBars;
      int points = 0, next = 0;
      ASSERT_EQ(std::sscanf(bar.text->text.c_str(), "%d / %d", &points, &next), 2) << bar.text->text;
      EXPECT_NEAR(bar.image->ShownFill(), static_cast<float>(points) / static_cast<float>(next), 0.005f)
          << bar.text->text;
    }
    EXPECT_EQ(shownBars, 1);
  }
};

TEST_F(ScoreBarTest, TheBarShowsTheShareThatItsPointsSay) {
  ASSERT_TRUE(Play("phone ann \n until 'Local Slot 0' 60 \n cook \n until Continue 180 \n wait 4"));
  ExpectTheBarReadsAsItsPoints();
  ASSERT_TRUE(
      Play("tap Continue \n until First_SoloHint/Finger 30 \n wait 1 \n tap First_SoloHint/Finger \n"
           "until Confirm/Enough/Play 20 \n wait 1 \n tap Confirm/Enough/Play \n until WarmUp 30 \n"
           "wait 1 \n cook \n until Score/Panel/Safe/Podium/Buttons/Continue 300 \n wait 4"));
  ExpectTheBarReadsAsItsPoints();
}

}  // namespace
}  // namespace potluck
