// What one hostile member of a room or a lobby can do to the others, against the real server program.
#include <gmock/gmock.h>

#include "server/real_server.h"
#include "server/rooms/hosted_room.h"

namespace potluck {
namespace {

namespace wire = rooms::wire;
using testing::HasSubstr;
using testing::Not;

// The most that an answer is waited for: what counts is that it comes, and a busy machine can be slow to bring it.
constexpr double kAnswerSeconds = 30;

struct HostileMember : testing::Test {
  // Everything that has arrived for the player since last asked.
  static std::vector<wire::ServerMessage> Heard(BarePlayer& player) {
    std::vector<wire::ServerMessage> heard;
    while (const std::optional<std::string> packet = player.socket->Receive()) {
      std::ranges::move(wire::DecodeFromServer(*packet).value(), std::back_inserter(heard));
    }
    return heard;
  }

  // Whether the player hears a call of that text.
  static bool HearsCall(BarePlayer& player, const std::string& text) {
    return Eventually(
        [&] {
          return std::ranges::any_of(Heard(player), [&](const wire::ServerMessage& message) {
            const auto* called = std::get_if<wire::Called>(&message);
            return called && called->call.arguments == rooms::Values{text};
          });
        },
        kAnswerSeconds);
  }

  static bool HearsObject(BarePlayer& player, rooms::ViewId view) {
    return Eventually(
        [&] {
          return std::ranges::any_of(Heard(player), [&](const wire::ServerMessage& message) {
            const auto* order = std::get_if<wire::Instantiate>(&message);
            return order && order->view == view;
          });
        },
        kAnswerSeconds);
  }

  static wire::Call Say(rooms::To to, std::string text, rooms::ViewId view = {0, 1}) {
    return {view, to, "Say", {std::move(text)}};
  }

  bool WasDropped(const BarePlayer& player) const {
    return HasText(server->output(), "dropped " + player.account.login.playerId);
  }

  ScratchFolder folder;
  WebSockets sockets;
  // The members are accounts from this one address, more than an address may make in a row.
  std::optional<RealServer> server{std::in_place, folder.path, 0,
                                   std::vector<std::string>{"--new-accounts-per-address", "1000"}};
};

TEST_F(HostileMember, CannotPoisonTheReplayOfARoom) {
  BarePlayer host(sockets, server->address, "host"), guest(sockets, server->address, "guest"),
      poisoner(sockets, server->address, "poisoner");
  ASSERT_TRUE(host.Enter("SOUP", true) && guest.Enter("SOUP", false) && poisoner.Enter("SOUP", false));

  // Left on a scene view, which never ends: about 35 calls fill what the room used to keep, to within a few bytes.
  std::size_t room = 2 << 20;
  for (wire::Sequence sequence = 1; room > 100; ++sequence) {
    wire::Call call = Say(rooms::To::AllBuffered, std::string(60'000, 'x'));
    const auto kept = [&] {
      return wire::EncodeForClient(wire::Called{sequence, {3, poisoner.account.login.playerId, false}, call}).size();
    };
    auto& text = std::get<std::string>(call.arguments.front());
    if (kept() > room) text.resize(text.size() - (kept() - room) - 10);
    room -= kept();
    poisoner.Send(call);
  }
  poisoner.Send(wire::Leave{.keepInactive = true});
  Heard(host);
  Heard(guest);

  // The level choice, a player's own object and the calls on it all still go through.
  host.Send(Say(rooms::To::AllBufferedViaServer, "level chosen"));
  EXPECT_TRUE(HearsCall(host, "level chosen"));
  EXPECT_TRUE(HearsCall(guest, "level chosen"));
  guest.Send(wire::Instantiate{{2, 1}, "PlayerTamberly"});
  EXPECT_TRUE(HearsObject(host, {2, 1}));
  guest.Send(Say(rooms::To::AllBufferedViaServer, "my skins", {2, 1}));
  EXPECT_TRUE(HearsCall(guest, "my skins"));

  // A later joiner is told what it needs, and not the poison.
  BarePlayer late(sockets, server->address, "late");
  late.Send(wire::Join{"SOUP"});
  std::string greeting;
  ASSERT_TRUE(Eventually([&] { return (greeting = late.socket->Receive().value_or("")).size() > 0; }));
  const auto messages = wire::DecodeFromServer(greeting).value();
  EXPECT_TRUE(std::holds_alternative<wire::Joined>(messages.front()));
  EXPECT_LT(greeting.size(), 100'000u);
  const auto said = [&](const std::string& text) {
    return std::ranges::any_of(messages, [&](const wire::ServerMessage& message) {
      const auto* called = std::get_if<wire::Called>(&message);
      return called && called->call.arguments == rooms::Values{text};
    });
  };
  EXPECT_TRUE(said("level chosen") && said("my skins"));

  EXPECT_FALSE(WasDropped(host) || WasDropped(guest) || WasDropped(late));
  EXPECT_THAT(server->output(), HasSubstr("dropped " + poisoner.account.login.playerId));
}

TEST_F(HostileMember, CannotRewriteTheRoomNorGetTheMasterDropped) {
  BarePlayer host(sockets, server->address, "host"), guest(sockets, server->address, "guest"),
      vandal(sockets, server->address, "vandal");
  const rooms::RoomOptions options{.limit = 8,
                                   .properties = {{"level", "SU01"}, {"inGame", false}, {"aborted", false}},
                                   .listedKeys = {"level", "inGame", "aborted"},
                                   .memberKeys = {"aborted", "isPaused"}};
  host.Send(wire::Create{"SOUP", options});
  ASSERT_TRUE(host.Await<wire::Joined>());
  ASSERT_TRUE(guest.Enter("SOUP", false) && vandal.Enter("SOUP", false));
  host.Send(Say(rooms::To::AllBufferedViaServer, "level chosen"));
  ASSERT_TRUE(HearsCall(vandal, "level chosen"));

  vandal.Send(wire::Forget{{0, 1}});  // the scene view's replay is the master's to end
  vandal.Send(wire::SetRoom{.open = false});
  vandal.Send(wire::SetRoom{.limit = 1});
  vandal.Send(wire::SetRoom{{{"level", "nowhere"}, {"inGame", true}}});
  // Just under its own share, as the server counts what it keeps for it.
  const std::size_t bookkeeping = server::HostedRoom::KeptBytesOf({{"isPaused", std::string(1000, 'x')}}) - 1000;
  vandal.Send(wire::SetRoom{{{"isPaused", std::string((16 << 10) - bookkeeping, 'x')}}});
  vandal.Send(wire::Ping{});
  ASSERT_TRUE(vandal.Await<wire::Pong>());

  // The master's ordinary writes, and a member's own keys, go on as before.
  host.Send(wire::SetRoom{{{"inGame", true}, {"gameStartTime", 12.5}}, false, {}});
  guest.Send(wire::SetRoom{{{"aborted", true}}});
  std::map<int, std::vector<wire::SetRoom>> changes;  // by writer
  EXPECT_TRUE(Eventually(
      [&] {
        for (wire::RoomChanged& changed : guest.Take<wire::RoomChanged>())
          changes[changed.writer].push_back(changed.change);
        return changes.contains(1) && changes.contains(2);
      },
      kAnswerSeconds));
  EXPECT_THAT(changes[1],
              testing::ElementsAre(testing::Field(&wire::SetRoom::properties,
                                                  rooms::Properties{{"gameStartTime", 12.5}, {"inGame", true}})));
  EXPECT_THAT(changes[2],
              testing::ElementsAre(testing::Field(&wire::SetRoom::properties, rooms::Properties{{"aborted", true}})));
  ASSERT_EQ(changes[3].size(), 1u);  // its own key, within its share
  EXPECT_EQ(changes[3].front().properties.begin()->first, "isPaused");

  // As a newcomer finds the room: nothing of the vandal's but its share of the members' keys.
  host.Send(wire::SetRoom{.open = true});
  BarePlayer late(sockets, server->address, "late");
  late.Send(wire::Join{"SOUP"});
  std::vector<wire::ServerMessage> greeting;
  ASSERT_TRUE(Eventually([&] { return !(greeting = Heard(late)).empty(); }, kAnswerSeconds));
  ASSERT_TRUE(std::holds_alternative<wire::Joined>(greeting.front()));
  const rooms::RoomInfo& found = std::get<wire::Joined>(greeting.front()).room;
  EXPECT_EQ(found.limit, 8);
  EXPECT_EQ(found.Get("level", std::string()), "SU01");
  EXPECT_TRUE(found.Get("inGame", false));
  EXPECT_TRUE(std::ranges::any_of(greeting, [](const wire::ServerMessage& message) {
    const auto* called = std::get_if<wire::Called>(&message);
    return called && called->call.arguments == rooms::Values{"level chosen"};
  }));
  host.Send(Say(rooms::To::AllViaServer, "still the host"));
  EXPECT_TRUE(HearsCall(late, "still the host"));
  EXPECT_FALSE(WasDropped(host) || WasDropped(guest) || WasDropped(late));
}

// The keys that a creator names to list and to share with members are kept while the room lasts, each as large as the
// server keeps it: a room made with a packet of empty ones drops its sender, and those that fit are in the creator's
// share of the room's properties.
TEST_F(HostileMember, ARoomsKeysAreInItsCreatorsShare) {
  BarePlayer hoarder(sockets, server->address, "hoarder"), host(sockets, server->address, "host");
  hoarder.Send(wire::Create{"KEYS", {.listedKeys = std::vector<std::string>(30'000, "")}});
  hoarder.Send(wire::Ping{});
  ASSERT_TRUE(Eventually([&] {  // answered, or dropped
    return !hoarder.Take<wire::Pong>().empty() || hoarder.socket->state() == Socket::State::Closed;
  }));
  EXPECT_TRUE(Eventually([&] { return WasDropped(hoarder); }, kAnswerSeconds));

  const std::vector<std::string> keys(256, "");  // 256 bytes on the wire, 8 KB as kept
  host.Send(wire::Create{"SOUP", {.memberKeys = keys}});
  ASSERT_TRUE(host.Await<wire::Joined>());
  host.Send(wire::SetRoom{{{"note", std::string(10'000, 'x')}}});  // beyond what the keys leave
  host.Send(wire::SetRoom{{{"line", std::string(5'000, 'x')}}});
  std::vector<std::pair<std::string, std::size_t>> changes;  // each key that came back, with the length of its text
  ASSERT_TRUE(Eventually([&] {
    for (const wire::RoomChanged& changed : host.Take<wire::RoomChanged>()) {
      for (const auto& [key, value] : changed.change.properties)
        changes.emplace_back(key, rooms::Get(changed.change.properties, key, std::string()).size());
    }
    return changes.size() >= 2;
  }));
  EXPECT_THAT(changes, testing::ElementsAre(testing::Pair("note", 0), testing::Pair("line", 5'000)));  // refused, kept
  EXPECT_FALSE(WasDropped(host));
}

TEST_F(HostileMember, CannotFloodTheRoomList) {
  BarePlayer host(sockets, server->address, "host");
  host.Send(wire::Create{"SOUP", {.properties = {{"hostName", "Ann"}}, .listedKeys = {"hostName"}}});
  ASSERT_TRUE(host.Await<wire::Joined>());

  // As many free accounts as were seen in the wild, each with a room of its own.
  std::vector<std::unique_ptr<BarePlayer>> flooders;
  double pinged = SteadySeconds();
  for (int i = 0; i < 60; ++i) {
    auto& flooder = *flooders.emplace_back(std::make_unique<BarePlayer>(sockets, server->address, Format("f{}", i)));
    flooder.Send(wire::Create{
        Format("F{:03}", i),
        {.properties = {{"blob", std::string(15'000, 'x')}, {"tick", 0}}, .listedKeys = {"blob", "tick"}}});
    ASSERT_TRUE(flooder.Await<wire::Joined>());
    if (PingDue(pinged)) {
      host.Send(wire::Ping{});
      for (auto& each : flooders) each->Send(wire::Ping{});
    }
  }
  BarePlayer watcher(sockets, server->address, "watcher");
  watcher.Send(wire::JoinLobby{});

  std::size_t bytes = 0;
  int lists = 0;
  std::optional<wire::RoomList> last;
  const double start = SteadySeconds();
  for (int tick = 1; SteadySeconds() - start < 3; ++tick) {
    for (auto& flooder : flooders) {
      flooder->Send(wire::SetRoom{{{"tick", tick}}});
      flooder->Take<wire::RoomChanged>();
    }
    const double waited = SteadySeconds();
    while (SteadySeconds() - waited < 0.05) {
      while (const std::optional<std::string> packet = watcher.socket->Receive()) {
        bytes += packet->size();
        auto messages = wire::DecodeFromServer(*packet).value();
        for (auto& message : messages) {
          if (auto* list = std::get_if<wire::RoomList>(&message)) ++lists, last = std::move(*list);
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    watcher.Send(wire::Ping{});
    if (PingDue(pinged)) host.Send(wire::Ping{});
  }
  const double seconds = SteadySeconds() - start;

  EXPECT_LT(bytes / seconds, 100'000) << lists << " lists";
  EXPECT_LE(lists / seconds, 4);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->rooms.size(), 61u);
  EXPECT_EQ(last->rooms.front().Get("hostName", std::string()), "Ann");
  EXPECT_FALSE(last->rooms.back().properties.contains("blob"));
  EXPECT_TRUE(last->rooms.back().properties.contains("tick"));
  EXPECT_NE(watcher.socket->state(), Socket::State::Closed);
  EXPECT_FALSE(WasDropped(watcher) || WasDropped(host));
}

// An account keeps only a few rooms going at once, however it hands them on.
TEST_F(HostileMember, OpensOnlyAFewRoomsAtOnce) {
  BarePlayer opener(sockets, server->address, "opener");
  std::vector<std::unique_ptr<BarePlayer>> holders;
  for (int i = 0; i < 4; ++i) {
    const std::string room = Format("R{:03}", i);
    opener.Send(wire::Create{room});
    if (i == 3) break;
    ASSERT_TRUE(opener.Await<wire::Joined>());
    auto& holder = *holders.emplace_back(std::make_unique<BarePlayer>(sockets, server->address, Format("h{}", i)));
    ASSERT_TRUE(holder.Enter(room, false));
    opener.Send(wire::Leave{.keepInactive = true});
    ASSERT_TRUE(opener.Await<wire::Left>());
  }
  std::vector<wire::Failed> failed;
  ASSERT_TRUE(Eventually([&] { return !(failed = opener.Take<wire::Failed>()).empty(); }, kAnswerSeconds));
  EXPECT_EQ(failed.front().code, rooms::Failure::TooManyRooms);

  holders.front()->Send(wire::Leave{});  // that room ends
  ASSERT_TRUE(holders.front()->Await<wire::Left>());
  EXPECT_TRUE(opener.Enter("R003", true));
}

}  // namespace
}  // namespace potluck
