#include <unistd.h>

#include <filesystem>

#include "support/game_test.h"

namespace potluck {
namespace {

namespace fs = std::filesystem;

// A folder of its own for the server's files, which outlive its restart as on a real server.
fs::path FreshFolder() {
  const fs::path folder = fs::temp_directory_path() / Format("server-restart-{}", getpid());
  fs::remove_all(folder);
  return folder;
}

class ServerRestartTest : public GameTest {
 protected:
  ServerRestartTest() : GameTest({.dataFolder = folder_}) {}
  ~ServerRestartTest() override { fs::remove_all(folder_); }

 private:
  static inline const fs::path folder_ = FreshFolder();
};

// In the warm-up and in the match: the phones are told, and nothing sends them looking for the room at their next
// start.
TEST_F(ServerRestartTest, UnderAPartyMatchTellsThePlayersAndForgetsTheRoom) {
  EXPECT_TRUE(PlayFile("steps/server_restart_in_match.sim"));
}

}  // namespace
}  // namespace potluck
