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

}  // namespace
}  // namespace potluck
