// What the room service promises over slow and failing links.
#include "online/rooms/room_fixture.h"

namespace potluck::rooms {
namespace {

using testing::ElementsAre;
using RoomTiming = RoomFixture;

TEST_F(RoomTiming, EverybodySeesCallsViaTheServerInOneOrder) {
  Hosting("ann");
  Joining("bob").link->jitter = 0.2;
  *Joining("cat").link = {.delay = 0.1, .jitter = 0.05};
  ForgetHeard();
  for (int i = 0; i < 30; ++i) {
    phones[i % 3].RPC<&Probe::Say>(To::AllViaServer, std::to_string(i));
    Wait(0.01);
  }
  Wait(1);
  const Lines order = phones[0].Heard();
  EXPECT_EQ(order.size(), 30u);
  EXPECT_EQ(phones[1].Heard(), order);
  EXPECT_EQ(phones[2].Heard(), order);
}

TEST_F(RoomTiming, AnOwnWriteNeverFlickersAndTheLastToArriveWins) {
  Phone& ann = Hosting("ann", "ABCD", {.memberKeys = {"level"}});
  Phone& slow = Joining("bob");
  slow.link->delay = 0.3;
  slow->SetRoomProperties({{"level", 2}});
  ann->SetRoomProperties({{"level", 1}});
  for (int frame = 0; frame < 50; ++frame) {
    ASSERT_EQ(slow->room()->Get("level", 0), 2);
    Wait(0.01);
  }
  EXPECT_EQ(ann->room()->Get("level", 0), 2);

  ann->SetRoomProperties({{"level", 3}});
  Wait(1);
  EXPECT_EQ(slow->room()->Get("level", 0), 3);
}

// Until the refusal comes back; then the room is as the master left it.
TEST_F(RoomTiming, ARefusedWriteStandsOnlyUntilTheAnswer) {
  Phone& ann = Hosting("ann", "ABCD", {.limit = 4, .properties = {{"level", 1}}});
  Phone& slow = Joining("bob");
  slow.link->delay = 0.3;
  slow->SetRoomProperties({{"level", 2}, {"tune", 5}});
  slow->SetRoomOpen(false);
  slow->SetRoomLimit(1);
  ann->SetRoomProperties({{"level", 3}});
  for (int frame = 0; frame < 25; ++frame) {
    ASSERT_EQ(slow->room()->Get("level", 0), 2);
    ASSERT_FALSE(slow->room()->open);
    Wait(0.01);
  }
  Wait(1);
  for (Phone* phone : {&ann, &slow}) {
    const RoomInfo& room = *(*phone)->room();
    EXPECT_EQ(room.Get("level", 0), 3);
    EXPECT_EQ(room.Get("tune", 0), 0);
    EXPECT_TRUE(room.open);
    EXPECT_EQ(room.limit, 4);
  }
  EXPECT_TRUE(slow->inRoom());
}

TEST_F(RoomTiming, AStaleFrameDoesNotUndoACall) {
  Phone& writer = Hosting("ann");
  Phone& reader = Joining("bob");
  writer.link->delay = 0.3;
  Wait(1);
  reader.RPC<&Probe::Set>(To::AllViaServer, 1);
  Wait(0.05);
  for (int frame = 0; frame < 50; ++frame) {
    ASSERT_EQ(reader.scene->streamed, 1);
    Wait(0.01);
  }
  writer.scene->streamed = 2;
  Wait(0.6);
  EXPECT_EQ(reader.scene->streamed, 2);
}

TEST_F(RoomTiming, ClocksAgreeAndNeverRunBack) {
  Phone& ann = Hosting("ann");
  Wait(5);
  Phone& far = NewPhone("bob");
  *far.link = {.delay = 0.15, .jitter = 0.1};
  far.Do([] { Time::SetScale(0); });
  far->ConnectBest("1");
  Wait(1.2);
  for (double last = 0; last < 30; Wait(0.01)) {
    const double time = far->time();
    ASSERT_GE(time, last);
    last = time;
    ASSERT_NEAR(time, ann->time(), 0.1);
  }
  EXPECT_NEAR(far->roundTripMs(), 430, 100);
}

// The client tells when it lost the service against its will, so that a request made before stops waiting: at the drop
// and at a connect that finds nobody, never at a disconnect of its own. Only the drop ended a link that had opened.
TEST_F(RoomTiming, TenSecondsOfSilenceAreADrop) {
  Phone& ann = Hosting("ann");
  Phone& bob = Joining("bob");
  bob->Instantiate("Probe");
  Wait();
  ForgetHeard();
  EXPECT_LT(bob->lostAt(), 0);
  bob.link->cut = true;
  Wait(9);
  EXPECT_TRUE(bob->inRoom());
  EXPECT_EQ(ann->playerCount(), 2);
  EXPECT_LT(bob->lostAt(), 0);
  Wait(2);
  EXPECT_THAT(bob.Heard(),
              ElementsAre("disconnected", "object disconnected", "left", "object left", "object destroyed"));
  EXPECT_EQ(ann->playerCount(), 1);
  const double dropped = bob->lostAt();
  EXPECT_GT(dropped, 0);
  EXPECT_EQ(bob->droppedAt(), dropped);

  bob->ConnectBest("1");
  Wait();
  EXPECT_THAT(bob.Heard(), ElementsAre(Format("connect failed {}", ConnectStatus::Unreachable)));
  const double unreachable = bob->lostAt();
  EXPECT_GT(unreachable, dropped);
  EXPECT_EQ(bob->droppedAt(), dropped);
  bob.link->cut = false;
  EXPECT_EQ(Joining("bob")->local().number, 2);
  bob->Disconnect();
  Wait();
  EXPECT_EQ(bob->lostAt(), unreachable);
  EXPECT_EQ(bob->droppedAt(), dropped);
}

// A phone's hello leaves only when its own code next sees the socket open, on a long frame seconds after the server
// opened it; and while the server checks its token the phone may say nothing more. Neither side counts as silence what
// the other could not have ended, and a phone slow to connect gets in and stays.
struct SlowStart {
  const char* name;
  double delay;   // seconds each way
  double still;   // the frame after the request lasts this long
  double frames;  // seconds between the frames after it; 0 for quick ones
  double verify;  // seconds the server takes over the token
};

class RoomSlowStart : public RoomFixture, public testing::WithParamInterface<SlowStart> {};

TEST_P(RoomSlowStart, GetsInAndStays) {
  const SlowStart& slow = GetParam();
  Phone& ann = Hosting("ann");
  Phone& bob = NewPhone("bob");
  bob.link->delay = slow.delay;
  verifySeconds = slow.verify;
  bob->ConnectBest("1");
  bob.frames.every = slow.frames;
  bob.frames.still = slow.still;
  Wait(30);
  EXPECT_THAT(bob.Heard(), ElementsAre("on master"));
  bob->Join("ABCD");
  Wait(20);
  EXPECT_TRUE(bob->inRoom());
  EXPECT_EQ(ann->playerCount(), 2);
  EXPECT_THAT(serverLog, testing::Not(testing::Contains(testing::HasSubstr("dropped"))));
}

INSTANTIATE_TEST_SUITE_P(Cases, RoomSlowStart,
                         testing::Values(SlowStart{"HelloEightSecondsAfterTheOpen", 1.5, 8, 0, 0},
                                         SlowStart{"TokenCheckedForNineSecondsFramesFourApart", 0, 0, 4, 9},
                                         SlowStart{"FramesASecondApartOverASlowLink", 1, 1, 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only a socket that never opened is a service that could not be reached. One that opened and then closed before the
// welcome, as when a long frame held the hello back until the server had given up on a silent stranger, is a lost
// link: the game mends that quietly, where it would tell the player that the server is away.
struct WayIn {
  const char* name;
  double still;   // the frame after the request lasts this long
  double verify;  // seconds the server takes over the token
  bool cut;       // the link is cut as the phone asks
  bool reached;   // the outcome: a lost link, or a service that could not be reached
};

class RoomWayIn : public RoomFixture, public testing::WithParamInterface<WayIn> {};

TEST_P(RoomWayIn, OnlyASocketThatNeverOpenedIsUnreachable) {
  const WayIn& way = GetParam();
  Phone& bob = NewPhone("bob");
  bob.link->cut = way.cut;
  verifySeconds = way.verify;
  bob->ConnectBest("1");
  bob.frames.still = way.still;
  Wait(15);
  EXPECT_THAT(bob.Heard(), ElementsAre(way.reached ? std::string("disconnected")
                                                   : Format("connect failed {}", ConnectStatus::Unreachable)));
  EXPECT_EQ(bob->lastEndWasDrop(), way.reached);  // which the game tells as a server away only after a drop
  EXPECT_GT(bob->lostAt(), 0);
  EXPECT_FALSE(bob->isConnected());
  bob.link->cut = false;
  verifySeconds = 0;
  bob->ConnectBest("1");
  Wait();
  EXPECT_THAT(bob.Heard(), ElementsAre("on master"));
}

INSTANTIATE_TEST_SUITE_P(Cases, RoomWayIn,
                         testing::Values(WayIn{"HelloHeldByALongFrameTillTheServerGaveUp", 12, 0, false, true},
                                         WayIn{"NoWelcomeWithinTheSilenceLimit", 0, 12, false, true},
                                         WayIn{"CutAsItAsks", 0, 0, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace potluck::rooms
