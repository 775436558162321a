#include "economy/items/consumables_db.h"
#include "economy/items/coupon.h"
#include "foundation/data/data_base.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"
#include "support/game_test.h"

namespace potluck {
namespace {

class SaveNoticeTest : public GameTest {};

constexpr char kNotKept[] =
    "\"This phone could not store your progress. Its storage may be full: free some space so that "
    "nothing is lost.\"";

// A save that the phone cannot write is told once, so that the player does not play on believing it kept; a later
// failure of the same run says nothing more.
TEST_F(SaveNoticeTest, ASaveThatCannotBeWrittenIsToldOnce) {
  ASSERT_TRUE(Play("phone ann"));
  ASSERT_TRUE(PlayFile("steps/veteran.sim"));
  LocalSaveLoad::Save();
  ASSERT_TRUE(Play(Format("wait 1 \n expect-no {}", kNotKept)));

  phone().files.full = true;
  LocalSaveLoad::Save();
  ASSERT_TRUE(Play(Format("wait 1 \n expect {} \n tap SaveTrouble/OK \n wait 1 \n expect-no {}", kNotKept, kNotKept)));
  LocalSaveLoad::Save();
  EXPECT_TRUE(Play(Format("wait 5 \n expect-no {}", kNotKept)));
}

// A write that the backend refuses, which the phone had shown as done, is told as soon as no match is under way, and
// the count comes from the account again: here a use of two coupons, of a stack that the backend no longer holds.
TEST_F(SaveNoticeTest, AWriteThatTheBackendRefusesIsTold) {
  ASSERT_TRUE(Play("phone ann \n account {\"grant\": {\"Coupons\": {\"CP0100\": 3}}}"));
  ASSERT_TRUE(PlayFile("steps/veteran.sim"));
  ASSERT_TRUE(Play("wait 2 \n expect-no WriteRefused/Panel"));
  Coupon& coupon = *DataBase::instance->consumablesDB->returnCoupon("CP0100");
  ASSERT_EQ(coupon.amount, 3);
  const std::string stack = coupon.playFabItemInstanceId;
  coupon.playFabItemInstanceId = "no-such-instance";
  coupon.Consume(2);
  EXPECT_EQ(coupon.amount, 1);
  ASSERT_TRUE(Play("until WriteRefused/Panel 5 \n expect \"Not delivered\" \n expect-tidy \n tap WriteRefused/OK"));
  EXPECT_TRUE(Play("wait 2 \n expect-no WriteRefused/Panel"));
  EXPECT_TRUE(LocalSaveLoad::data->outbox.empty());
  EXPECT_EQ(coupon.amount, 3);
  EXPECT_EQ(coupon.playFabItemInstanceId, stack);
}

}  // namespace
}  // namespace potluck
