// What the room service promises, over any transport.
#include "online/loopback_transport.h"

namespace potluck::rooms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Lines ListedNames(Phone& phone) {
  Lines names;
  for (const RoomInfo& room : phone->roomList()) names.push_back(room.name);
  return names;
}

TEST_P(RoomContract, AdmitsOnlyValidTokensAndOneConnectionPerUser) {
  Phone& forger = NewPhone("eve");
  forger->SetCredentials({"app", "ann", "guessed-secret"});
  forger->ConnectBest("1");
  // The forger needs no Wait of its own: by the time ann is in the lobby, its refusal has arrived
  // too.
  Phone& first = InLobby("ann");
  EXPECT_THAT(forger.Heard(), ElementsAre(Format("connect failed {}", ConnectStatus::NotAuthenticated)));
  EXPECT_EQ(forger->state(), ClientState::Disconnected);
  EXPECT_EQ(first->state(), ClientState::JoinedLobby);
  EXPECT_EQ(first->region(), "eu");
  EXPECT_THAT(serverLog, testing::Each(testing::Not(testing::HasSubstr("guessed-secret"))));

  // The newer connection of the same user wins: it reaches the lobby, and the older one is
  // disconnected.
  EXPECT_EQ(InLobby("ann")->state(), ClientState::JoinedLobby);
  EXPECT_THAT(first.Heard(), ElementsAre("disconnected"));
}

TEST_P(RoomContract, ListsVisibleRoomsOfTheSameVersionAndRegionInOrderOfCreation) {
  // Created first but last in the alphabet, so the expected list tells order of creation from
  // order by name.
  Phone& ann = Hosting("ann", "ZZZZ", {.properties = {{"level", "SU01"}, {"bots", true}}, .listedKeys = {"level"}});
  Hosting("bob", "HIDE", {.visible = false});
  // Closed and, with a limit of one, already full, yet still listed: only visibility hides a room
  // from the lobby.
  Hosting("cat", "AAAA", {.open = false, .limit = 1});
  Phone& watcher = InLobby("dan");
  EXPECT_THAT(ListedNames(watcher), ElementsAre("ZZZZ", "AAAA"));
  // Only the listed keys reach the lobby, so "bots" is held back.
  EXPECT_EQ(watcher->roomList()[0].properties, (Properties{{"level", "SU01"}}));
  EXPECT_FALSE(watcher->roomList()[1].open);

  EXPECT_THAT(ListedNames(InLobby("old", "0.9")), IsEmpty());
  Phone& abroad = NewPhone("far");
  abroad->OverrideBestRegion("jp");
  abroad->ConnectBest("1");
  // Nobody is left in ZZZZ after this, so it goes from the list, both for the watcher and for ann,
  // who is back in the lobby.
  ann->Leave();
  Wait();
  EXPECT_EQ(abroad->region(), "jp");
  EXPECT_THAT(ListedNames(abroad), IsEmpty());
  EXPECT_THAT(ListedNames(watcher), ElementsAre("AAAA"));
  EXPECT_THAT(ListedNames(ann), ElementsAre("AAAA"));
}

TEST_P(RoomContract, AFailedRequestLeavesTheClientInTheLobby) {
  Hosting("ann", "FULL", {.limit = 1});
  Hosting("bob", "SHUT", {.open = false});
  Phone& cat = InLobby("cat");
  // Names are case-sensitive: "full" finds no room, while "FULL" finds one that its host alone
  // fills.
  const std::pair<const char*, Failure> joins[] = {
      {"full", Failure::NoSuchRoom}, {"FULL", Failure::RoomFull}, {"SHUT", Failure::RoomClosed}};
  for (const auto& [name, failure] : joins) {
    EXPECT_TRUE(cat->Join(name));
    // While the first request is pending a second is turned down on the spot, and adds no failure
    // of its own to what is heard.
    EXPECT_FALSE(cat->Join(name));
    Wait();
    EXPECT_THAT(cat.Heard(), ElementsAre(Format("join failed {}", failure)));
  }
  cat->Create("FULL");
  Wait();
  EXPECT_THAT(cat.Heard(), ElementsAre(Format("create failed {}", Failure::NameTaken)));
  EXPECT_EQ(cat->state(), ClientState::JoinedLobby);
}

TEST_P(RoomContract, EachTargetReachesWhomItShould) {
  Phone& ann = Hosting("ann");
  Phone& bob = Joining("bob");
  ForgetHeard();
  bob.RPC<&Probe::Say>(To::All, "all");
  bob.RPC<&Probe::Say>(To::AllViaServer, "via");
  bob.RPC<&Probe::Say>(To::Master, "master");
  bob.RPC<&Probe::Say>(To::AllBuffered, "kept");
  bob.RPC<&Probe::Say>(To::AllBufferedViaServer, "kept via");
  // Before any packet travels, bob has run his own All and AllBuffered calls. The two sent via the
  // server reach him only after the round trip, and Heard empties as it is read, so the next check
  // lists just those.
  EXPECT_THAT(bob.Heard(), ElementsAre("all", "kept"));
  Wait();
  EXPECT_THAT(bob.Heard(), ElementsAre("via", "kept via"));
  // As the master, ann receives all five, in the order they were sent.
  EXPECT_THAT(ann.Heard(), ElementsAre("all", "via", "master", "kept", "kept via"));

  // A master's call to the master runs at once, without a Wait.
  ann.RPC<&Probe::Say>(To::Master, "to myself");
  EXPECT_THAT(ann.Heard(), ElementsAre("to myself"));
  EXPECT_TRUE(ann.scene->lastSender.wasMaster);

  bob->Leave();
  Phone& late = Joining("cat");
  // Only the buffered calls are replayed, after the join is reported, and they outlast the
  // departure of bob, who sent them.
  EXPECT_THAT(late.Heard(), ElementsAre("joined", "kept", "kept via"));
  // The replayed call still names its sender as he was: number 2, bob, not the master.
  EXPECT_THAT(late.scene->lastSender, testing::FieldsAre(2, "bob", false));
}

TEST_P(RoomContract, ValuesKeepTheirTypes) {
  Phone& ann = Hosting("ann");
  ann->SetRoomProperties({{"time", -9999.0}, {"ids", std::vector<std::string>{"a", ""}}});
  Phone& bob = InLobby("bob");
  // Set before the join, so these properties must travel with it for ann to see them.
  bob->SetLocalProperties({{"bonus", 15}});
  bob->Join("ABCD");
  Wait();
  const std::vector<bool> flags{true, false};
  ann.RPC<&Probe::Take>(To::All, true, INT_MIN, 0.1f, 0.1, std::nullopt, flags, Failure::RoomFull);
  Wait();
  // Types survive the trip: float and double stay distinct, nullopt arrives as monostate, and the
  // enum value arrives as the integer 3.
  EXPECT_EQ(bob.scene->lastArguments, (Values{true, INT_MIN, 0.1f, 0.1, std::monostate(), flags, 3}));
  EXPECT_EQ(bob->room()->properties, ann->room()->properties);
  EXPECT_EQ(bob->room()->Get("time", 1.0), -9999.0);
  // The stored value is a double, so asking with an int default yields the default, not a
  // converted -9999.
  EXPECT_EQ(bob->room()->Get("time", 1), 1);
  EXPECT_EQ(Get(ann->FindParticipant(2)->properties, "bonus", 0), 15);
}

TEST_P(RoomContract, AMemberWritesOnlyTheSharedKeysAndWithinItsShare) {
  Phone& ann = Hosting("ann", "ABCD", {.properties = {{"level", 1}}, .memberKeys = {"paused", "note"}});
  Phone& bob = Joining("bob");
  bob->SetRoomProperties({{"paused", true}});
  // Both keys are in memberKeys, which is what lets bob write them although ann is the master.
  bob->SetRoomProperties({{"note", std::string(15'000, 'n')}});
  Wait();
  // Once the room's limit, now each writer's own.
  ann->SetRoomProperties({{"diary", std::string(15'000, 'd')}});
  // Refused: with his note this would make 17,000 characters for bob. The old value of "paused"
  // stays, and both phones keep the same four keys.
  bob->SetRoomProperties({{"paused", std::string(2'000, 'p')}});
  Wait();
  EXPECT_TRUE(bob->room()->Get("paused", false));
  EXPECT_EQ(bob->room()->properties, ann->room()->properties);
  EXPECT_EQ(ann->room()->properties.size(), 4u);

  // Overwriting a key takes it into the writer's share.
  ann->SetRoomProperties({{"note", ""}});
  Wait();
  // The same write passes now, since the note's 15,000 characters no longer count against bob.
  bob->SetRoomProperties({{"paused", std::string(2'000, 'p')}});
  Wait();
  EXPECT_EQ(ann->room()->Get("paused", std::string()).size(), 2'000u);
  EXPECT_TRUE(bob->inRoom());
  // One refusal is logged in all, and it does not cost bob his place in the room.
  EXPECT_EQ(std::ranges::count_if(serverLog, [](const std::string& line) { return HasText(line, "refused bob"); }), 1);
}

TEST_P(RoomContract, WhatTheRoomKeepsOfAMemberIsWithinItsOwnShare) {
  Phone& ann = Hosting("ann");
  Phone& bob = Joining("bob");
  const std::string big(60'000, 'b');
  const server::RoomSettings settings;
  // How many big calls fit into one member's share, with 100 bytes allowed for what a call carries
  // besides its text. The division rounds down: a share of 1,000,000 bytes would give 16.
  const auto fit = static_cast<int>(settings.maxReplayBytes / (big.size() + 100));
  const auto bigOnes = [&](Phone& phone) { return std::ranges::count(phone.Heard(), big); };
  for (int i = 0; i <= fit; ++i) bob.RPC<&Probe::Say>(To::AllBuffered, big);  // the last goes beyond
  // Kept although bob has filled his share, because it counts towards ann's.
  ann.RPC<&Probe::Say>(To::AllBuffered, "level");
  Wait();
  // The call beyond the share is not merely left out of the replay: ann does not receive it
  // either.
  EXPECT_EQ(bigOnes(ann), fit);
  bob->Leave();  // kept inactive, with what it left behind
  Wait();
  Phone& cat = Joining("cat");
  // Read once into a variable, since reading empties it and two counts need it.
  const Lines heard = cat.Heard();
  EXPECT_EQ(std::ranges::count(heard, big), fit);
  EXPECT_EQ(std::ranges::count(heard, "level"), 1);

  // One who keeps pushing past its share is dropped, and takes with it what the room kept of it.
  Phone& dan = Joining("dan");
  // Sends one more than the share and the permitted refusals together, so the last call is the one
  // that gets dan dropped.
  for (int i = 0; i <= fit + settings.maxRefusals; ++i) dan.RPC<&Probe::Say>(To::AllBuffered, big);
  Wait();
  EXPECT_FALSE(dan->inRoom());
  EXPECT_TRUE(cat->inRoom() && ann->inRoom());
  // Only bob's calls are replayed to eve: he left in the ordinary way, so his stay.
  EXPECT_EQ(bigOnes(Joining("eve")), fit);
}

// A scene view lasts as long as the room: the master ends the replay of what it was sent so far, as the game does
// between matches, and a later joiner is sent what came after and what other views were sent.
TEST_P(RoomContract, TheMasterEndsTheReplayOfASceneView) {
  Phone& ann = Hosting("ann");
  Phone& bob = Joining("bob");
  Probe& annsOther = ann.AddSceneView(2);
  bob.RPC<&Probe::Say>(To::AllBuffered, "last match");
  ann.RPC<&Probe::Say>(To::AllBufferedViaServer, "last choice");
  ann.Do([&] { annsOther.RPC<&Probe::Say>(To::AllBuffered, "other view"); });
  bob.Do([] { Client::Get().ForgetBufferedCalls(1); });  // not the master's: nothing comes of it
  Wait();
  const auto later = [&](const std::string& userId) {
    Phone& phone = InLobby(userId);
    // Added before the join, because a replayed call that finds no view is dropped and does not
    // come back.
    phone.AddSceneView(2);
    phone->Join("ABCD");
    Wait();
    return phone.Heard();
  };
  // All three calls are still there, so bob's attempt removed nothing.
  EXPECT_THAT(later("cat"), testing::UnorderedElementsAre("joined", "last match", "last choice", "other view"));

  // Clears view 1 of calls from any sender, bob's as well as ann's own. View 2 keeps its call.
  ann.Do([] { Client::Get().ForgetBufferedCalls(1); });
  ann.RPC<&Probe::Say>(To::AllBufferedViaServer, "this choice");
  Wait();
  EXPECT_THAT(later("dan"), testing::UnorderedElementsAre("joined", "other view", "this choice"));
  EXPECT_TRUE(bob->inRoom() && ann->inRoom());
}

// Shares the method name Say with Probe but takes an int, so a call made through it reaches a
// Probe with an argument that does not fit.
struct Impostor : View {
  void Say(int) {}
};

TEST_P(RoomContract, CallsThatNothingCanTakeAreDroppedForGood) {
  Phone& ann = Hosting("ann");
  Phone& bob = Joining("bob");
  ForgetHeard();
  Probe& onlyAnns = ann.AddSceneView(2);
  ann.Do([&] { onlyAnns.RPC<&Probe::Say>(To::AllBufferedViaServer, "too early"); });
  ann.RPC<&Probe::Secret>(To::AllViaServer);
  ann.RPC<&Impostor::Say>(To::AllViaServer, 7);
  Wait();
  // The view that the first call was meant for appears only now. The call was not held back for
  // it, so bob still hears nothing.
  bob.AddSceneView(2);
  Wait();
  EXPECT_THAT(bob.Heard(), IsEmpty());
  EXPECT_EQ(bob.host.log.size(), 2u);
}

TEST_P(RoomContract, TheMastersDepartureHandsOnTheRoomAndEndsItsOwnObjects) {
  Phone& ann = Hosting("ann");
  View* own = ann->Instantiate("Probe");
  // Belongs to the room rather than to ann, so it must outlive her departure, unlike the object
  // above.
  ann->InstantiateRoomObject("Probe");
  ann.Do([&] { own->RPC<&Probe::Say>(To::AllBuffered, "ann's face"); });
  Phone& bob = Joining("bob");
  // The objects arrive before the call made on one of them, which would otherwise find no view.
  EXPECT_THAT(bob.Heard(), ElementsAre("joined", "object made by 1", "object made by 1", "ann's face"));
  // Only the master can make room objects: anyone else gets null.
  EXPECT_EQ(bob->InstantiateRoomObject("Probe"), nullptr);
  ForgetHeard();

  ann->Leave();
  EXPECT_FALSE(ann->inRoom());
  Wait();
  EXPECT_THAT(ann.Heard(),
              ElementsAre("left", "object left", "object left", "on master", "object destroyed", "object destroyed"));
  // The new master is announced before the departure, and the objects hear of the departure before
  // ann's own is destroyed.
  EXPECT_THAT(bob.Heard(),
              ElementsAre("master 2", "1 went", "object sees 1 leave", "object sees 1 leave", "object destroyed"));
  ASSERT_EQ(bob.Objects().size(), 1u);
  EXPECT_TRUE(bob.Do([&] { return bob.Objects()[0]->isMine(); }));
  // Now bob is the master, while ann stays on the roster as an inactive member. That is how she
  // gets her number 1 back when she rejoins, though not the role of master.
  EXPECT_THAT(server.FindRoster("ABCD", "ann").value(), testing::FieldsAre("bob", ElementsAre("ann", "bob")));
  EXPECT_FALSE(server.FindRoster("ABCD", "eve"));

  ann->Join("ABCD");
  Wait();
  EXPECT_THAT(ann.Heard(), ElementsAre("joined", "object made by 1"));
  EXPECT_EQ(ann->local().number, 1);
  EXPECT_FALSE(ann->isMaster());
  ann->Instantiate("Probe");
  Wait();
  EXPECT_EQ(bob.Objects().size(), 2u);
}

TEST_P(RoomContract, OnlyTheControllerStreamsAndControlCanBeHandedOn) {
  Phone& ann = Hosting("ann");
  auto* object = static_cast<Probe*>(ann->InstantiateRoomObject("Probe"));
  Phone& bob = Joining("bob");
  ann.scene->streamed = 5;
  // This value must lose: ann controls the scene view, so her 5 overwrites it on bob's phone.
  bob.scene->streamed = 9;
  ann->TransferControl(*object, 2);
  Wait();
  // After the transfer bob is the source of this object's stream, and the late joiner gets his
  // value too.
  bob.Objects().at(0)->streamed = 7;
  Phone& late = Joining("cat");
  for (Phone* phone : {&ann, &bob, &late}) {
    EXPECT_EQ(phone->scene->streamed, 5);
    EXPECT_EQ(phone->Objects().at(0)->streamed, 7);
  }

  // With its controller gone, the object falls back to ann, the master, whose 8 then reaches cat.
  bob->Disconnect();
  Wait();
  object->streamed = 8;
  Wait();
  EXPECT_EQ(late.Objects().at(0)->streamed, 8);
}

TEST_P(RoomContract, GoingOfflineWithinAFrameKeepsTheOldRoomAwayFromTheNew) {
  Phone& ann = Hosting("ann");
  Phone& bob = Joining("bob");
  bob->Instantiate("Probe");
  Wait();
  ForgetHeard();
  // Still under way when bob changes rooms in the same frame. It must not turn up in his offline
  // room, whose scene view could take it.
  ann.RPC<&Probe::Say>(To::All, "for the old room");
  bob->Disconnect();
  bob->SetOfflineMode(true);
  bob->Create("Solo");
  EXPECT_TRUE(bob->isMaster());
  // In offline mode this connects to nothing: bob hears no "on master" and stays in Solo.
  bob->ConnectBest("1");
  Wait();
  EXPECT_THAT(bob.Heard(), ElementsAre("left", "object left", "disconnected", "created", "joined", "object destroyed"));

  bob.RPC<&Probe::Relay>(To::AllViaServer);
  // There is no server to wait for offline, so even a call sent via the server runs at once.
  EXPECT_THAT(bob.Heard(), ElementsAre("nested"));

  bob->Leave();
  bob->Disconnect();
  bob->SetOfflineMode(false);
  bob->ConnectBest("1");
  Wait();
  EXPECT_THAT(bob.Heard(), ElementsAre("left", "disconnected", "on master"));
}

TEST_P(RoomContract, BadMessagesDropOnlyTheirSender) {
  Phone& ann = Hosting("ann");
  const std::string hello =
      wire::EncodeForServer(wire::Hello{wire::kProtocol, "app", "1", "eu", "eve", "token-of-eve"});
  const std::string inRoom = hello + wire::EncodeForServer(wire::Join{"ABCD", {}});
  // Each packet breaks one rule, such as a message cut a byte short, a second Hello, leaving
  // without a room, or an object under ann's number 1. The valid prefixes bring the sender far
  // enough for that rule to be the one that is tested.
  const std::string packets[] = {
      "\xff\xff\xff",
      hello.substr(0, hello.size() - 1),
      wire::EncodeForServer(wire::JoinLobby{}),
      hello + hello,
      hello + wire::EncodeForServer(wire::Leave{}),
      inRoom + wire::EncodeForServer(wire::Instantiate{{1, 9}, "Probe", false}),
      hello + wire::EncodeForServer(wire::Create{"BIG", {.properties = {{"big", std::string(20'000, 'x')}}}}),
      inRoom + wire::EncodeForServer(wire::Call{{0, 1}, To::All, "Say", {std::string(70'000, 'x')}}),
  };
  for (const std::string& packet : packets) {
    const auto socket = transport->Connect(std::make_shared<sim::Link>());
    socket->Send(packet);
    Wait();
    socket->state();  // what is sent before the open leaves at the first look after it, as a client's does
    Wait();
    while (socket->Receive()) continue;
    // On failure this prints the packet's index in the array.
    EXPECT_EQ(socket->state(), Socket::State::Closed) << &packet - packets;
  }
  // Two of the packets join ann's room before they go wrong, yet nothing of them remains there.
  EXPECT_EQ(ann->playerCount(), 1);
  EXPECT_THAT(ann->room()->properties, IsEmpty());
  EXPECT_THAT(ann.Objects(), IsEmpty());
}

// The cast gives both suites the same parameter type, so the same tests run over memory and over
// real sockets.
INSTANTIATE_TEST_SUITE_P(InMemory, RoomContract, testing::Values(MakeTransport(RoomFixture::InMemory)));
INSTANTIATE_TEST_SUITE_P(Loopback, RoomContract, testing::Values(MakeTransport(OverLoopback)));

}  // namespace
}  // namespace potluck::rooms
