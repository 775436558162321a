/*
 * Drives the store through purchases and failures, and the analytics through prices and a log file
 * that has grown too long. The store's callbacks append to one list of strings, so a test checks
 * both what was reported and in which order. They arrive during Step, not inside the call that
 * caused them.
 */
#include "online/phone/analytics.h"
#include "online/phone/store.h"
#include "support/device_test.h"

namespace potluck::phone {
namespace {

using testing::ElementsAre;

class StoreTest : public DeviceTest {
 protected:
  StoreTest() {
    store.AddProduct("gems", ProductType::Consumable, 1.99f);
    // The second product of the same id must change nothing: the price expected later is still
    // £1.99.
    store.AddProduct("gems", ProductType::Consumable, 5);
  }

  void Initialize() {
    store.Initialize({[this] { heard.emplace_back("ready"); },
                      [this](InitializationFailureReason reason) { heard.emplace_back(NameOf(reason)); },
                      [this](const Product& product) { heard.push_back("bought " + product.id); },
                      [this](const Product&, PurchaseFailureReason reason) { heard.emplace_back(NameOf(reason)); }});
    Step();
  }

  Store& store = Store::Get();
  std::vector<std::string> heard;
};

TEST_F(StoreTest, AnswersEveryInitialisationAndListsNothingBefore) {
  // The scripted failure is used up by the first attempt, so the second one succeeds.
  store.ScriptInitialization(InitializationFailureReason::AppNotKnown);
  Initialize();
  EXPECT_EQ(store.FindProduct("gems"), nullptr);
  Initialize();
  EXPECT_THAT(heard, ElementsAre("AppNotKnown", "ready"));
  EXPECT_EQ(store.FindProduct("gems")->localizedPriceString, "£1.99");
}

TEST_F(StoreTest, SellsOneThingAtATimeAndRestoresWhatWasBought) {
  Initialize();
  store.OnAsk.Add([] {});
  store.Purchase("unknown");
  store.Purchase("gems");
  // The first purchase of gems is still open here, hence ExistingPurchasePending. Answer without a
  // failure reason then completes that first one.
  store.Purchase("gems");
  store.Answer(std::nullopt);
  // Settles the next purchase by itself, with no call of Answer.
  store.ScriptPurchase(PurchaseFailureReason::UserCancelled);
  store.Purchase("gems");
  store.Restore([this](bool success, const std::string&) { heard.push_back(Format("restored {}", success)); });
  // Six results are due by now, yet none is heard before the next Step.
  EXPECT_THAT(heard, ElementsAre("ready"));

  Step();
  EXPECT_THAT(heard, ElementsAre("ready", "ProductUnavailable", "ExistingPurchasePending", "bought gems",
                                 "UserCancelled", "bought gems", "restored true"));
}

TEST(AnalyticsTest, CountsPricesInTheSmallestUnit) {
  // 19.99 * 100 is slightly below 1999 in floating point, so cutting off the fraction would give
  // 1998.
  EXPECT_EQ(Analytics::RealCurrency("USD", 19.99).amount, 1999);
  // The yen has no smaller unit and the Kuwaiti dinar has a thousand, so a fixed factor of 100
  // would be wrong for both.
  EXPECT_EQ(Analytics::RealCurrency("JPY", 240).amount, 240);
  EXPECT_EQ(Analytics::RealCurrency("KWD", 0.65).amount, 650);
}

// The log would otherwise grow for as long as the game is played, until the storage that holds the saves is full.
class AnalyticsLogTest : public DeviceTest {};

TEST_F(AnalyticsLogTest, KeepsItsNewestLinesWholeAndStaysShort) {
  std::string log;
  for (int i = 0; log.size() <= StandIn::kMostLogBytes; ++i) log += Format("{{\"line\":{}}}\n", i);
  // Starts the search before the final line break: in "a\nb\n" it finds the break at 1 and yields
  // "b\n".
  const std::string last = log.substr(log.rfind('\n', log.size() - 2) + 1);
  ASSERT_TRUE(App::Files().Write(Analytics::kFileName, log));

  Analytics::Get().Start({});
  const std::string kept = App::Files().Read(Analytics::kFileName).value_or("");
  EXPECT_LE(kept.size(), StandIn::kMostLogBytes / 2);
  EXPECT_GT(kept.size(), StandIn::kMostLogBytes / 4);
  // The cut falls between lines, never inside one, and the newest line survives it.
  EXPECT_TRUE(kept.starts_with("{\"line\":"));
  EXPECT_TRUE(kept.ends_with(last));

  Analytics::Get().Record(Analytics::GameEvent{"levelStart", {}});
  Analytics::Get().Start({});
  const std::string again = App::Files().Read(Analytics::kFileName).value_or("");
  EXPECT_EQ(again.substr(0, kept.size()), kept);  // a short log stays as it is
  EXPECT_NE(again.find("levelStart"), std::string::npos);
}

}  // namespace
}  // namespace potluck::phone
