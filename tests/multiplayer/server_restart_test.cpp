#include "support/kept_files_test.h"

namespace potluck {
namespace {

using ServerRestartTest = KeptFilesTest;

// In the warm-up and in the match: the phones are told, and nothing sends them looking for the room at their next
// start.
TEST_F(ServerRestartTest, UnderAPartyMatchTellsThePlayersAndForgetsTheRoom) {
  EXPECT_TRUE(PlayFile("steps/server_restart_in_match.sim"));
}

}  // namespace
}  // namespace potluck
