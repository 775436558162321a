#include "economy/economy_test.h"
#include "economy/rewards/ad_cat_slot.h"
#include "economy/rewards/cat_rewards.h"
#include "economy/rewards/daily_cat_slot.h"
#include "economy/rewards/login_reward_db.h"
#include "economy/rewards/login_reward_ui.h"
#include "economy/shop/shop_refresh_manager.h"
#include "engine/ui/text.h"
#include "foundation/pages/ui_page_base.h"
#include "services/save/local_save_load.h"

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

// A returning player's gift of the day, collected on the login reward page: each part of it shows once in the
// item-obtained popup, one after the other, and one dismissal of the last leaves the popup closed.
struct DaysGift {
  const char* name;
  int daysCollected;
  int popups;  // gems and coins count as one each, like each item
  float bolts;
};

class LoginGiftTest : public GameTest, public testing::WithParamInterface<DaysGift> {
 protected:
  static float Bolts() { return DataBase::instance->consumablesDB->returnUpgradeComponent("UC0100")->amount; }
};

TEST_P(LoginGiftTest, EachPartShowsOnce) {
  const DaysGift gift = GetParam();
  ASSERT_TRUE(Play("phone ann"));
  ASSERT_TRUE(PlayFile("steps/veteran.sim"));
  LocalSaveLoad::data->player.loginInfo.days = gift.daysCollected;
  ASSERT_TRUE(Play(Format(R"(quit
                             clock +86400
                             phone ann
                             until LoginRewards/Panel 30
                             wait 2
                             expect "Day {} is served!")",
                          gift.daysCollected + 1)));
  const auto opened = std::make_shared<int>(0);
  UI_PageBase::OnPageOpened.Add([opened](UI_PageBase& page, bool) { *opened += page.object().name == "ItemObtained"; });
  const float boltsBefore = Bolts();

  ASSERT_TRUE(Play("tap LoginRewards/Panel/Safe/Card/Collect"));
  for (int popup = 1; popup <= gift.popups; ++popup) {
    ASSERT_TRUE(Play("until ItemObtained/Panel 5 \n wait 3")) << "popup " << popup;
    EXPECT_EQ(*opened, popup);
    ASSERT_TRUE(Play("tap ItemObtained/Panel/Safe/Card/Continue"));
  }
  EXPECT_TRUE(Play("wait 5 \n expect-no ItemObtained/Panel"));
  EXPECT_EQ(*opened, gift.popups);
  EXPECT_EQ(Bolts() - boltsBefore, gift.bolts);  // the grant itself still happens
}

INSTANTIATE_TEST_SUITE_P(Days, LoginGiftTest,
                         testing::Values(DaysGift{"ABoltStack", 1, 1, 5}, DaysGift{"Coins", 4, 1, 0},
                                         DaysGift{"GemsAndTwoCoupons", 6, 3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A countdown of the world's time shows it at the real clock's pace on a slow phone: a frame every 2 s redraws it at
// each frame, not once in each second of game time, which three such frames make.
TEST_F(RewardsTest, CountdownsKeepRealSecondsOnASlowPhone) {
  Player().dailyCat.cooldownEnd = PlayFabData::serverTime->AddHours(1).unixSeconds();
  Player().adCat.cooldownEnd = PlayFabData::serverTime->AddHours(1).unixSeconds();
  const auto catText = [](auto* slot) { return slot ? slot->cooldownText->text : std::string("no such cat"); };
  const struct Case {
    const char* name;
    std::function<std::string()> shown;
  } cases[] = {
      {"the special offer", [] { return The<ShopRefreshManager>().specialOfferCountdown->text; }},
      {"the daily cat", [&] { return catText(FindComponent<DailyCatSlot>(Search::IncludeInactive)); }},
      {"the ad cat", [&] { return catText(FindComponent<AdCatSlot>(Search::IncludeInactive)); }},
  };
  Settle();
  phone().SetFrameSeconds(2);
  std::vector<std::string> last(std::size(cases));
  std::vector<int> changes(std::size(cases));
  for (int tick = 0; tick < 30 * 60; ++tick) {  // half a minute
    simulation.Step();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      std::string shown = cases[i].shown();
      changes[i] += shown != last[i];
      last[i] = std::move(shown);
    }
  }
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_GE(changes[i], 12) << cases[i].name << ", last shown: " << last[i];
  }
}

}  // namespace

}  // namespace potluck
