#include <gmock/gmock.h>

#include "server/rooms/outbox.h"

namespace potluck::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Recorder final : Connection {
  void Send(std::string_view message) override {
    sent.emplace_back(message);
    unread += message.size();
  }
  void Close() override { closed = true; }
  std::size_t backlog() const override { return unread; }

  std::vector<std::string> sent;
  std::size_t unread = 0;  // what the client has yet to read, as far as the test says
  bool closed = false;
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

// A large answer leaves a piece at a time as the client reads, and what is sent or held meanwhile comes after it, in
// order. One that falls too far behind is closed.
TEST(Outbox, APacedAnswerLeavesAsTheClientReadsAndNothingOvertakesIt) {
  Recorder client;
  HeldOutboxes held;
  Outbox outbox(client, held);
  const auto piece = [](char letter) { return std::make_shared<const std::string>(Outbox::kPaceBytes / 2, letter); };
  outbox.SendPaced({piece('a'), piece('b'), piece('c'), piece('d')});  // what the socket has room for leaves at once
  outbox.Send("call");
  outbox.Hold("frame", 0.045);
  ASSERT_EQ(client.sent.size(), 1u);
  EXPECT_EQ(client.sent[0], *piece('a') + *piece('b'));
  held.FlushDue(0.01);
  EXPECT_EQ(client.sent.size(), 1u);

  client.unread = 0;
  held.FlushDue(0.02);
  client.unread = 0;
  held.FlushDue(0.03);
  ASSERT_EQ(client.sent.size(), 5u);
  EXPECT_EQ(client.sent[2].front(), 'd');
  EXPECT_THAT(std::vector(client.sent.begin() + 3, client.sent.end()), ElementsAre("call", "frame"));
  EXPECT_FALSE(outbox.isBehind());
  EXPECT_THAT(held.behind, IsEmpty());

  std::vector<SharedBytes> tooMuch(Outbox::kMostBehind / Outbox::kPaceBytes + 2, piece('e'));
  tooMuch.push_back(piece('f'));
  outbox.SendPaced(tooMuch);
  outbox.SendPaced(tooMuch);
  EXPECT_TRUE(client.closed);
}

}  // namespace
}  // namespace potluck::server
