#include "support/game_test.h"

namespace potluck {
namespace {

class HomeBadgeTest : public GameTest {};

// A badge tells of something to do: the modes and the mail box, open from the start, are no news to anyone, while a
// newcomer's solo badge leads to a first match.
TEST_F(HomeBadgeTest, OnlyNewsShowsABadge) {
  ASSERT_TRUE(Play("phone ann"));
  ASSERT_TRUE(PlayFile("steps/veteran.sim"));
  for (const char* button : {"Modes/Party", "Others/Solo", "Others/Online", "Safe/Mail"}) {
    EXPECT_TRUE(Play(Format("expect Home/Panel/Safe \n expect-no {}/Badge", button))) << button;
  }
  ASSERT_TRUE(Play("phone bea"));
  ASSERT_TRUE(PlayFile("steps/newcomer.sim"));
  EXPECT_TRUE(Play("expect Others/Solo/Badge \n expect-no Modes/Party/Badge \n expect-no Others/Online/Badge"));
}

}  // namespace
}  // namespace potluck
