// What one hostile client, an address with many free accounts, can cost the server and the honest players, against the
// real server program: memory, and what it makes the server send others. The honest players come from addresses of
// their own, read as phones do, and are timed while the attack goes on.
#include <gmock/gmock.h>

#include <malloc.h>

#include <iostream>
#include <mutex>

#include "server/phone_socket.h"
#include "server/rooms/hosted_room.h"
#include "server/rooms/room_settings.h"
#include "server/web/web_server.h"

namespace potluck {
namespace {

namespace wire = rooms::wire;

constexpr double kUsualSeconds = 1;    // for an answer on loopback, with the machine busy
constexpr double kAnswerSeconds = 30;  // the most that an answer is waited for, where what counts is that it comes
const server::RoomSettings kLimits;

struct HostileCost : testing::Test {
  // A player who comes along after an attack, or while one goes on: it logs in, saves and enters a room of its own.
  // Beside an attack, how long each takes is the busy machine's as much as the server's; what shows whether the attack
  // held the player up is whether the attack had to end first (see AttackBeside).
  void TimeAnHonestPlayer(const std::string& attack, bool beside = false) {
    PhonePlayer honest("127.0.0.9", server->address.port, Format("honest{}", ++honestOnes));
    const double save = honest.SecondsToSave();
    const double join = honest.SecondsToEnter(Format("HONEST{}", honestOnes), true);
    honestDone = true;
    std::cout << Format("{}: honest login {:.3f} s, save {:.3f} s, room {:.3f} s; server {:.0f} MB\n", attack,
                        honest.loginSeconds, save, join, ResidentMegabytes(server->id()));
    EXPECT_LT(join, 86'400) << attack << ": the honest player never got in";
    if (beside) return;
    const std::string output = server->output();
    EXPECT_LT(honest.loginSeconds, kUsualSeconds)
        << attack << "; the server's last words:\n"
        << output.substr(output.size() - std::min<std::size_t>(output.size(), 600));
    EXPECT_LT(save, kUsualSeconds) << attack;
    EXPECT_LT(join, kUsualSeconds) << attack;
  }

  // Goes on with an attack, a `step` at a time, while an honest player comes along: until the player is done and
  // `enough` holds, or until a step finds that the server has cut the attacker. True if it ran out of time first, far
  // more than the player needs on a busy machine, and more than the server gives a link it has closed: a server that
  // serves the attacker alone answers the player only once the attack ends.
  bool AttackBeside(const std::function<bool()>& step, const std::function<bool()>& enough) {
    for (const double start = SteadySeconds(); step();) {
      if (honestDone && enough()) return false;
      if (SteadySeconds() - start > kAttackSeconds) return true;
    }
    return false;
  }
  static constexpr double kAttackSeconds = 10;

  bool WasDropped(const std::string& playerId) const { return DropsOf(playerId) > 0; }
  long DropsOf(const std::string& playerId) const {
    return std::ranges::count_if(Split(server->output(), '\n'),
                                 [&](const auto& line) { return HasText(line, "dropped " + playerId); });
  }

  // Whether the server has dealt with all that the player sent: it answers a ping, or has dropped the player for it.
  static bool Handled(BarePlayer& player) {
    player.Send(wire::Ping{});
    return Eventually(
        [&] { return !player.Take<wire::Pong>().empty() || player.socket->state() == Socket::State::Closed; });
  }

  static wire::Call Say(rooms::To to, std::string text) { return {{0, 1}, to, "Say", {std::move(text)}}; }

  // Whether the player hears that call.
  static bool Hears(PhonePlayer& player, const std::string& text) {
    return Eventually(
        [&] {
          return std::ranges::any_of(player.Heard(), [&](const wire::ServerMessage& message) {
            const auto* called = std::get_if<wire::Called>(&message);
            return called && called->call.arguments == rooms::Values{text};
          });
        },
        kAnswerSeconds);
  }

  ScratchFolder folder;
  // Each attack holds many free accounts of one address: the bound on making them is the backend's, and each room's
  // bound here must hold without it.
  std::optional<RealServer> server{std::in_place, folder.path, 0,
                                   std::vector<std::string>{"--new-accounts-per-address", "1000"}};
  int honestOnes = 0;
  std::atomic<bool> honestDone = false;  // the latest honest player
};

// Pongs to pings never read once took the server's memory, and a close behind them waited for good.
TEST_F(HostileCost, PingsNeverReadCostNoMoreThanTheBacklog) {
  const double memoryBefore = ResidentMegabytes(server->id());
  PhoneSocket flooder("127.0.0.1", server->address.port, "/rooms", 16 << 10);
  flooder.paused = true;
  double peak = 0;
  bool cut = false;
  std::thread attack([&] {
    for (const double start = SteadySeconds(); !cut && SteadySeconds() - start < 4;) {
      for (int i = 0; i < 1000 && !cut; ++i) cut = !flooder.Ping();
      peak = std::max(peak, ResidentMegabytes(server->id()));
    }
  });
  TimeAnHonestPlayer("pings never read");
  attack.join();
  EXPECT_TRUE(cut) << "the flood went on";
  EXPECT_LT(peak - memoryBefore, 64) << "megabytes";

  // More than the kernel takes, fewer than the backlog holds, from a client that then says nothing: let go within
  // seconds, not at its silence; before, the close waited behind them for good.
  const int filesBefore = OpenFiles(server->id());
  PhoneSocket quiet("127.0.0.1", server->address.port, "/rooms", 16 << 10);
  quiet.paused = true;
  for (int i = 0; i < 28'000; ++i) ASSERT_TRUE(quiet.Ping());  // 3.5 MB of pongs
  EXPECT_TRUE(Eventually([&] { return OpenFiles(server->id()) <= filesBefore; }, wire::kSilenceLimit - 1));
  // The server says why, as it does when it drops a client itself.
  EXPECT_TRUE(Eventually([&] { return HasText(server->output(), "rooms: cut a stranger: it read nothing"); }));
}

// A stranger in a listed party room sends as much as it may, to all: the members go on, even one that stops reading
// for a moment as it loads a scene, or reads slowly, and the stranger is dropped.
TEST_F(HostileCost, AFloodingStrangerIsDroppedAndTheMembersStay) {
  const rooms::RoomOptions party{.limit = 6, .properties = {{"hostName", "Ann"}}, .listedKeys = {"hostName"}};
  const rooms::Properties skin{{"skin", std::string(15'000, 'x')}};
  const std::vector<std::pair<std::string, std::string>> floods = {
      {"60 KB calls to all", wire::EncodeForServer(Say(rooms::To::All, std::string(60'000, 'x')))},
      {"15 KB player properties", wire::EncodeForServer(wire::SetPlayer{skin})},
      {"leaving and coming back with 15 KB properties",
       wire::EncodeForServer(wire::Leave{}) + wire::EncodeForServer(wire::Join{"PARTY", skin})},
  };
  for (const auto& [flood, packet] : floods) {
    server.emplace(folder.path / flood);
    PhonePlayer host("127.0.0.2", server->address.port, "host"), friendly("127.0.0.3", server->address.port, "friend"),
        stranger("127.0.0.1", server->address.port, "stranger");
    host.Send(wire::Create{"PARTY", party});
    ASSERT_TRUE(host.Await<wire::Joined>());
    ASSERT_LT(friendly.SecondsToEnter("PARTY"), kUsualSeconds);
    ASSERT_LT(stranger.SecondsToEnter("PARTY"), kUsualSeconds);
    friendly.rooms.bytesPerSecond = 2e6;

    std::optional<KeepHeard> keptHeard(std::in_place, std::vector<PhonePlayer*>{&host, &friendly});
    honestDone = false;
    bool ranOut = false;
    std::thread attack([&] {
      ranOut = AttackBeside([&] { return stranger.rooms.Send(packet); }, [&] { return stranger.rooms.ended(); });
    });
    host.rooms.paused = true;  // loading a scene
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    host.rooms.paused = false;
    TimeAnHonestPlayer(flood, true);
    attack.join();
    keptHeard.reset();
    EXPECT_FALSE(ranOut) << flood << ": the honest player was answered only once the flood ended";

    host.Send(Say(rooms::To::AllViaServer, "still the host"));
    EXPECT_TRUE(Hears(friendly, "still the host")) << flood;
    EXPECT_FALSE(WasDropped(host.login.playerId) || WasDropped(friendly.login.playerId)) << flood;
    EXPECT_FALSE(host.rooms.ended() || friendly.rooms.ended()) << flood;
    EXPECT_TRUE(WasDropped(stranger.login.playerId)) << flood;
  }
}

// Accounts leave calls on a scene view, which the game never ends, and step out keeping their places: the room's whole
// replay stays bounded, and a newcomer is sent it as it reads, however large. Five fill what each could keep once; more
// fill what each may keep now.
TEST_F(HostileCost, WhatAbsentMembersLeftDoesNotKeepNewcomersOut) {
  struct Case {
    int accounts;
    std::size_t callBytes;
    std::size_t callsEach;
  };
  const std::vector<Case> cases = {{5, 60'000, 17}, {12, 8'000, kLimits.maxReplayBytes / 8'000 + 1}};
  for (const auto& [accounts, callBytes, callsEach] : cases) {
    const std::string name = Format("{} accounts", accounts);
    server.emplace(folder.path / name);
    PhonePlayer host("127.0.0.2", server->address.port, "host");
    ASSERT_LT(host.SecondsToEnter("SOUP", true), kUsualSeconds);
    host.Send(Say(rooms::To::AllBufferedViaServer, "level chosen"));
    ASSERT_TRUE(Hears(host, "level chosen"));
    const KeepHeard keptHeard({&host});
    {
      WebSockets sockets;
      for (int i = 0; i < accounts; ++i) {
        BarePlayer hoarder(sockets, server->address, Format("hoarder{}", i));
        ASSERT_TRUE(hoarder.Enter("SOUP", false));
        for (std::size_t call = 0; call < callsEach; ++call)
          hoarder.Send(Say(rooms::To::AllBuffered, std::string(callBytes, 'x')));
        hoarder.Send(wire::Leave{.keepInactive = true});
        ASSERT_TRUE(Eventually([&] {  // or dropped for what it sent
          return !hoarder.Take<wire::Left>().empty() || hoarder.socket->state() == Socket::State::Closed;
        }));
      }
    }
    TimeAnHonestPlayer(name);

    // A friend on a slow link, and a member coming back: each gets in and is sent the whole replay.
    for (const std::string& joiner : {"friend", "hoarder0"}) {
      PhonePlayer late("127.0.0.3", server->address.port, joiner);
      const long dropsBefore = DropsOf(late.login.playerId);
      late.rooms.bytesPerSecond = 1e6;
      const double asked = SteadySeconds();
      late.Send(wire::Join{"SOUP"});
      late.Send(wire::Ping{});
      std::vector<wire::ServerMessage> heard;
      ASSERT_TRUE(Eventually(
          [&] {
            std::ranges::move(late.Heard(), std::back_inserter(heard));
            return std::ranges::any_of(heard,
                                       [](const auto& each) { return std::holds_alternative<wire::Pong>(each); });
          },
          10))
          << name << ", " << joiner << ": " << late.rooms.bytesRead() << " bytes";
      std::cout << Format("{}: {} entered in {:.3f} s with {} KB\n", name, joiner, SteadySeconds() - asked,
                          late.rooms.bytesRead() / 1000);
      ASSERT_TRUE(std::holds_alternative<wire::Joined>(heard.front())) << name;
      EXPECT_TRUE(std::ranges::any_of(heard, [](const wire::ServerMessage& message) {
        const auto* called = std::get_if<wire::Called>(&message);
        return called && called->call.arguments == rooms::Values{"level chosen"};
      })) << name;
      EXPECT_LT(late.rooms.bytesRead(), kLimits.maxRoomReplayBytes + (64 << 10)) << name;
      EXPECT_FALSE(late.rooms.ended() || DropsOf(late.login.playerId) > dropsBefore) << name << ", " << joiner;
      late.Send(wire::Leave{});
    }
  }
}

// Free accounts from one address, each with a room whose listed properties change four times a second: a lobby phone
// elsewhere is sent less than a slow link carries, and sees the other rooms as they are.
TEST_F(HostileCost, ManyAccountsOfOneAddressCannotFillTheRoomList) {
  PhonePlayer host("127.0.0.2", server->address.port, "host");
  host.Send(wire::Create{"SOUP", {.properties = {{"hostName", "Ann"}}, .listedKeys = {"hostName"}}});
  ASSERT_TRUE(host.Await<wire::Joined>());
  const KeepHeard keptHeard({&host});

  WebSockets sockets;
  std::vector<std::unique_ptr<BarePlayer>> flooders;
  double pinged = SteadySeconds();
  const auto listed = [](int tick) {
    return rooms::Properties{{"blob", std::string(1'900, static_cast<char>('a' + tick % 26))}, {"tick", tick}};
  };
  for (int i = 0; i < 120; ++i) {
    auto& flooder = *flooders.emplace_back(std::make_unique<BarePlayer>(sockets, server->address, Format("f{}", i)));
    flooder.Send(wire::Create{Format("F{:03}", i), {.properties = listed(0), .listedKeys = {"blob", "tick"}}});
    ASSERT_TRUE(flooder.Await<wire::Joined>());
    if (PingDue(pinged)) {
      for (auto& each : flooders) each->Send(wire::Ping{});
    }
  }
  PhonePlayer watcher("127.0.0.3", server->address.port, "watcher");
  watcher.rooms.bytesPerSecond = 250'000;
  watcher.Send(wire::JoinLobby{});

  std::atomic<bool> flooding = true;
  std::thread measured([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    TimeAnHonestPlayer("the room list");
    flooding = false;
  });
  const std::size_t readBefore = watcher.rooms.bytesRead();
  const double start = SteadySeconds();
  for (int tick = 1; SteadySeconds() - start < 4 || flooding; ++tick) {
    for (auto& flooder : flooders) flooder->Send(wire::SetRoom{listed(tick)});
    sockets.Poll();
    for (auto& flooder : flooders) flooder->Take<wire::RoomChanged>();
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    watcher.Send(wire::Ping{});
  }
  measured.join();
  const double seconds = SteadySeconds() - start;
  const double rate = static_cast<double>(watcher.rooms.bytesRead() - readBefore) / seconds;
  std::cout << Format("the room list: {:.0f} KB a second to a lobby phone\n", rate / 1000);
  EXPECT_LT(rate, 100'000);

  std::optional<wire::RoomList> last;
  for (auto& message : watcher.Heard()) {
    if (auto* list = std::get_if<wire::RoomList>(&message)) last = std::move(*list);
  }
  ASSERT_TRUE(last);
  ASSERT_FALSE(WasDropped(host.login.playerId));
  const auto soup = std::ranges::find(last->rooms, "SOUP", &rooms::RoomInfo::name);
  ASSERT_NE(soup, last->rooms.end());
  EXPECT_EQ(soup->Get("hostName", std::string()), "Ann");
  EXPECT_FALSE(watcher.rooms.ended() || WasDropped(watcher.login.playerId));
}

// The smallest message a room keeps, an instantiation with no template, filling what each of eight members may keep:
// the server's memory grows by about what the shares allow, not by many times that.
TEST_F(HostileCost, AReplayShareCostsWhatItAllows) {
  PhonePlayer host("127.0.0.2", server->address.port, "host");
  ASSERT_LT(host.SecondsToEnter("SOUP", true), kUsualSeconds);
  const double memoryBefore = ResidentMegabytes(server->id());
  constexpr int kHoarders = 8;
  {
    WebSockets sockets;
    std::vector<std::unique_ptr<BarePlayer>> hoarders;
    for (int i = 0; i < kHoarders; ++i) {
      auto& hoarder = *hoarders.emplace_back(std::make_unique<BarePlayer>(sockets, server->address, Format("h{}", i)));
      ASSERT_TRUE(hoarder.Enter("SOUP", false));
      // What a megabyte of the wire holds, in packets of many.
      const int number = i + 2;
      int serial = 0;
      for (std::size_t sent = 0; sent < (1u << 20);) {
        std::string packet;
        while (packet.size() < 60'000) packet += wire::EncodeForServer(wire::Instantiate{{number, ++serial}, ""});
        sent += packet.size();
        hoarder.socket->Send(packet);
        sockets.Poll();
      }
      ASSERT_TRUE(Handled(hoarder));
      // A slow build takes seconds a hoarder: the host keeps its link alive meanwhile, as a phone does.
      host.Send(wire::Ping{});
      host.Heard();
    }
    TimeAnHonestPlayer("tiny kept messages");
  }
  const double grown = ResidentMegabytes(server->id()) - memoryBefore;
  std::cout << Format("tiny kept messages: {:.1f} MB more\n", grown);
  if (kMeasuredAsShipped) EXPECT_LT(grown, 2.0 * kHoarders * static_cast<double>(kLimits.maxReplayBytes) / 1e6 + 8);
}

// What a member's replay share is charged for each kept message is what the server's heap holds for it, records of
// its objects included, so that the figures above hold for any mix of messages. A share filled with the smallest of
// each kind, in this process, whose heap nothing else uses meanwhile.
TEST(ReplayShare, ChargesWhatTheHeapHolds) {
  // The sanitizers keep the heap in an allocator of their own, which the heap's count does not see.
  if (!kMeasuredAsShipped) GTEST_SKIP() << "the heap is counted only as the server ships";
  struct Quiet final : server::Connection {
    void Send(std::string_view) override {}
    void Close() override {}
  };
  using Message = std::function<std::variant<wire::Instantiate, wire::Call>(int serial)>;
  const std::vector<std::pair<std::string, Message>> kinds = {
      {"instantiations", [](int serial) { return wire::Instantiate{{1, serial}, ""}; }},
      {"calls kept on the scene", [](int) { return wire::Call{{0, 1}, rooms::To::AllBuffered, "Say", {}}; }},
      {"calls kept on an object", [](int) { return wire::Call{{1, 1}, rooms::To::AllBuffered, "Say", {}}; }},
  };
  server::RoomSettings settings;  // a share large enough for the heap's own caches to be lost in it
  settings.maxReplayBytes = settings.maxRoomReplayBytes = 1 << 20;
  for (const auto& [kind, message] : kinds) {
    Quiet phone;
    server::HeldOutboxes held;
    server::Outbox outbox(phone, held);
    server::HostedRoom room("SOUP", "host", "", {}, settings);
    room.Enter("host", {}, outbox);
    server::SendBudget budget;
    ASSERT_EQ(room.Relay(1, wire::Instantiate{{1, 1}, ""}, budget, 0), server::Verdict::Done);
    const std::size_t chargedBefore = room.ReplayShareOf("host");
    const std::size_t heldBefore = mallinfo2().uordblks;
    for (int serial = 2;; ++serial) {
      const server::Verdict verdict =
          std::visit([&](auto each) { return room.Relay(1, std::move(each), budget, 0); }, message(serial));
      ASSERT_NE(verdict, server::Verdict::Foul) << kind;
      if (verdict == server::Verdict::Refused) break;
    }
    const auto charged = static_cast<double>(room.ReplayShareOf("host") - chargedBefore);
    const auto grown = static_cast<double>(mallinfo2().uordblks - heldBefore);
    std::cout << Format("{}: {:.0f} bytes charged, the heap grew by {:.0f}\n", kind, charged, grown);
    EXPECT_GT(charged, 0.9 * static_cast<double>(settings.maxReplayBytes)) << kind;
    EXPECT_LT(grown, 1.02 * charged) << kind;
    EXPECT_GT(grown, 0.9 * charged) << kind;
  }
}

// Properties that cost the server many times their size on the wire, an empty text each byte, filling what each of
// many hosts may set of its room's and of its own, and rooms made with a packet's worth of empty keys to list and to
// share with members: the server's memory grows by about what the shares allow.
TEST_F(HostileCost, APropertyShareCostsWhatItAllows) {
  const double memoryBefore = ResidentMegabytes(server->id());
  constexpr int kHoarders = 32;
  const rooms::Value empties = std::vector<std::string>(kLimits.maxPropertyBytes - 16, "");
  const std::vector<std::string> keys(kLimits.maxPacketBytes / 2 - 64, "");
  const wire::SetRoom roomShare{{{"e", empties}}};
  const wire::SetPlayer ownShare{{{"e", empties}}};
  std::size_t sent = 0;
  {
    WebSockets sockets;
    std::vector<std::unique_ptr<BarePlayer>> hoarders;
    for (int i = 0; i < kHoarders; ++i) {
      auto& hoarder = *hoarders.emplace_back(std::make_unique<BarePlayer>(sockets, server->address, Format("p{}", i)));
      ASSERT_TRUE(hoarder.Enter(Format("HOARD{}", i), true));
      hoarder.Send(roomShare);
      hoarder.Send(ownShare);
      ASSERT_TRUE(Handled(hoarder));

      auto& keeper = *hoarders.emplace_back(std::make_unique<BarePlayer>(sockets, server->address, Format("k{}", i)));
      const wire::Create keyed{Format("KEYS{}", i), {.listedKeys = keys, .memberKeys = keys}};
      keeper.Send(keyed);
      ASSERT_TRUE(Handled(keeper));  // refused, or kept
      for (const wire::ClientMessage& message :
           {wire::ClientMessage(roomShare), wire::ClientMessage(ownShare), wire::ClientMessage(keyed)}) {
        sent += wire::EncodeForServer(message).size();
      }
    }
    TimeAnHonestPlayer("properties of empty texts");
  }
  const double grown = ResidentMegabytes(server->id()) - memoryBefore;
  std::cout << Format("properties of empty texts: {:.1f} MB more, for {:.1f} MB on the wire\n", grown, sent / 1e6);
  if (kMeasuredAsShipped)
    EXPECT_LT(grown, 2.0 * kHoarders * 3 * static_cast<double>(kLimits.maxPropertyBytes) / 1e6 + 8);
}

// A message that a client's backlog cannot take ends that client at once, from within another's turn; that once ended
// the server, whose set of readable sockets held the client's last reference. The same server in this process, with a
// backlog small enough for one message to be beyond it.
TEST(ServerBacklog, AClientEndedByWhatAnotherSentLeavesTheServerRunning) {
  std::mutex logged;
  std::string log;
  const server::WebServer served({.port = 0, .maxBacklogBytes = 16 << 10}, [&](std::string_view line) {
    const std::scoped_lock lock(logged);
    (log += line) += '\n';
  });
  ASSERT_EQ(served.startFailure(), "");
  PhonePlayer host("127.0.0.2", served.port(), "host"), guest("127.0.0.3", served.port(), "guest");
  ASSERT_LT(host.SecondsToEnter("SOUP", true), kUsualSeconds);
  ASSERT_LT(guest.SecondsToEnter("SOUP"), kUsualSeconds);
  host.Send(wire::Call{{0, 1}, rooms::To::All, "Say", {std::string(20'000, 'x')}});
  EXPECT_TRUE(Eventually([&] { return guest.rooms.ended(); }, kAnswerSeconds));
  EXPECT_TRUE(Eventually([&] {
    const std::scoped_lock lock(logged);
    return HasText(log, "rooms: cut ") && HasText(log, ": its backlog outgrew the limit");
  }));

  PhonePlayer later("127.0.0.4", served.port(), "later");
  EXPECT_LT(later.loginSeconds, kUsualSeconds);
  EXPECT_LT(later.SecondsToEnter("SOUP"), kUsualSeconds);
}

}  // namespace
}  // namespace potluck
