#include "support/game_test.h"

namespace potluck {
namespace {

// With these seeds a chef once passed food out of the crate and tapped the crate again before the pass was answered,
// so that every pass was refused and nothing was ever served.
class OnlineChefs : public GameTest, public testing::WithParamInterface<uint64_t> {
 protected:
  OnlineChefs() : GameTest({.seed = GetParam()}) {}
};

TEST_P(OnlineChefs, ServeOrdersWithALoneHost) {
  EXPECT_TRUE(PlayFile("steps/lone_host_with_chefs.sim"));
  EXPECT_TRUE(Play("expect-no-errors"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, OnlineChefs, testing::Values(6, 7));

}  // namespace
}  // namespace potluck
