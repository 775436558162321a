/*
 * Scripted taps drive the booster page of a solo level, and the game's own objects are then read
 * to see what the taps did. `OpenBoosters` has to run first, since the tests tap a booster on the
 * page that it opens. The longer test follows an offer to the end of a match, where the stock
 * falls from 2 to 0 and both lists of active boosters are emptied.
 */
#include "economy/boosters/activate_booster.h"
#include "economy/economy_test.h"
#include "economy/items/consumable_booster.h"
#include "foundation/data/level_design_data.h"
#include "match/board/level_controller.h"

namespace potluck {
namespace {

// Ann offers the boosters she owns for her next solo match, on the page that the level's confirmation opens.
class BoostersTest : public EconomyTest {
 protected:
  static ActivateBooster& Room() { return The<ActivateBooster>(); }
  static ConsumableBooster& Tonic() { return *Items().returnConsumableBooster("CB0100"); }  // more time on the clock

  [[nodiscard]] testing::AssertionResult OpenBoosters() {
    return Play(
        "tap Home/Solo \n until ChosenLevel/Panel/Safe/Confirm/Enough/Play \n tap RoomBoosters/Place \n"
        "until Boosters/Panel \n wait 1");
  }
};

TEST_F(BoostersTest, OffersGoUpToWhatSheOwnsHelpTheMatchAndArePaidForWhenTheClockRunsOut) {
  Give("CB0100", 2);
  ASSERT_EQ(Tonic().amount, 2);
  ASSERT_TRUE(OpenBoosters());
  // Three taps on a stock of 2, so the last one must add nothing.
  ASSERT_TRUE(Play("tap \"Overtime Tonic\" \n tap \"Overtime Tonic\" \n tap \"Overtime Tonic\" \n wait 0.5"));
  EXPECT_EQ(Room().activeBoosters().size(), 2u) << "no more than she owns";

  ASSERT_TRUE(Play("tap Active/Place/Filled/Withdraw \n wait 0.5"));
  EXPECT_EQ(Room().activeBoosters().size(), 1u);
  EXPECT_EQ(Room().ThisPlayerActiveBoosters().size(), 1u);
  // Offers the withdrawn one again, so the match starts with 2.
  ASSERT_TRUE(
      Play("tap \"Overtime Tonic\" \n wait 0.5 \n tap Boosters/Panel/Safe/Card/Done \n until-no Boosters/Panel"));
  ASSERT_TRUE(Play("expect RoomBoosters/Place/Filled/Icon"));

  ASSERT_TRUE(Play("tap ChosenLevel/Panel/Safe/Confirm/Enough/Play \n until SoloMatch 30 \n wait 3"));
  // Offers of the same booster add up.
  EXPECT_EQ(DataBase::instance->levelDesignData->boostModifiers.time, 2 * Tonic().data.seconds);
  EXPECT_EQ(Tonic().amount, 2) << "paid for only at the end";
  ASSERT_TRUE(Play("cook \n until Score/Panel/Safe/Podium/Buttons/Continue 300 \n wait 2"));
  Settle();
  EXPECT_EQ(Tonic().amount, 0);
  EXPECT_TRUE(Room().activeBoosters().empty());
  EXPECT_TRUE(Room().ThisPlayerActiveBoosters().empty());
}

TEST_F(BoostersTest, NothingOwnedIsNothingOffered) {
  // No `Give` comes before this, so the tap meets an empty stock.
  ASSERT_TRUE(OpenBoosters());
  ASSERT_TRUE(Play("tap \"Overtime Tonic\" \n wait 0.5"));
  EXPECT_TRUE(Room().activeBoosters().empty());
}

}  // namespace
}  // namespace potluck
