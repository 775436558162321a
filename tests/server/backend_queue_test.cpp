// The backend's queue of requests, in this process: what one address may leave waiting, and what is served after its
// client has gone.
#include <gmock/gmock.h>
#include <malloc.h>

#include "engine/core/strings.h"
#include "online/backend/functions.h"
#include "online/backend/operations.h"
#include "server/backend/backend_controls.h"
#include "server/backend/backend_server.h"
#include "server/real_server.h"

namespace potluck {
namespace {

using namespace backend;

class Phone final : public server::Connection {
 public:
  Phone(server::Endpoint& endpoint, std::string from) : endpoint_(endpoint) {
    address = std::move(from);
    endpoint_.OnOpen(*this);
  }
  ~Phone() override { Leave(); }

  template <class Operation>
  void Ask(const Operation& operation, const std::string& ticket = "") {
    if (!closed)
      endpoint_.OnMessage(*this,
                          ToJsonText(Request{++sent_, kDefaultTitleId, ticket, Operation::kName, ToJson(operation)}));
  }
  void Say(std::string_view text) { endpoint_.OnMessage(*this, text); }
  void Leave() {
    if (!std::exchange(gone_, true)) endpoint_.OnClose(*this);
  }

  std::vector<Reply> heard;
  bool closed = false;

 private:
  void Send(std::string_view message) override { heard.push_back(FromJsonText<Reply>(message).value_or(Reply{})); }
  void Close() override { closed = true; }

  server::Endpoint& endpoint_;
  int64_t sent_ = 0;
  bool gone_ = false;
};

struct BackendQueue : testing::Test {
  server::BackendServer backend{{.cheapPasswords = true, .seed = 1, .maxWaitingRequests = 8},
                                [] { return DateTime::From(2030, 1, 1); },
                                [](std::string_view) {}};
  server::BackendControls controls{backend};
};

// Each request takes half a second by this clock: after the first, the share of serving between two ticks is spent,
// and the others wait.
TEST_F(BackendQueue, AnAddressOverItsShareOfWaitingRequestsIsClosedAndTheOthersAreServed) {
  double seconds = 0;
  backend.Share({nullptr, [&] { return seconds += 0.25; }, 0.01});
  Phone hoarder(backend, "192.0.2.1"), other(backend, "192.0.2.2");
  for (int i = 0; i < 9; ++i) hoarder.Ask(GetTime{});
  EXPECT_FALSE(hoarder.closed);
  hoarder.Ask(GetTime{});
  EXPECT_TRUE(hoarder.closed);
  other.Ask(LoginWithDevice{{"other", "", ""}});
  for (int tick = 0; tick < 3; ++tick) backend.Tick(tick);
  EXPECT_EQ(hoarder.heard.size(), 1u);  // the one served at once; what waited is dropped with it
  ASSERT_EQ(other.heard.size(), 1u);
  EXPECT_FALSE(other.heard[0].error);
}

// One account asking from four addresses takes turns as one client: an honest player from a fifth waits for about one
// of its requests each time, not for one from each of its addresses.
TEST_F(BackendQueue, AnAccountAskingFromManyAddressesHasTheTurnsOfOne) {
  const auto ticketOf = [&](Phone& phone, const std::string& device) {
    phone.Ask(LoginWithDevice{{device, "", ""}});
    backend.Tick(0);
    return phone.heard.at(0).body["ticket"].AsString();
  };
  Phone first(backend, "192.0.2.1"), honest(backend, "192.0.2.9");
  const std::string spread = ticketOf(first, "spread"), own = ticketOf(honest, "honest");
  double seconds = 0;
  backend.Share({nullptr, [&] { return seconds += 0.25; }, 0.01});  // one request a tick

  std::vector<std::unique_ptr<Phone>> addresses;
  for (int i = 1; i <= 4; ++i) {
    auto& phone = *addresses.emplace_back(std::make_unique<Phone>(backend, Format("192.0.2.{}", i)));
    for (int k = 0; k < 3; ++k) phone.Ask(GetTime{}, spread);
  }
  for (int k = 0; k < 3; ++k) honest.Ask(GetTime{}, own);
  const auto spreadAnswers = [&] {
    size_t answers = 0;
    for (const auto& phone : addresses) answers += phone->heard.size();
    return answers;
  };
  size_t before = 0;
  for (int tick = 0; tick < 30 && honest.heard.size() < 4; ++tick) {
    before = spreadAnswers();
    backend.Tick(tick);
  }
  ASSERT_EQ(honest.heard.size(), 4u);  // its login's, and its three
  EXPECT_LE(before, 4u);
  for (int tick = 0; tick < 30; ++tick) backend.Tick(tick);
  EXPECT_EQ(spreadAnswers(), 12u);  // it waits its turns, and is served
}

// What the first of sixteen connections from one address does while its work is away.
const struct {
  const char* fate;
  std::function<void(Phone&)> meanwhile;
} firsts[] = {
    {"stays", [](Phone&) {}},
    {"leaves", [](Phone& first) { first.Leave(); }},
    {"is closed over the share", [](Phone& first) { first.Ask(GetTime{}); }},  // one more than may wait
};

// A large message is read away from the serving thread, and what is read of it can be many times its text: a grant of
// distinct ids, about twelve times. Sixteen connections from one address each ask one at once, and the work away takes
// all it is given: the address's next large message is read only once the one before has been served, so that what
// waits of them is their text, within the share, and one of them read. The first may leave, or be closed over the
// share, while its grant is being read: the others are read and served all the same.
TEST(BackendShare, AnAddressHasOneLargeMessageReadAtATime) {
  constexpr size_t kShare = 4 << 20;
  std::vector<std::string> ids;
  for (int i = 0; i < 20'000; ++i) ids.push_back(Format("X{}", i));
  const ExecuteFunction grant{GrantItems::kName, ToJson(GrantItems{"Main", ids})};
  for (const auto& [fate, meanwhile] : firsts) {
    SCOPED_TRACE(fate);
    server::BackendServer backend{
        {.cheapPasswords = true, .seed = 1, .maxWaitingRequests = 16, .maxWaitingBytes = kShare},
        [] { return DateTime::From(2030, 1, 1); },
        [](std::string_view) {}};
    std::vector<std::pair<std::function<void()>, std::function<void()>>> away;  // work, and what follows it
    backend.Share({[&](const std::string&, const std::string&, std::function<void()> work, std::function<void()> done) {
                     away.emplace_back(std::move(work), std::move(done));
                   },
                   [] { return 0.0; }, 0.01});

    const size_t heldBefore = mallinfo2().uordblks;
    std::vector<std::unique_ptr<Phone>> phones;
    for (int i = 0; i < 16; ++i) phones.push_back(std::make_unique<Phone>(backend, "192.0.2.1"));
    for (auto& phone : phones) phone->Ask(grant);
    const auto answered = [&] {
      return std::ranges::count_if(phones, [](const auto& phone) { return !phone->heard.empty(); });
    };
    size_t mostAway = 0, mostHeld = 0;
    for (int tick = 0; tick < 64 && answered() < 15; ++tick) {
      backend.Tick(tick);
      mostAway = std::max(mostAway, away.size());
      if (tick == 0) meanwhile(*phones[0]);  // while its grant is being read
      for (auto& [work, done] : away) work();
      for (auto& [work, done] : std::exchange(away, {})) done();
      mostHeld = std::max(mostHeld, mallinfo2().uordblks - heldBefore);  // the read requests wait for their turns
    }
    for (int tick = 64; tick < 66; ++tick) backend.Tick(tick);
    std::printf("first %s: most held while 16 grants of 20,000 distinct ids wait: %.1f MB\n", fate,
                static_cast<double>(mostHeld) / 1e6);
    EXPECT_EQ(mostAway, 1u);
    EXPECT_LT(mostHeld, 1.5 * kShare);
    EXPECT_EQ(phones[0]->heard.size(), fate == firsts[0].fate ? 1u : 0u);
    for (const auto& phone : phones | std::views::drop(1)) {
      EXPECT_FALSE(phone->closed);
      EXPECT_EQ(phone->heard.size(), 1u);  // each in its turn
    }
  }
}

// A large message is read away under the account it shows before it is read, so that the reading of one account's
// messages from many addresses is shared as one client's: the ticket in its header, where clients write it, or else the
// latest ticket its connection showed. One that shows neither is read in its address's share alone.
TEST_F(BackendQueue, ALargeMessageIsReadUnderTheAccountItShows) {
  Phone first(backend, "192.0.2.1");
  first.Ask(LoginWithDevice{{"spread", "", ""}});
  backend.Tick(0);
  const std::string ticket = first.heard.at(0).body["ticket"].AsString();
  const std::string player = first.heard.at(0).body["playerId"].AsString();
  ASSERT_NE(player, "");
  std::vector<std::string> accounts;  // given to the work away
  std::vector<std::pair<std::function<void()>, std::function<void()>>> away;
  backend.Share(
      {[&](const std::string&, const std::string& account, std::function<void()> work, std::function<void()> done) {
         accounts.push_back(account);
         away.emplace_back(std::move(work), std::move(done));
       },
       [] { return 0.0; }, 0.01});

  const Json numbers = ToJson(ExecuteFunction{"Numbers", Json::Array(std::vector<Json>(40'000, Json(0)))});
  const std::string headerFirst = ToJsonText(Request{1, kDefaultTitleId, ticket, ExecuteFunction::kName, numbers});
  const std::string bodyFirst = Format(R"({{"body":{},"id":1,"titleId":"{}","ticket":"{}","operation":"{}"}})",
                                       numbers.Dump(), kDefaultTitleId, ticket, ExecuteFunction::kName);
  const struct {
    const char* shows;
    bool askedBefore;  // a small request with the ticket, on the same connection
    const std::string& text;
    std::string account;
  } cases[] = {
      {"the ticket in its header", false, headerFirst, player},
      {"the ticket its connection showed before", true, bodyFirst, player},
      {"neither", false, bodyFirst, ""},
  };
  for (const auto& [shows, askedBefore, text, account] : cases) {
    SCOPED_TRACE(shows);
    accounts.clear();
    Phone phone(backend, "192.0.2.2");
    if (askedBefore) phone.Ask(GetTime{}, ticket);
    phone.Say(text);
    for (int tick = 1; tick < 8; ++tick) {
      backend.Tick(tick);
      for (auto& [work, done] : away) work();
      for (auto& [work, done] : std::exchange(away, {})) done();
    }
    EXPECT_THAT(accounts, testing::ElementsAre(account));
    EXPECT_EQ(phone.heard.size(), askedBefore ? 2u : 1u);  // read all the same, and answered
  }
}

// A read that answers with all an account holds is served away from the serving thread, and its answer waits there for
// its address's next turn: an address has one such read away or answered at a time, so that it holds one such answer
// beyond its share, and its connection's later requests wait with it. Sixteen connections of one account ask for its
// inventory or its data at once; the first may leave, or be closed over the share, while its read is away: the others
// are answered all the same.
TEST(BackendShare, AnAddressHasOneBulkReadAwayAtATime) {
  for (const auto& [fate, meanwhile] : firsts) {
    SCOPED_TRACE(fate);
    ScratchFolder folder;
    server::BackendServer backend{
        {.databasePath = folder.path / "backend.sqlite", .cheapPasswords = true, .seed = 1, .maxWaitingRequests = 16},
        [] { return DateTime::From(2030, 1, 1); },
        [](std::string_view) {}};
    Phone login(backend, "192.0.2.9");
    login.Ask(LoginWithDevice{{"bulk", "", ""}});
    backend.Tick(0);
    const std::string ticket = login.heard.at(0).body["ticket"].AsString();
    std::vector<std::pair<std::function<void()>, std::function<void()>>> away;  // work, and what follows it
    backend.Share({[&](const std::string&, const std::string&, std::function<void()> work, std::function<void()> done) {
                     away.emplace_back(std::move(work), std::move(done));
                   },
                   [] { return 0.0; }, 0.01});

    std::vector<std::unique_ptr<Phone>> phones;
    for (int i = 0; i < 16; ++i) phones.push_back(std::make_unique<Phone>(backend, "192.0.2.1"));
    for (int i = 0; i < 16; ++i) {
      if (i % 2)
        phones[i]->Ask(GetUserData{}, ticket);
      else
        phones[i]->Ask(GetInventory{}, ticket);
    }
    const auto answered = [&] {
      return std::ranges::count_if(phones, [](const auto& phone) { return !phone->heard.empty(); });
    };
    size_t mostAway = 0;
    for (int tick = 1; tick < 64 && answered() < 15; ++tick) {
      backend.Tick(tick);
      mostAway = std::max(mostAway, away.size());  // its answer waits here for the address's next turn
      if (tick == 1) meanwhile(*phones[0]);        // while its read is away
      for (auto& [work, done] : std::exchange(away, {})) {
        work();
        done();
      }
    }
    for (int tick = 64; tick < 66; ++tick) backend.Tick(tick);
    EXPECT_EQ(mostAway, 1u);
    EXPECT_EQ(phones[0]->heard.size(), fate == firsts[0].fate ? 1u : 0u);
    for (const auto& phone : phones | std::views::drop(1)) {
      EXPECT_FALSE(phone->closed);
      ASSERT_EQ(phone->heard.size(), 1u);  // each in its turn
      EXPECT_FALSE(phone->heard[0].error);
    }
  }
}

TEST_F(BackendQueue, AWriteAskedOnTheWayOutIsKept) {
  const std::string player = controls.CreatePlayer("leaving");
  Phone phone(backend, "192.0.2.1");
  phone.Ask(LoginWithDevice{{"leaving", "", ""}});
  backend.Tick(0);
  ASSERT_EQ(phone.heard.size(), 1u);
  phone.Ask(UpdateUserData{Json::Object({{"Last", "words"}})}, phone.heard[0].body["ticket"].AsString());
  phone.Leave();
  backend.Tick(0);
  EXPECT_EQ(controls.Account(player)["userData"]["Last"].AsString(), "words");
}

}  // namespace
}  // namespace potluck
