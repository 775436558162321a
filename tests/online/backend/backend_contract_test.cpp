// What the game relies on, whatever carries the messages.
#include "online/backend/backend_fixture.h"
#include "online/loopback_transport.h"

namespace potluck::backend {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

// The token test sets this against another id of the same length, so that only the content
// differs.
const std::string kApplication(36, 'a');

UpdateUserData Writing(std::initializer_list<Json::Member> pairs) { return {Json::Object(pairs)}; }

// One line for each item: the id, " x" and the uses left if the item counts them, then the class
// with no space before it. A counted coupon gives "CP0100 x1"; an oven upgrade without a count
// gives "TU_Oven_Lvl03Oven".
Texts Summary(const std::vector<ItemInstance>& items) {
  Texts lines;
  for (const ItemInstance& item : items) {
    lines.push_back(item.itemId + (item.remainingUses ? Format(" x{}", *item.remainingUses) : "") + item.itemClass);
  }
  return lines;
}

TEST_P(BackendContract, ADeviceAlwaysFindsItsOwnEmptyAccount) {
  Caller& ann = SignedIn("ann");
  EXPECT_EQ(SignedIn("ann").id, ann.id);
  EXPECT_NE(SignedIn("bob").id, ann.id);

  EXPECT_TRUE(Ask(ann, GetUserData{})->data.empty());
  EXPECT_EQ(ToJsonText(Ask(ann, GetInventory{}).answer), R"({"items":[],"currencies":{"GM":0}})");
  // The server takes its time from the test's own date, so the creation time matches to the
  // millisecond and moving the date moves the server's clock.
  EXPECT_EQ(Ask(ann, GetAccountInfo{ann.id})->created, date.unixMilliseconds());
  date = date.AddHours(5);
  EXPECT_EQ(Ask(ann, GetTime{})->unixMilliseconds, date.unixMilliseconds());
}

TEST_P(BackendContract, NothingOfAnotherAccountIsWithinReach) {
  Caller &ann = SignedIn("ann"), &bob = SignedIn("bob");
  // Bob owns one real coupon, so the refusals below cannot be explained by an item that does not
  // exist. The last check shows that it kept its single use.
  const std::string coupon = Run(bob, GrantItems{"Coupons", {"CP0100"}})->items.at(0).instanceId;

  EXPECT_EQ(Ask(Stranger(), GetUserData{}).error, "NotAuthenticated");
  EXPECT_EQ(Ask(ann, GetAccountInfo{bob.id}).error, "NotAuthorized");
  EXPECT_EQ(Run(ann, GetPlayerSegments{bob.id}).error, "NotAuthorized");
  EXPECT_EQ(Run(ann, RevokeItems{{coupon}}).error, "NotAuthorized");
  EXPECT_EQ(Ask(ann, ConsumeItem{coupon, 1}).error, "ItemNotFound");
  EXPECT_EQ(Ask(ann, UnlinkDevice{"bob"}).error, "AccountNotFound");
  EXPECT_EQ(Ask(ann, LinkDevice{{"bob", "", ""}, false}).error, "AlreadyLinked");
  EXPECT_EQ(Ask(ann, ExecuteFunction{"PatchAccount", {}}).error, "FunctionNotFound");
  EXPECT_THAT(Summary(Ask(bob, GetInventory{})->items), ElementsAre("CP0100 x1"));
}

TEST_P(BackendContract, EmailLoginNeedsThePasswordAndSlowsGuessing) {
  Caller &ann = SignedIn("ann"), &guest = Stranger();
  ASSERT_EQ(Ask(ann, AddUsernamePassword{"ann", "ann@example.org", "secret"}).error, "");
  // The address differs from ann's only in case and still counts as taken.
  EXPECT_EQ(Ask(SignedIn("bob"), AddUsernamePassword{"bob", "ANN@example.org", "x"}).error, "AlreadyLinked");
  // An unknown address gets the same answer as a wrong password, so the answer does not tell which
  // addresses have accounts.
  EXPECT_EQ(Ask(guest, LoginWithEmail{"nobody@example.org", "secret"}).error, "InvalidCredentials");

  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Ask(guest, LoginWithEmail{"ann@example.org", "guess"}).error, "InvalidCredentials");
  // Locked now, whatever the case of the address: even the right password is answered as a wrong one.
  EXPECT_EQ(Ask(guest, LoginWithEmail{"ann@example.org", "secret"}).error, "InvalidCredentials");
  EXPECT_EQ(Ask(guest, LoginWithEmail{"Ann@Example.org", "secret"}).error, "InvalidCredentials");
  // Moving the date three seconds on is enough to end the lock, though two more attempts were
  // refused while it held.
  date = date.AddSeconds(3);
  EXPECT_EQ(Ask(guest, LoginWithEmail{"ann@example.org", "secret"})->playerId, ann.id);

  // The guest is signed in as ann by now, so the custom id is linked to her account and a stranger
  // can return to it.
  EXPECT_EQ(Ask(guest, LinkCustomId{"remembered"}).error, "");
  EXPECT_EQ(Ask(Stranger(), LoginWithCustomId{"remembered"})->playerId, ann.id);
}

TEST_P(BackendContract, ForcedLinksMoveADeviceOrASocialUser) {
  Caller &ann = SignedIn("ann"), &bob = SignedIn("bob");
  const std::string token = SocialToken("friend");
  EXPECT_EQ(Ask(Stranger(), LoginWithSocial{token}).error, "AccountNotFound");
  EXPECT_EQ(Ask(Stranger(), LoginWithSocial{"made up"}).error, "InvalidCredentials");

  // The last argument forces the link. Without it, a social user who belongs to another account is
  // refused, as bob's first try shows.
  Ask(ann, LinkSocial{token, true});
  EXPECT_EQ(Ask(bob, LinkSocial{token, false}).error, "AlreadyLinked");
  EXPECT_TRUE(Ask(ann, GetUserData{})->Find("FBLinked"));
  EXPECT_FALSE(Run(bob, IsFacebookLinkedToMe{"friend"})->isMine);

  // The forced link moves the social user: ann loses her FBLinked entry, and a login with the same
  // token now reaches bob.
  Ask(bob, LinkSocial{token, true});
  EXPECT_FALSE(Ask(ann, GetUserData{})->Find("FBLinked"));
  EXPECT_TRUE(Run(bob, IsFacebookLinkedToMe{"friend"})->isMine);
  EXPECT_EQ(Ask(Stranger(), LoginWithSocial{token})->playerId, bob.id);

  // Ann's device now belongs to bob's account, so signing in from it gives bob's id until the
  // unlink.
  Ask(bob, LinkDevice{{"ann", "", ""}, true});
  EXPECT_EQ(SignedIn("ann").id, bob.id);
  Ask(bob, UnlinkDevice{"ann"});
  EXPECT_NE(SignedIn("ann").id, bob.id);
}

TEST_P(BackendContract, AMultiplayerTokenFitsOnePlayerAndApplication) {
  Caller &ann = SignedIn("ann"), &bob = SignedIn("bob");
  const std::string token = Ask(ann, GetMultiplayerToken{kApplication})->token;
  std::vector<bool> verdicts;
  // Nothing waits between the calls and the comparison, so each verdict must have been given by
  // then, in the order of the calls.
  const auto note = [&](bool valid) { verdicts.push_back(valid); };
  // The first call is the valid case. The next two change the player and then the application, and
  // the last offers an empty player and token.
  server->VerifyToken(kApplication, ann.id, token, note);
  server->VerifyToken(kApplication, bob.id, token, note);
  server->VerifyToken(std::string(36, 'b'), ann.id, token, note);
  server->VerifyToken(kApplication, "", "", note);
  EXPECT_THAT(verdicts, ElementsAre(true, false, false, false));
}

TEST_P(BackendContract, AnUpdateOfUserDataIsAllOrNothing) {
  settings.maxUserDataBytes = 100;
  // The restart puts the changed settings into force, so ann signs in only after it.
  Restart();
  Caller& ann = SignedIn("ann");
  // The value looks like a database command and must come back unchanged, as plain text.
  Ask(ann, Writing({{"Stays", "'; DROP TABLE user_data; --"}, {"Goes", "2"}}));
  // A null removes its key, while an empty string is a value that stays.
  Ask(ann, Writing({{"Goes", Json()}, {"Empty", ""}}));
  // "Stays" is a valid pair here, but the number beside it refuses the whole update. The next
  // update fails in the same way on a value of 101 bytes against the limit of 100.
  EXPECT_EQ(Ask(ann, Writing({{"Stays", "no"}, {"Number", 5}})).error, "InvalidParams");
  EXPECT_EQ(Ask(ann, Writing({{"Stays", "no"}, {"Large", std::string(101, 'x')}})).error, "InvalidParams");
  EXPECT_EQ(ToJsonText(Ask(ann, GetUserData{})->data),
            R"({"Empty":{"Value":""},"Stays":{"Value":"'; DROP TABLE user_data; --"}})");
}

TEST_P(BackendContract, AnItemsIdDecidesHowItIsKept) {
  Caller& ann = SignedIn("ann");
  // Granted twice, this list shows each way of keeping an item. The coupons share one stack, 2 + 2
  // = 4 uses; each SC0001 is an item of its own with one use; the hair and the oven upgrade are
  // held once and have no count.
  const GrantItems grant{"Any", {"CP0100", "SC0001", "HR0101", "CP0100", "TU_Oven_Lvl03"}};
  const GrantResult first = Run(ann, grant).answer;
  // The second grant of the hair hands back the instance that ann already has.
  EXPECT_EQ(Run(ann, grant)->items.at(2).instanceId, first.items.at(2).instanceId);
  EXPECT_EQ(Run(ann, GrantItems{"Any", {}}).error, "");
  EXPECT_THAT(Summary(Ask(ann, GetInventory{})->items),
              ElementsAre("CP0100 x4", "SC0001 x1", "HR0101", "TU_Oven_Lvl03Oven", "SC0001 x1"));

  const std::string &coupons = first.items[0].instanceId, &hair = first.items[2].instanceId;
  // More uses than the stack's 4, a negative number and an item without a count are each refused,
  // so the stack is still whole for the valid calls below.
  EXPECT_EQ(Ask(ann, ConsumeItem{coupons, 5}).error, "InvalidParams");
  EXPECT_EQ(Ask(ann, ConsumeItem{coupons, -1}).error, "InvalidParams");
  EXPECT_EQ(Ask(ann, ConsumeItem{hair, 1}).error, "InvalidParams");
  EXPECT_EQ(Run(ann, RevokeItems{Texts(24, hair)}).error, "InvalidParams");
  // Three of four uses go and one is left. The first SC0001 loses its only use and disappears,
  // while the second one stays.
  Ask(ann, ConsumeItem{coupons, 3});
  Ask(ann, ConsumeItem{first.items[1].instanceId, 1});
  Run(ann, RevokeItems{{hair}});
  EXPECT_THAT(Summary(Ask(ann, GetInventory{})->items), ElementsAre("CP0100 x1", "TU_Oven_Lvl03Oven", "SC0001 x1"));
}

// Two phones on one account may each spend the gems that they show: the second spend is refused whole.
TEST_P(BackendContract, GemsNeverGoBelowZeroAndASpendBeyondThemIsRefusedWhole) {
  Caller& ann = SignedIn("ann");
  // Asks the server each time, so it shows the balance kept there.
  const auto gems = [&] { return Ask(ann, GetInventory{})->currencies.at("GM"); };
  Run(ann, AddVirtualCurrency{"GM", 10});
  EXPECT_EQ(Run(ann, AddVirtualCurrency{"XX", 1}).error, "InvalidParams");
  // A negative amount would add gems if it were simply subtracted.
  EXPECT_EQ(Run(ann, SubtractVirtualCurrency{"GM", -5}).error, "InvalidParams");
  // The price of 4 leaves 6 of the 10 gems, so both the purchase and the subtraction of 7 fail,
  // and taking exactly 6 then ends at zero.
  EXPECT_THAT(Summary(Ask(ann, PurchaseItem{"Coupons", "CP0100", "GM", 4})->items), ElementsAre("CP0100 x1"));
  EXPECT_EQ(Ask(ann, PurchaseItem{"Coupons", "CP0100", "GM", 7}).error, "NotEnoughGems");
  EXPECT_EQ(Run(ann, SubtractVirtualCurrency{"GM", 7}).error, "NotEnoughGems");
  EXPECT_EQ(gems(), 6);
  EXPECT_EQ(Run(ann, SubtractVirtualCurrency{"GM", 6}).error, "");
  EXPECT_EQ(gems(), 0);
  // Still one coupon: the refused purchase delivered nothing.
  EXPECT_THAT(Summary(Ask(ann, GetInventory{})->items), ElementsAre("CP0100 x1"));
}

// Each upload kept makes a new version of the account's copy. One based on an older version than the account's is
// refused and changes nothing; one that names none, as older apps send, is kept as it always was.
TEST_P(BackendContract, AnUploadBasedOnAnOlderCopyIsRefused) {
  Caller& ann = SignedIn("ann");
  // The base is optional: with none the upload is accepted whatever the version, otherwise it has
  // to name the account's current version.
  const auto upload = [&](const char* coins, std::optional<int64_t> basedOn) {
    UpdateUserData update = Writing({{"Coins", coins}});
    update.basedOn = basedOn;
    return Ask(ann, update);
  };
  EXPECT_EQ(Ask(ann, GetUserData{})->version, 0);
  EXPECT_EQ(upload("1000", std::nullopt)->version, 1);  // an older app's
  EXPECT_EQ(upload("1040", 1)->version, 2);             // the phone that has the newest copy
  EXPECT_EQ(upload("1000", 1).error, "StaleUpload");    // one that has not seen it
  // A version ahead of the account's is refused too, so the base must be equal to the current one
  // and not merely no older.
  EXPECT_EQ(upload("1000", 7).error, "StaleUpload");
  const auto copy = Ask(ann, GetUserData{});
  EXPECT_EQ(copy->version, 2);
  EXPECT_EQ(copy->data.at("Coins").Value, "1040");
  // With no base named, this overwrites the newer copy and still raises the version from 2 to 3.
  EXPECT_EQ(upload("900", std::nullopt)->version, 3);
}

// A phone that heard no answer sends a grant again under its id; only the oldest ids are forgotten.
TEST_P(BackendContract, ANamedGemGrantCountsOnceForEachAccount) {
  // With room for two ids, a third is enough to push out the oldest.
  settings.maxGrantsRemembered = 2;
  Restart();
  Caller &ann = SignedIn("ann"), &bob = SignedIn("bob");
  const auto gems = [&](Caller& caller) { return Ask(caller, GetInventory{})->currencies.at("GM"); };
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Run(ann, AddVirtualCurrency{"GM", 10, "first"}).error, "");
  EXPECT_EQ(gems(ann), 10);
  // Bob may use the id that ann has used, because ids are remembered for each account.
  Run(bob, AddVirtualCurrency{"GM", 4, "first"});
  // Grants without an id are never taken for repeats, so both count: 10 + 1 + 1 = 12, and the
  // valid "second" below makes 17.
  for (int i = 0; i < 2; ++i) Run(ann, AddVirtualCurrency{"GM", 1});
  EXPECT_EQ(Run(ann, AddVirtualCurrency{"XX", 5, "second"}).error, "InvalidParams");
  EXPECT_EQ(Run(ann, AddVirtualCurrency{"GM", 5, std::string(257, 'x')}).error, "InvalidParams");
  Run(ann, AddVirtualCurrency{"GM", 5, "second"});  // the refused one left no trace
  EXPECT_EQ(gems(ann), 17);
  EXPECT_EQ(gems(bob), 4);

  // "third" pushes out "first" and brings 117. "second" is still remembered and adds nothing, but
  // "first" counts as new again: 117 + 1000 = 1117.
  Run(ann, AddVirtualCurrency{"GM", 100, "third"});
  Run(ann, AddVirtualCurrency{"GM", 100, "second"});
  Run(ann, AddVirtualCurrency{"GM", 1000, "first"});  // the oldest of three
  EXPECT_EQ(gems(ann), 1117);
}

TEST_P(BackendContract, ALeaderboardRanksTheEarlierOfEqualScoresHigher) {
  Caller &ann = SignedIn("ann"), &bob = SignedIn("bob"), &cy = SignedIn("cy");
  // The board has no scores yet, which is answered with -1.
  EXPECT_EQ(Run(ann, GetLastRank{"Sushi"})->rank, -1);
  Ask(bob, SetDisplayName{"BO"});
  // Ann's later 300 replaces her 900, so the newest score counts and not the best. Bob reached 300
  // before her and therefore ranks above her.
  for (const auto& [player, score] : {std::pair{&ann, 900}, {&bob, 300}, {&cy, 500}, {&ann, 300}}) {
    Run(*player, UpdateStatistic{"Sushi", score});
  }
  const LeaderboardResult expected{{{cy.id, 0, "", 500}, {bob.id, 1, "BO", 300}, {ann.id, 2, "", 300}}};
  EXPECT_EQ(ToJsonText(Ask(ann, GetLeaderboard{"Sushi"}).answer), ToJsonText(expected));
  // The places in the list count from 0, but this answer is the board's last place counted from 1.
  // Cy leads and still gets 3.
  EXPECT_EQ(Run(cy, GetLastRank{"Sushi"})->rank, 3);
}

TEST_P(BackendContract, OnlyARoomsMasterMarksOthersAsInItsMatch) {
  Caller &ann = SignedIn("ann"), &bob = SignedIn("bob"), &outsider = SignedIn("cy");
  // Stands in for the room server: only "abcd" exists, with ann as its master and ann and bob in
  // it.
  server->SetRosterQuery([&](std::string_view room, std::string_view) {
    return room == "abcd" ? std::optional(server::RoomRoster{ann.id, {ann.id, bob.id}}) : std::nullopt;
  });
  // The three refusals differ in one point each: a caller who is not the master, a target outside
  // the room, and a room that the query does not know.
  EXPECT_EQ(Run(bob, SetPlayerWasInGame{ann.id, "abcd", true}).error, "NotAuthorized");
  EXPECT_EQ(Run(ann, SetPlayerWasInGame{outsider.id, "abcd", true}).error, "NotAuthorized");
  EXPECT_EQ(Run(ann, SetPlayerWasInGame{bob.id, "other", true}).error, "NotAuthorized");

  Run(ann, SetPlayerWasInGame{bob.id, "abcd", true});
  // A player may clear the mark on himself without being in a room, and the name he gives is not
  // kept.
  Run(outsider, SetPlayerWasInGame{outsider.id, "none", false});
  EXPECT_EQ(Ask(bob, GetUserData{})->data.at("WasInGame").Value, R"({"inRoom":true,"roomName":"abcd"})");
  EXPECT_EQ(Ask(outsider, GetUserData{})->data.at("WasInGame").Value, R"({"inRoom":false,"roomName":""})");
}

TEST_P(BackendContract, OnlyADevelopmentServerHasASocialLoginAndShowsInternalData) {
  // One key is unknown to the server. It is left out of the answer without an error, hence three
  // entries for four keys.
  const Texts keys = {kAppVersionKey, kLastPromotionRefreshKey, kPromotionRefreshIdKey, "Unknown"};
  EXPECT_EQ(Run(SignedIn("ann"), GetInternalTitleData{keys})->data.size(), 3u);

  settings.development = false;
  Restart();
  Caller& ann = SignedIn("ann");
  // The ordinary title data stays readable; only the internal request and the social token are
  // refused.
  EXPECT_EQ(Ask(ann, GetTitleData{keys})->data.size(), 3u);
  EXPECT_EQ(Run(ann, GetInternalTitleData{keys}).error, "NotAuthorized");
  EXPECT_EQ(Ask(ann, IssueSocialToken{"anyone"}).error, "NotAuthorized");
}

TEST_P(BackendContract, AnswersComeLaterInOrderAndOnlyToTheLiving) {
  Caller& ann = SignedIn("ann");
  Texts heard;
  {
    const Device::Scope scope(ann.device);
    // This object owns the callback of the time request below and is destroyed before the answers
    // are handled. Were an answer given inside Send, "ghost" would be heard.
    Object& gone = BuildObject("Gone", nullptr, [](Object&) {});
    Client::Get().Send(Writing({{"Key", "new"}}), [&] { heard.push_back("written"); });
    // There is no success callback here; the refusal arrives through the second one and keeps its
    // place between the other answers.
    Client::Get().Send(GetAccountInfo{"other"}, nullptr, [&] { heard.push_back("refused"); });
    Client::Get().Send(GetTime{}, {gone, [&] { heard.push_back("ghost"); }});
    // Sent after the write without waiting for it, this read must already see "new".
    Client::Get().Send(GetUserData{}, [&](const UserDataResult& result) { heard.push_back(*result.Find("Key")); });
    gone.Destroy();
    ann.device.Step(0);
  }
  Wait(1);
  EXPECT_THAT(heard, ElementsAre("written", "refused", "new"));
}

TEST_P(BackendContract, ABadMessageDropsOnlyItsSender) {
  Caller& ann = SignedIn("ann");
  // In turn: text that is not JSON, JSON that is not an object, nesting 5000 levels deep, and a
  // message longer than the limit.
  for (const std::string& bad : {std::string("hello"), std::string("[1]"), std::string(5000, '['),
                                 R"({"operation":")" + std::string(settings.maxMessageBytes, 'x') + R"("})"}) {
    // Each bad message has its own connection, apart from ann's, so its closing can be told from
    // hers.
    const std::unique_ptr<Socket> socket = transport->Connect(link);
    socket->Send(bad);
    Wait(0.3);
    socket->state();  // what is sent before the open leaves at the first look after it, as a client's does
    Wait(0.3);
    EXPECT_EQ(socket->state(), Socket::State::Closed) << bad.substr(0, 20);
  }
  // A well-formed message with a number where the list of ids belongs is only refused. Ann's
  // connection stays open, as her next request shows.
  EXPECT_EQ(Ask(ann, ExecuteFunction{"GrantItems", Json::Object({{"ItemIds", 7}})}).error, "InvalidParams");
  EXPECT_EQ(Ask(ann, GetTime{}).error, "");
}

// Each test above runs once over loopback and once in memory, so a behaviour that depends on the
// transport fails in one of the two.
INSTANTIATE_TEST_SUITE_P(Loopback, BackendContract, testing::Values(rooms::MakeTransport(rooms::OverLoopback)));
INSTANTIATE_TEST_SUITE_P(InMemory, BackendContract,
                         testing::Values(rooms::MakeTransport(rooms::RoomFixture::InMemory)));

}  // namespace
}  // namespace potluck::backend
