// Start-up, the ways to log in, and the version gate.
#include "economy/currencies/soft_currency.h"
#include "multiplayer/connection/network_connection.h"
#include "online/backend/client.h"
#include "online/rooms/client.h"
#include "services/login/authentication.h"
#include "services/services_test.h"
#include "services/title_data/play_fab_title_consumer.h"

namespace potluck {
namespace {

using testing::ElementsAre;

class LoginTest : public ServicesTest {
 protected:
  static PlayFabAuthService& Auth() { return PlayFabAuthService::Instance(); }

  // Gives the signed-in account a social login. Linking waits in the callback until the social
  // service is initialized. A failed ASSERT_TRUE leaves only this helper, not the test that called
  // it.
  void LinkSocialUser(const std::string& user) {
    ASSERT_TRUE(Play("answer social " + user));
    Auth().InitializeFacebook(true, [] { Auth().LinkFacebook(); });
    Settle();
  }
};

TEST_F(LoginTest, StartUpAsksInOrderAndEndsInTheLobby) {
  ASSERT_TRUE(Boot());
  std::vector<std::string> asked;
  for (const auto& request : backend().requests()) asked.push_back(request.operation);
  // Only the first nine requests count. Had there been fewer, resize would add empty names, which
  // the matcher rejects.
  asked.resize(9);
  EXPECT_THAT(asked, testing::UnorderedElementsAre("LoginWithDevice", "GetUserData", "UpdateUserData",
                                                   "GetPlayerSegments", "GetTitleData", "GetMultiplayerToken",
                                                   "GetTitleData", "GetAccountInfo", "GetInventory"));
  // The seven before may come in any order among themselves, but these two must close the start,
  // in this order.
  EXPECT_THAT(std::span(asked).last(2), ElementsAre("GetAccountInfo", "GetInventory"));
  EXPECT_EQ(rooms::Client::Get().state(), rooms::ClientState::JoinedLobby);
  EXPECT_EQ(Account()["items"].size(), 4u);
  EXPECT_TRUE(Play("expect-no-errors"));
}

TEST_F(LoginTest, TheServersClockCorrectsThePhones) {
  ASSERT_TRUE(Boot());
  PlayFabData::serverTime = simulation.now().AddDays(-3);
  // The clock is asked for every ten seconds, so eleven are enough for one answer to undo the
  // three days.
  simulation.Wait(11);
  EXPECT_NEAR((*PlayFabData::serverTime - simulation.now()).totalSeconds(), 0, 1.5);
}

TEST_F(LoginTest, AnUnreachableServerGivesTheReloadDialog) {
  Launch();
  // The network is back before the tap, so the reload that it starts can succeed.
  ASSERT_TRUE(Play("net cut \n until \"No Internet Connection\" \n net restore \n tap \"Reload game\""));
  EXPECT_TRUE(ReachMenus());
}

TEST_F(LoginTest, AStalledStartOffersAReloadAfterTwentySeconds) {
  Launch();
  // The dialog must be absent after 20 seconds and there within 2 more, which bounds it from both
  // sides.
  ASSERT_TRUE(Play(R"(fail GetTitleData
                      wait 20
                      expect-no "Loading timeout"
                      until "Loading timeout" 2
                      tap "Reload game")"));
  EXPECT_TRUE(ReachMenus());
}

TEST_F(LoginTest, FailedDownloadsAreRepeated) {
  // GetUserData is listed twice, so its first repeat fails as well and a further one is needed.
  for (const char* operation : {"GetUserData", "GetUserData", "GetAccountInfo", "GetInventory"})
    backend().FailNext(operation);
  EXPECT_TRUE(Boot());
}

TEST_F(LoginTest, AnOutdatedAppIsSentToTheStoreAgainAndAgain) {
  // Derived from the app's own version, so the test holds whatever that is: an app at 2.5 is asked
  // for about 2.51.
  backend().SetTitleData(backend::kAppVersionKey, Format("{}", DataBase::GetAppVersionFloat() + 0.01f));
  Launch();
  // The tap after "back" finds the button only if the dialog cannot be dismissed that way.
  ASSERT_TRUE(Play("until \"Update Now\" \n back \n tap \"Update Now\" \n until-no \"Update Now\""));
  EXPECT_EQ(phone().openedUrls.size(), 1u);
  // Losing and regaining focus is what the app sees when the player returns from the store without
  // updating; the dialog must come back.
  phone().device().SetFocus(false);
  phone().device().SetFocus(true);
  ASSERT_TRUE(Play("until \"Update Now\" 1"));
  // The gate holds before the game's data is taken in: no game modes have arrived and the main
  // scene is not loaded.
  EXPECT_TRUE(PlayFabTitleConsumer::localTitleData->GameModesJSON.empty());
  EXPECT_FALSE(Scenes::IsLoaded(kMainScene));
}

TEST_F(LoginTest, ARegisteredAccountIsReachedByEmailAndThenRemembered) {
  ASSERT_TRUE(Boot());
  // A copy, because PlayFabId changes with each later login.
  const std::string ann = PlayFabAuthService::PlayFabId;
  Auth().Email = "ann@example.org";
  Auth().Password = "open sesame";
  Auth().Authenticate(Authtypes::RegisterPlayFabAccount);
  Settle();
  EXPECT_EQ(Auth().AuthType(), Authtypes::EmailAndPassword);

  // Another phone, which has never seen ann's account and must reach it by email and password
  // alone.
  Launch("bob");
  simulation.Step();
  Auth().SetAuthType(Authtypes::EmailAndPassword);
  ASSERT_TRUE(Play("until SignIn"));
  Auth().SetRememberMe(true);
  ASSERT_TRUE(Play("wait 0.5 \n tap Email \n type ann@example.org \n tap Password \n type open sesame \n tap SignIn"));
  ASSERT_TRUE(ReachMenus());
  EXPECT_EQ(*PlayFabAuthService::PlayFabId, ann);

  // With the password gone, the restart can only use the remembered id, which the single
  // LoginWithCustomId request confirms.
  Auth().Password.clear();
  LocalSaveLoad::StaticReload();
  Settle();
  ASSERT_TRUE(ReachMenus());
  EXPECT_EQ(backend().CountRequests("LoginWithCustomId"), 1);
  EXPECT_EQ(*PlayFabAuthService::PlayFabId, ann);
  // The remembered id opens the account as the password does, so neither may appear in the log.
  for (const LogEntry& entry : phone().log) {
    EXPECT_FALSE(HasText(entry.text, "open sesame") || HasText(entry.text, Auth().RememberMeId())) << entry.text;
  }
  EXPECT_THAT(LinesWithSecrets(phone().log), testing::IsEmpty());
}

TEST_F(LoginTest, ARegistrationWithoutADeviceLoginSaysSo) {
  ASSERT_TRUE(Boot());
  int code = 0;
  PlayFabAuthService::OnPlayFabError.Add([&](const backend::Error& error) { code = error.code; });
  // Set after the start, whose own device login has passed, so the failure meets the one that
  // registration makes.
  backend().FailNext("LoginWithDevice");
  Auth().Authenticate(Authtypes::RegisterPlayFabAccount);
  Settle();
  EXPECT_EQ(code, 1039);
}

TEST_F(LoginTest, ATransferTakesThePhoneToTheSocialAccountWithoutOverwritingIt) {
  ASSERT_TRUE(Boot());
  const std::string ann = PlayFabAuthService::PlayFabId;
  // These coins mark ann's save: finding 500 of them at the end shows that bob's did not replace
  // it.
  DataBase::instance->coins->Recieve(500);
  LinkSocialUser("friend");
  ASSERT_TRUE(Play("quit"));

  ASSERT_TRUE(Boot("bob"));
  // Each pair holds whether the social account is linked, and whether it is linked to this player.
  // The failed login gives false for both; "friend" is linked, but to ann.
  std::vector<std::pair<bool, bool>> linkage;
  PlayFabData::OnCheckFBLinkage.Add([&](bool linked, bool mine) { linkage.emplace_back(linked, mine); });
  for (const char* user : {"fail", "friend"}) {
    ASSERT_TRUE(Play(Format("answer social {}", user)));
    Auth().InitializeFacebook(true);
    Settle();
  }
  EXPECT_THAT(linkage, ElementsAre(std::pair(false, false), std::pair(true, false)));

  PlayFabData::instance->UseFBAccount();
  // Saves in every frame while the accounts change over, when an upload of bob's progress could
  // land in ann's account.
  for (int frame = 0; frame < 120; ++frame) {
    LocalSaveLoad::Save();
    simulation.Step();
  }
  ASSERT_TRUE(ReachMenus());
  EXPECT_EQ(*PlayFabAuthService::PlayFabId, ann);
  // The rooms client must change over too, or the player would enter rooms under bob's id.
  EXPECT_EQ(rooms::Client::Get().local().userId, ann);
  EXPECT_EQ(Save().softCurrency.coins, 500);
  EXPECT_TRUE(PlayFabData::fbLinked);
  EXPECT_THAT(LinesWithSecrets(phone().log), testing::IsEmpty());
}

TEST_F(LoginTest, AFailedTransferComesBackToTheOldAccount) {
  ASSERT_TRUE(Boot());
  const std::string ann = PlayFabAuthService::PlayFabId;
  // No social account has been linked in this test, so the transfer has none to go to.
  Auth().InitializeFacebook(true, [] { PlayFabData::instance->UseFBAccount(); });
  Settle();
  ASSERT_TRUE(ReachMenus());
  // One device login comes from the start and one from the return to the old account.
  EXPECT_EQ(backend().CountRequests("LoginWithDevice"), 2);
  EXPECT_EQ(*PlayFabAuthService::PlayFabId, ann);
}

// Nothing in the game reports a lost connection, so the login's reconnection is started here as the watchdog would.
class ReconnectionTest : public GameTest {};

TEST_F(ReconnectionTest, ALostLoginIsRegainedBehindTheSigningInPageUnlessCancelled) {
  ASSERT_TRUE(PlayFile("steps/regular_at_home.sim"));
  Authentication& login = *Authentication::instance;
  // Called while signed in, it must do nothing; otherwise a healthy session would be interrupted.
  login.StartReconnecting();
  EXPECT_FALSE(login.reconnecting) << "still signed in";

  // The connection and the login are marked lost by hand, after which the same call does begin.
  NetworkConnection::OnDisconnected();
  Authentication::loggedIn = false;
  login.StartReconnecting();
  EXPECT_TRUE(login.reconnecting);
  ASSERT_TRUE(Play("until SigningInAgain/Panel 2 \n wait 3 \n until-no SigningInAgain/Panel"));
  EXPECT_TRUE(*Authentication::loggedIn);
  EXPECT_FALSE(login.reconnecting || login.disconnected);

  // The player is signed in again, so StartReconnecting would do nothing; this call brings up the
  // page directly, for Cancel to close.
  login.ReconnectToPlayFab();
  ASSERT_TRUE(Play("until SigningInAgain/Panel 2 \n tap SigningInAgain/Panel/Safe/Card/Cancel \n wait 0.5"));
  EXPECT_TRUE(Play("expect-no SigningInAgain/Panel"));
}

}  // namespace
}  // namespace potluck
