// The outbox across a restart of a server that keeps its files.
#include <unistd.h>

#include <filesystem>

#include "support/game_test.h"

namespace potluck {
namespace {

namespace fs = std::filesystem;

fs::path FreshFolder() {
  const fs::path folder = fs::temp_directory_path() / Format("outbox-restart-{}", getpid());
  fs::remove_all(folder);
  return folder;
}

class OutboxRestartTest : public GameTest {
 protected:
  OutboxRestartTest() : GameTest({.dataFolder = folder_}) {}
  ~OutboxRestartTest() override { fs::remove_all(folder_); }

 private:
  static inline const fs::path folder_ = FreshFolder();
};

// The server stores an upload and restarts before it answers; a save made while the upload waits to go again is sent
// on its own, and kept.
TEST_F(OutboxRestartTest, ASaveAfterAnUploadThatReachedTheServerIsKept) {
  EXPECT_TRUE(PlayFile("steps/applied_upload_restart.sim"));
}

}  // namespace
}  // namespace potluck
