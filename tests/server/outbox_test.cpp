#include <gmock/gmock.h>

#include "server/rooms/outbox.h"

namespace potluck::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Recorder final : Connection {
  void Send(std::string_view message) override { sent.emplace_back(message); }
  void Close() override {}

  std::vector<std::string> sent;
};

// Frames wait for their time or for anything else to that client, and go ahead of it. After leaving early they wait
// afresh, and the time of the earlier wait lets nothing out.
TEST(Outbox, HeldFramesLeaveWhenDueOrAheadOfTheNextMessage) {
  Recorder client;
  HeldOutboxes held;
  Outbox outbox(client, held);
  outbox.Hold("f1", 0.045);
  outbox.Hold("f2", 0.05);
  held.FlushDue(0.04);
  EXPECT_THAT(client.sent, IsEmpty());

  outbox.Send("call");
  EXPECT_THAT(client.sent, ElementsAre("f1f2call"));
  outbox.Hold("f3", 0.08);
  held.FlushDue(0.05);
  EXPECT_THAT(client.sent, ElementsAre("f1f2call"));
  held.FlushDue(0.08);
  EXPECT_THAT(client.sent, ElementsAre("f1f2call", "f3"));
  EXPECT_THAT(held.entries, IsEmpty());
}

TEST(Outbox, AClientThatGoesLeavesNothingToFlush) {
  Recorder staying, going;
  HeldOutboxes held;
  Outbox stays(staying, held);
  {
    Outbox goes(going, held);
    goes.Hold("lost", 0.01);
    stays.Hold("kept", 0.02);
    goes.Send("call");
    goes.Hold("lost again", 0.03);
  }
  ASSERT_EQ(held.entries.size(), 1u);
  held.FlushDue(1);
  EXPECT_THAT(staying.sent, ElementsAre("kept"));
  EXPECT_THAT(going.sent, ElementsAre("lostcall"));
}

}  // namespace
}  // namespace potluck::server
