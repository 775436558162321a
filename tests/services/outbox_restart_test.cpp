// The outbox across a restart of a server that keeps its files.
#include "support/kept_files_test.h"

namespace potluck {
namespace {

using OutboxRestartTest = KeptFilesTest;

// The server stores an upload and restarts before it answers; a save made while the upload waits to go again is sent
// on its own, and kept.
TEST_F(OutboxRestartTest, ASaveAfterAnUploadThatReachedTheServerIsKept) {
  EXPECT_TRUE(PlayFile("steps/applied_upload_restart.sim"));
}

}  // namespace
}  // namespace potluck
