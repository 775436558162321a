// Analytics, attribution, ads and reminders.
#include "economy/shop/shop_db.h"
#include "economy/store/iap_purchaser.h"
#include "economy/tasks/challenge.h"
#include "economy/tasks/challenge_db.h"
#include "match/board/level_controller.h"
#include "match/level_events.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "online/phone/ads.h"
#include "online/phone/attribution.h"
#include "online/phone/notifications.h"
#include "online/phone/store.h"
#include "screens/results/reward_screen.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/ddna_manager.h"
#include "services/notifications/push_notification.h"
#include "services/services_test.h"

namespace potluck {
namespace {

using testing::ElementsAre;

// Runs the game on a simulated phone and checks what it reports to analytics and attribution, how
// it answers for ads, and which reminder it leaves pending. The services write to files on that
// phone, so a test first brings the game up, plays or calls the reporting code, then reads the
// files back: Lines parses one of them and Reported picks the parameters of one event from it. Ads
// are judged by their callbacks and the saved counter, reminders by the single pending record. The
// last tests replay whole sessions from scripts of gestures instead of calling the code directly.
class ReportingTest : public ServicesTest {
 protected:
  using ServicesTest::ServicesTest;

  // A file that was never written gives no lines, so a test can expect an empty result without
  // creating it first. The empty piece after the last line break is skipped; whatever else is
  // there must be a whole JSON value.
  std::vector<Json> Lines(const char* file) {
    std::vector<Json> lines;
    for (const std::string& line : Split(phone().files.Read(file).value_or(""), '\n')) {
      if (!line.empty()) lines.push_back(*Json::Parse(line));
    }
    return lines;
  }

  // Keeps the order of the file, so at(0) is the first event of that name and at(1) the second.
  std::vector<Json> Reported(std::string_view name) {
    std::vector<Json> parameters;
    for (const Json& line : Lines(phone::Analytics::kFileName)) {
      if (line["eventName"].AsString() == name) parameters.push_back(line["eventParams"]);
    }
    return parameters;
  }
};

TEST_F(ReportingTest, StartUpEventsGoBareAndOthersCarryTheCommonParameters) {
  Launch();
  // The player is in three segments, and the event below carries B2: neither the first of the
  // list, A1, nor the last, C3, but the first whose name starts with GameMode.
  Patch(
      R"({"segments": [{"id": "A1", "name": "Everyone"}, {"id": "B2", "name": "GameMode B"}, {"id": "C3", "name": "GameMode C"}]})");
  // Gives the start a backend error to report, which is read back below as playfabDataError.
  backend().FailNext("GetAccountInfo");
  ASSERT_TRUE(ReachMenus());
  LocalSaveLoad::Reload();  // its second manager must stay silent
  Settle();
  ASSERT_TRUE(ReachMenus());

  // The exact count catches a loading event sent twice as well as one left out.
  EXPECT_EQ(Reported("loading").size(), 6u);
  EXPECT_EQ(Reported("loading").at(2).Dump(), R"({"clientVersion":"1.0.0","step":3})");
  EXPECT_EQ(KeysOf(Reported("playfabDataError").at(0)), "clientVersion errorType httpCode httpStatus code details");

  // Fixes the clock that eventDateTime is written from: 4 March 2030 is a Monday, and the hour 9
  // appears as 09.
  PlayFabData::serverTime = DateTime::From(2030, 3, 4, 9, 5, 1);
  IapPurchaser::OnEngagementTriggered("Store", EngagementState::Clicks, EngagementType::ADS, "");
  // The whole text is compared, so the order of the parameters and their types count too: the
  // matches are numbers, while dataVersion and the two balances are quoted.
  EXPECT_EQ(
      Reported("ad_Click").at(0).Dump(),
      R"({"UILocation":"Store","clientVersion":"1.0.0","dataVersion":"0","eventDateTime":"Monday, 04 March 2030 09:05:01",)"
      R"("groupID":"B2","matchesPlayed":0,"matchesPlayed_Solo":0,"matchesPlayed_Online":0,"matchesPlayed_Party":0,)"
      R"("user_soft":"0","user_hard":"0"})");
}

TEST_F(ReportingTest, ACollectedTaskReportsTheStepJustPaid) {
  ASSERT_TRUE(Boot());
  Challenge& task = *DataBase::instance->challengeDB->challengeGroups.adsWatched[0];
  // The steps differ in both currency and amount, so an event filled in after the task has moved
  // on would show the second step's gems where the first step's coins belong.
  task.steps = {{.stepGoal = 1, .grantSoftCurrency = true, .rewardQuantity = 100},
                {.stepGoal = 2, .grantHardCurrency = true, .rewardQuantity = 50}};
  // Two watched ads meet the goals 1 and 2 together, so both steps can be collected in a row with
  // a single update of the progress.
  Save().player.tracker.timesWatchedAds = 2;
  task.UpdatePlayerProgress();
  task.CollectReward();
  task.CollectReward();

  std::vector<std::string> paid;
  for (const Json& event : Reported("collectTask"))
    paid.push_back(event["receive_currency"].AsString() + event["receive_quantity"].Dump());
  EXPECT_THAT(paid, ElementsAre("coins 100", "gems 50"));
}

TEST_F(ReportingTest, TheFirstSoloMatchHasEventsOfItsOwnAndAFinishIsCountedFirst) {
  ASSERT_TRUE(Boot());
  PhotonNetworkManager::currentMode = GameMode::Solo;
  // Two equal matches: whatever the second reports differently comes from its not being the first.
  for (int match = 0; match < 2; ++match) {
    LevelEvents::OnGameStart(90);
    // Six calls over the two matches leave two events in all, so neither each order nor each match
    // reports one.
    for (const int done : {1, 2, 5}) LevelController::OnOrderDone(done);
    // The 30 and 6 tokens appear in the event as one sum, 36 coins. The last three numbers are the
    // recipes available, shown and completed.
    RewardScreen::OnRewardsCountedAnalytic({.tokenStarCount = 30, .tokenBoosters = 6}, "Solo Room", "SU0000", 286, 4, 9,
                                           5);
    GM::OnReturnLobbyAnalytic(GameMode::Solo);
  }
  EXPECT_EQ(Reported("firstGameOrderDone").size(), 2u);
  // The same call reports each return to the lobby, and the two matches split between the two
  // names, one event each.
  EXPECT_EQ(Reported("firstGameLoadingBack").size(), 1u);
  EXPECT_EQ(Reported("returnLobby").size(), 1u);
  // The second finish already says 2 solo matches. Had the event been built before the match was
  // counted, it would say 1.
  const Json finish = Reported("matchFinish").at(1);
  // Only the beginning is compared, because further parameters follow after the last comma.
  EXPECT_THAT(
      finish.Dump(),
      testing::StartsWith(
          R"({"matchID":"Solo Room","gameMode":"Solo","mapID":"SU0000","score":286,"rewards":"coins: 36, exp: 0",)"
          R"("totalRecipeAvailable":4,"totalRecipeShown":9,"totalRecipeCompleted":5,"receive_currency":"coins","receive_quantity":36,)"));
  EXPECT_EQ(finish["matchesPlayed_Solo"].AsInt(), 2);
}

TEST_F(ReportingTest, APurchaseReachesBothServicesAndItsReceiptNoLog) {
  ASSERT_TRUE(Boot());
  ShopDB& shop = *DataBase::instance->shopDB;
  Bundle& pack = shop.generateBundle(shop.medalOffers.at(0));
  phone::Store& store = phone::Store::Get();
  // The product takes its id and price from the same bundle that the event is built from, so the
  // two can be compared afterwards. It is added before the store is initialized.
  store.AddProduct(pack.iapProduct->iapProductId, phone::ProductType::Consumable, pack.iapProduct->iapPrice);
  // Takes the place of the game's own purchase handling and passes the product straight to the
  // report. It refers to pack, which therefore has to outlive the purchase.
  store.Initialize({.onBought = [&](const phone::Product& product) {
    IapPurchaser::OnIapPurchasedAnalytic(nullptr, &pack, BundleType::GEM, product);
  }});
  Settle();
  // The event's UILocation is taken from this static, so it is set before the purchase starts.
  DDNAManager::transactionPage = "shop";
  store.Purchase(pack.iapProduct->iapProductId);
  // The purchase waits for a tap in the pretend store, so no transaction can be read before this
  // script has run.
  ASSERT_TRUE(Play("until \"Pretend store\" \n wait 0.5 \n tap \"Buy\" \n wait 1"));

  const Json transaction = Reported("transaction").at(0);
  EXPECT_EQ(transaction["productID"].AsString(), pack.iapProduct->iapProductId);
  EXPECT_EQ(transaction["UILocation"].AsString(), "shop");
  EXPECT_EQ(transaction["productsReceived"]["virtualCurrencies"][0]["amount"].AsInt(), pack.hardCurrencyAmount);
  // Real money is reported in hundredths: a price of 4.99 gives 499. It is rounded because the
  // product in floating point can fall just below the whole number.
  EXPECT_EQ(transaction["productsSpent"]["realCurrency"]["amount"].AsInt(),
            RoundToInt(pack.iapProduct->iapPrice * 100));

  const Json attributes = Lines(phone::Attribution::kFileName).at(0)["attributes"];
  EXPECT_EQ(KeysOf(attributes), "currencyCode price productSKU productName category productAmount productPrice");
  EXPECT_EQ(attributes["category"].AsString(), "GEM");

  // The receipt is a text that itself holds JSON, hence the second parse.
  const std::string order = (*Json::Parse(transaction["transactionReceipt"].AsString()))["orderId"].AsString();
  // Searching the log for an empty order id would prove nothing about the receipt.
  ASSERT_FALSE(order.empty());
  for (const LogEntry& entry : phone().log) EXPECT_FALSE(HasText(entry.text, order)) << entry.text;
  EXPECT_THAT(LinesWithSecrets(phone().log), testing::IsEmpty());
}

class DevelopmentReportingTest : public ReportingTest {
 protected:
  // The true passed up to the base fixture is all that separates these tests from the others.
  DevelopmentReportingTest() : ReportingTest(true) {}
};

TEST_F(DevelopmentReportingTest, OnlyLogsAndReadsTheInternalTitleData) {
  ASSERT_TRUE(Boot());
  // Finding the event in the log first shows that it was raised, so the empty file below means it
  // was kept from the service and not that nothing happened.
  EXPECT_TRUE(Play("expect-log Record event:loading, clientVersion:1.0.0, step:3"));
  EXPECT_TRUE(Lines(phone::Analytics::kFileName).empty());
  EXPECT_EQ(backend().CountRequests("GetTitleData"), 0);
}

TEST_F(ReportingTest, OnlyAFinishedOrAFailedVideoAnswers) {
  ASSERT_TRUE(Boot());
  // Each script goes with the text of its answers. The skipped video expects an empty text: its
  // callback is not called at all, not even with false.
  for (const auto& [script, expected] : {std::pair{"wait 4", "true"},
                                         {"until SkipAd \n tap SkipAd \n wait 4", ""},
                                         {"answer ads fail \n wait 1", "false"},
                                         {"net cut \n wait 12", "false"}}) {
    // Shared with the callback, which may still be held after this round, as when a skipped video
    // leaves it unanswered. Appending makes a second answer visible as "truetrue".
    const auto answers = std::make_shared<std::string>();
    AdsManager::instance->ShowRewardedAd([answers](bool paid) { *answers += Format("{}", paid); });
    ASSERT_TRUE(Play(script));
    EXPECT_EQ(*answers, expected) << script;
  }
  // Four videos were asked for, and the one watched to its end is counted.
  EXPECT_EQ(Save().player.tracker.timesWatchedAds, 1);
}

TEST_F(ReportingTest, AnInterstitialNeedsAMatchSinceTheLast) {
  ASSERT_TRUE(Boot());
  // Set once for both calls: the first shows an ad, and the second, with no match played between
  // them, does not. The wait of 3 seconds lets the first ad go before the second check.
  AdsManager::gamePlayed = 2;
  for (const char* check : {"expect Ad", "expect-no Ad"}) {
    AdsManager::instance->ShowInterstitialAds();
    ASSERT_TRUE(Play(Format("wait 1 \n {} \n wait 3", check)));
  }
}

TEST_F(ReportingTest, ANewReminderReplacesTheOther) {
  ASSERT_TRUE(Boot());
  PushNotification::SendNotification("daily_cat", "Daily Cat", "", "Hello", 30, "small", "large");
  PushNotification::SendNotification("ad_cat", "Ad Cat", "", "Hello", 90, "small", "large");
  // The file holds one object and not a list, so the second reminder takes the first one's place.
  const Json pending = *Json::Parse(phone().files.files.at(phone::Notifications::kFileName));
  EXPECT_EQ(pending["channel"].AsString(), "ad_cat");
  // Counted from the phone's local time. The comparison is exact to the second, which works
  // because no simulation step lies between sending and reading.
  EXPECT_EQ(pending["fireTime"].AsString(), DateTime::LocalNow().AddMinutes(90).ToString("yyyy-MM-dd HH:mm:ss"));
}

TEST_F(ReportingTest, AReminderThatWaitsForTheAnswerIsScheduledAfterIt) {
  ASSERT_TRUE(Boot());
  // Before anything is scheduled the file may be missing. That ends in an empty JSON value, whose
  // text is read as empty instead of stopping the test.
  const auto pendingText = [&] {
    return Json::Parse(phone().files.Read(phone::Notifications::kFileName).value_or("")).value_or(Json())["text"];
  };
  PushNotification& notifications = *PushNotification::instance;
  notifications.StartRoutine(
      notifications.WaitForAuthorized("ad_cat", "Ad Cat", "Rewards", "Later", 30, "daily_cat", "daily_cat_L"));
  // Checked before the simulation moves on: a reminder scheduled at once, without waiting for the
  // answer, would fail here.
  EXPECT_NE(pendingText().AsString(), "Later");
  Settle();
  EXPECT_EQ(pendingText().AsString(), "Later");
}

// The whole game, played by gestures: the tutorial, then a solo match to its rewards.
class PlayedMatchReportingTest : public GameTest {};

TEST_F(PlayedMatchReportingTest, TheTutorialAndASoloMatchAreReportedAsPlayed) {
  ASSERT_TRUE(PlayFile("first_play.sim"));
  std::vector<std::string> match;
  Json finish;
  for (const std::string& text : Split(phone().files.Read(phone::Analytics::kFileName).value_or(""), '\n')) {
    const Json line = Json::Parse(text).value_or(Json());
    const std::string& name = line["eventName"].AsString();
    // Keeps the last solo finish and passes over finishes in other modes, such as the tutorial's
    // if it has one.
    if (name == "matchFinish" && line["eventParams"]["gameMode"].AsString() == "Solo") finish = line["eventParams"];
    if (Contains(std::vector<std::string>{"gameStart", "matchStart", "matchFinish", "returnLobby",
                                          "firstGameLoadingBack", "firstGameReturnLobby"},
                 name)) {
      match.push_back(name);
    }
  }
  // Requires two of the six names and not their order; the others are gathered so that a failure
  // shows how the session went.
  EXPECT_THAT(match, testing::IsSupersetOf({"matchStart", "matchFinish"})) << Join(match, " ");
  // Also fails when no solo finish was found, since finish would then be empty and its score 0.
  EXPECT_GT(finish["score"].AsInt(), 0) << finish.Dump();
  EXPECT_EQ(finish["matchesPlayed_Solo"].AsInt(), 1) << finish.Dump();

  std::vector<std::string> attributed;
  for (const std::string& text : Split(phone().files.Read(phone::Attribution::kFileName).value_or(""), '\n')) {
    if (!text.empty()) attributed.push_back(Json::Parse(text).value_or(Json())["event"].AsString());
  }
  EXPECT_EQ(std::ranges::count(attributed, "tutorialEnd"), 1) << Join(attributed, " ");
  EXPECT_THAT(LinesWithSecrets(phone().log), testing::IsEmpty());
}

// The consent is asked on the settings page, by its question mark or its switch, and it lasts.
TEST_F(PlayedMatchReportingTest, TheSettingsPageAsksForTheAdConsent) {
  ASSERT_TRUE(PlayFile("steps/regular_at_home.sim"));
  ASSERT_TRUE(Play("tap Settings \n tap Ads/Explain \n until AdConsent/Yes \n tap AdConsent/Yes \n wait 0.5"));
  EXPECT_TRUE(AdsManager::PersonalizedAdsEnabled());
  // Consent is taken back by the switch alone; giving it went through the question.
  ASSERT_TRUE(Play("tap Ads/Switch \n wait 0.5"));
  EXPECT_FALSE(AdsManager::PersonalizedAdsEnabled());
  // Consent is given again and the game is restarted, so the next check reads a stored choice and
  // not one left in memory.
  ASSERT_TRUE(
      Play("tap Ads/Explain \n until AdConsent/Yes \n tap AdConsent/Yes \n wait 0.5 \n quit \n phone ann \n wait 12"));
  EXPECT_TRUE(AdsManager::PersonalizedAdsEnabled());
  // Answering No also withdraws a consent that was given before.
  ASSERT_TRUE(Play("tap Settings \n tap Ads/Explain \n until AdConsent/No \n tap AdConsent/No \n wait 0.5"));
  EXPECT_FALSE(AdsManager::PersonalizedAdsEnabled());
}

}  // namespace
}  // namespace potluck
