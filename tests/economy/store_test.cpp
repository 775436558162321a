/*
 * Drives purchases from a tap or a call, through the store's answer, to what the player ends up
 * owning. Scripts passed to Play set how the store and the video ads will answer and work the
 * menus; the purchaser or the confirm page then makes the purchase, and Settle lets pending
 * answers arrive before results are read. What was bought is recorded in the saved shop info,
 * which the tests compare with the player's gems, coins and bolts. Several tests restart the game
 * to prove that the outcome outlasts the session.
 */
#include "economy/store/store.h"

#include <set>

#include "economy/cosmetics/cosmetic_db.h"
#include "economy/economy_test.h"
#include "economy/items/consumable_booster.h"
#include "economy/shop/bundle.h"
#include "economy/shop/medal_offer.h"
#include "economy/shop/shop.h"
#include "economy/shop/shop_db.h"
#include "economy/shop/shop_refresh_manager.h"
#include "economy/shop/singular_booster.h"
#include "economy/shop/special_offer.h"
#include "economy/store/bundle_notification.h"
#include "economy/store/confirm_purchase_pack.h"
#include "economy/store/iap_purchaser.h"
#include "economy/store/limited_bundle_ui.h"
#include "economy/store/store_item.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/level_data.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/theme_data.h"
#include "foundation/pages/ui_page_base.h"
#include "multiplayer/lobby/top_panel.h"
#include "online/phone/store.h"
#include "scenes/kit/palette.h"

namespace potluck {
namespace {

// Ann at home, with the shop built and the store answering.
class StoreTest : public EconomyTest {
 protected:
  static ShopDB& Catalogue() { return *DataBase::instance->shopDB; }
  static auto& Saved() { return LocalSaveLoad::data->shopInfo; }
  static IapPurchaser& Purchaser() { return *IapPurchaser::instance; }

  // The reference points into the given list, so it dies when that list is reassigned. An unknown
  // id is reported as a failure and the first entry is returned in its place, so the list must not
  // be empty.
  static const ShopItem& Entry(const std::vector<ShopItem>& entries, std::string_view id) {
    for (const ShopItem& entry : entries) {
      if (entry.bundleId == id) return entry;
    }
    ADD_FAILURE() << "no shop entry " << id;
    return entries.front();
  }
  static Bundle& BundleOf(const std::vector<ShopItem>& entries, std::string_view id) {
    return Catalogue().generateBundle(Entry(entries, id));
  }

  // Buys through the store, which answers as told: "buy", or a failure such as "UserCancelled".
  [[nodiscard]] testing::AssertionResult BuyInStore(Bundle& bundle, BundleType type, std::string_view answer) {
    // The answer is set before the purchase starts. Success here means that the script played, not
    // that the store sold anything, so callers still check the outcome.
    if (auto played = Play(Format("answer store {}", answer)); !played) return played;
    Purchaser().BuyBundle(bundle, type);
    Settle();
    return testing::AssertionSuccess();
  }

  // Closed pages can be inactive, so the search includes them. If the name is not found, the test
  // is marked as failed and The<T>() provides a component to keep the return valid.
  template <class T>
  static T& Named(std::string_view name) {
    for (T* each : FindComponents<T>(Search::IncludeInactive)) {
      if (each->object().name == name) return *each;
    }
    ADD_FAILURE() << "nothing called " << name;
    return The<T>();
  }
  static IapPurchaserUI& Pages() { return The<IapPurchaserUI>(); }
};

TEST_F(StoreTest, EveryGemPackPaysItsGemsOnceAndIsRecordedOnce) {
  Bundle& pack = BundleOf(Catalogue().medalOffers, "Gems275");
  ASSERT_TRUE(BuyInStore(pack, BundleType::GEM, "buy"));
  ASSERT_TRUE(BuyInStore(pack, BundleType::GEM, "buy"));
  // A gem pack can be bought again: two purchases of 275 on top of the starting 100 make 650. The
  // list of purchased ids holds the product once, while the purchase counter goes to 2.
  EXPECT_EQ(Gems(), 100 + 2 * 275);
  EXPECT_EQ(std::ranges::count(Saved().purchasedOfferIds, "potluck.gems275"), 1);
  EXPECT_EQ(Player().analytic.iapPurchaseTimes, 2);

  ASSERT_TRUE(Restart());
  EXPECT_EQ(Gems(), 100 + 2 * 275);
}

TEST_F(StoreTest, AFailedPurchaseGrantsNothingAndSaysWhyUnlessCancelled) {
  // A null message means that the failure page must stay closed.
  const struct {
    const char* answer;
    const char* message;
  } kCases[] = {
      {"UserCancelled", nullptr},
      {"PaymentDeclined", "Payment declined"},
      {"DuplicateTransaction", "Transaction is duplicated"},
  };
  ASSERT_TRUE(Play("tap Home/Menu/Shop \n wait 1"));
  ASSERT_EQ(Saved().currentSpecialOffer, "PP");
  for (const auto& each : kCases) {
    const int64_t purchaseTime = Saved().specialOfferPurchasedTime;
    ASSERT_TRUE(Play(Format("answer store {} \n tap PP/Card/Buy \n wait 1", each.answer)));
    EXPECT_FALSE(Purchaser().isProcessing) << each.answer;
    EXPECT_EQ(Pages().purchaseFailedPage->isOpened, each.message != nullptr) << each.answer;
    if (each.message) {
      EXPECT_EQ(Pages().purchaseFailMessage->text, each.message);
      // Dismissed so that the next case starts with the failure page closed; otherwise its check
      // for an opened page would prove nothing.
      ASSERT_TRUE(Play("tap PurchaseFailed/OK"));
    }
    EXPECT_EQ(Saved().specialOfferPurchasedTime, purchaseTime) << "a cancelled offer does not count as bought";
  }
  EXPECT_TRUE(Saved().purchasedOfferIds.empty());
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(Gems(), 100);
}

TEST_F(StoreTest, ASpecialOfferIsSoldOnceAndRetiredForTheDay) {
  Saved().currentSpecialOffer = "SP";
  Bundle& offer = BundleOf(Catalogue().specialOffers, "SP");
  ASSERT_TRUE(BuyInStore(offer, BundleType::SPECIALOFFER, "buy"));
  EXPECT_EQ(Coins(), 1000 + 2000);
  // A sale clears the current offer, remembers it as the previous one and stamps the time. The
  // check on the time allows two seconds because the server clock keeps running.
  EXPECT_EQ(Saved().currentSpecialOffer, "");
  EXPECT_EQ(Saved().previousSpecialOffer, "SP");
  EXPECT_NEAR(Saved().specialOfferPurchasedTime, PlayFabData::serverTime->unixSeconds(), 2);

  // The store may report a one-time product again, as a restore does.
  ASSERT_TRUE(BuyInStore(offer, BundleType::SPECIALOFFER, "buy"));
  // The second report pays nothing, so the coins stay at 3000, yet it still raises the purchase
  // counter.
  EXPECT_EQ(Coins(), 1000 + 2000);
  EXPECT_EQ(Player().analytic.iapPurchaseTimes, 2);
}

TEST_F(StoreTest, OnlyOnePurchaseAtATime) {
  Bundle& pack = BundleOf(Catalogue().medalOffers, "Gems50");
  Purchaser().BuyBundle(pack, BundleType::GEM);  // the stand-in's dialog asks
  EXPECT_TRUE(Purchaser().isProcessing);
  // This call comes while the first is waiting for the dialog and must be dropped: one sale makes
  // 100 + 50 = 150, two would make 200.
  Purchaser().BuyBundle(pack, BundleType::GEM);
  ASSERT_TRUE(Play("until StoreDialog/Buy \n tap StoreDialog/Buy \n wait 1"));
  EXPECT_FALSE(Purchaser().isProcessing);
  EXPECT_EQ(Gems(), 150);
  EXPECT_FALSE(Pages().purchaseInProgressPage->isOpened);
}

TEST_F(StoreTest, APromotionLeavesTheShopOnlyOnceTheStoreHasSoldIt) {
  // Copied, since the list it comes from is replaced below and a reference into it would dangle.
  ShopItem promotion = Entry(Catalogue().mechanicPromotions, "Tinker");
  promotion.isIAP = true;
  promotion.iapProduct = IapProduct{1.99f, "potluck.pp", IapProduct::kNonConsumable};
  Bundle& bundle = Catalogue().generateBundle(promotion);
  Catalogue().mechanicPromotions = {promotion};
  Catalogue().specialOffers.clear();

  auto& page = Named<ConfirmPurchasePack>("ConfirmPurchasePack");
  page.currentBundle = &bundle;
  page.currentBundleType = BundleType::PROMOTION;
  ASSERT_TRUE(Play("answer store UserCancelled"));
  // Goes through the confirm page, which must wait for the store's answer before it records a
  // promotion sold for money.
  page.PurchaseThisPack();
  Settle();
  EXPECT_FALSE(Saved().PromotionPurchased("Tinker"));

  for (int i = 0; i < 2; ++i) ASSERT_TRUE(BuyInStore(bundle, BundleType::PROMOTION, "buy"));
  EXPECT_EQ(std::ranges::count(Saved().purchasedPromotions, "Tinker"), 1);
  EXPECT_EQ(Bolts(), 20);
}

TEST_F(StoreTest, APromotionForGemsIsChargedAtOnceAndOnlyOnce) {
  auto& page = Named<ConfirmPurchasePack>("ConfirmPurchasePack");
  int announced = 0;
  ConfirmPurchasePack::OnShopBundlePurchased.Add(page, [&announced] { ++announced; });
  Bundle& tinker = BundleOf(Catalogue().mechanicPromotions, "Tinker");
  page.currentBundle = &tinker;
  page.currentBundleType = BundleType::PROMOTION;

  page.PurchaseThisPack();
  // Read before Settle, so the charge has to happen within the call itself: 100 - 35 = 65.
  EXPECT_EQ(Gems(), 100 - 35) << "before the backend answers";
  page.PurchaseThisPack();  // a second tap while the page fades out
  Settle();
  page.currentBundle = &tinker;
  page.OpenConfirmPurchasePack(BundleType::PROMOTION);  // a shop entry that outlived its purchase
  page.PurchaseThisPack();
  Settle();
  EXPECT_EQ(std::ranges::count(Saved().purchasedPromotions, "Tinker"), 1);
  // Three calls to PurchaseThisPack lead to one charge, one record and one announcement.
  EXPECT_EQ(announced, 1);

  ASSERT_TRUE(Restart());
  EXPECT_EQ(Gems(), 100 - 35);
  EXPECT_EQ(Bolts(), 20);
}

TEST_F(StoreTest, ASpecialOfferShowsNoCoinsOfTheOfferBefore) {
  auto& page = Named<ConfirmPurchasePack>("ConfirmPurchasePack");
  // The page is reused between offers, so a row switched on for PP stays on unless opening the
  // next offer switches it off.
  page.currentBundle = &BundleOf(Catalogue().specialOffers, "PP");
  page.OpenConfirmPurchasePack(BundleType::SPECIALOFFER);
  EXPECT_TRUE(page.specialOfferTokens.itemObj->activeSelf());
  page.page->ClosePage();

  Bundle gemsOnly;
  gemsOnly.bundleName = "Gems only";
  gemsOnly.grantHardCurrency = true;
  gemsOnly.hardCurrencyAmount = 10;
  page.currentBundle = &gemsOnly;
  page.OpenConfirmPurchasePack(BundleType::SPECIALOFFER);
  EXPECT_FALSE(page.specialOfferTokens.itemObj->activeSelf());
  EXPECT_TRUE(page.specialOfferGems.itemObj->activeSelf());
  EXPECT_FALSE(page.specialOfferItems[0].itemObj->activeSelf());
}

TEST_F(StoreTest, TheIncludesListLeavesOutWhatHasNoRow) {
  auto& page = Named<ConfirmPurchasePack>("ConfirmPurchasePack");
  Bundle bundle;
  bundle.bundleName = "Many";
  bundle.grantSoftCurrency = bundle.grantHardCurrency = true;
  // With coins and gems these nine make eleven tags, while a row takes two. What does not fit is
  // left out, and holderIndex ends just past the last row, where it must not be used to reach
  // another holder.
  for (int i = 0; i < 9; ++i) bundle.allBundleItems.push_back({&Item("UC0100"), 1});
  page.currentBundle = &bundle;
  page.OpenConfirmPurchasePack(BundleType::PROMOTION);

  int tags = 0;
  for (const Object* row : page.includesHolders) tags += row->childCount();
  EXPECT_EQ(tags, 2 * Count(page.includesHolders));
  EXPECT_EQ(page.holderIndex, Count(page.includesHolders));
}

TEST_F(StoreTest, AComponentTileSellsWhatTheInventoryCounts) {
  // Restarting first means that both counts, before and after the purchase, are read from a
  // freshly loaded inventory.
  ASSERT_TRUE(Restart());
  const float before = Items().returnUpgradeComponent("UC0200")->amount;
  ASSERT_TRUE(Play("tap Home/Menu/Shop \n wait 1"));
  StoreItem* whetstones = nullptr;
  Purchasable* sold = nullptr;
  StoreItem::OnStoreItemOpen.Add(The<Shop>(), [&sold](Purchasable& item) { sold = &item; });
  ASSERT_TRUE(Play("tap StoreButton \n wait 1"));
  for (StoreItem* tile : FindComponents<StoreItem>()) {
    if (tile->isUpgradeComponent && tile->thisUpgradeComponent->itemID() == "UC0200") whetstones = tile;
  }
  ASSERT_NE(whetstones, nullptr);
  whetstones->OpenItem();
  ASSERT_NE(sold, nullptr);
  EXPECT_EQ(sold->itemID, "UC0200");
  EXPECT_EQ(sold->amountSelling, whetstones->thisUpgradeComponent->upgradeComponentVars[2].amountSelling);

  // Copied out because the restart below reloads the game, and sold may then no longer point at a
  // live item.
  const int bought = sold->amountSelling;
  sold->Purchase(true);
  Settle();
  ASSERT_TRUE(Restart());
  EXPECT_EQ(Items().returnUpgradeComponent("UC0200")->amount, before + bought);
}

TEST_F(StoreTest, ALimitedBundleCountsDownFromItsActivation) {
  ASSERT_TRUE(Play("tap Home/Menu/Shop \n wait 1 \n tap StoreButton \n wait 1"));
  StoreBundle* welcome = nullptr;
  for (StoreBundle* tile : FindComponents<StoreBundle>()) {
    if (tile->thisBundle.bundle && tile->thisBundle.bundle->bundleId == "Welcome") welcome = tile;
  }
  ASSERT_NE(welcome, nullptr);
  // A few seconds pass while the shop opens, so the text is checked up to the tens of seconds: 50
  // to 59 seconds left all match.
  EXPECT_THAT(welcome->timer->text, testing::StartsWith("71hr 59m 5")) << "three days, in hours as the shop counts";
  // Those seconds have gone already, so 72 more hours lie past the end.
  PassHours(72);
  EXPECT_EQ(welcome->timer->text, "EXPIRED");
  EXPECT_TRUE(welcome->thisBundle.bundle->expired);
}

// A shelf's names stand alike: each bundle's in its name's label, and a countdown under it only where it has one.
TEST_F(StoreTest, EveryBundleShowsItsNameInOnePlaceAndOnlyALimitedOneACountdown) {
  ASSERT_TRUE(Play("tap Home/Menu/Shop \n wait 1 \n tap StoreButton \n wait 1"));
  // Collects the kinds of bundle met in the loop. Without the check at the end an empty shelf
  // would pass, as the loop would compare nothing.
  std::set<bool> limits;
  for (StoreBundle* tile : FindComponents<StoreBundle>()) {
    const Bundle* bundle = tile->thisBundle.bundle;
    if (!bundle) continue;
    limits.insert(bundle->limitedBundle);
    EXPECT_EQ(tile->bundleName->text, bundle->locName()) << bundle->bundleId;
    EXPECT_TRUE(tile->bundleName->object().activeSelf()) << bundle->bundleId;
    EXPECT_EQ(tile->timer->object().activeSelf(), bundle->limitedBundle) << bundle->bundleId;
  }
  EXPECT_EQ(limits, (std::set<bool>{false, true})) << "a shelf with a lasting bundle and a limited one";
}

// The menus show no bundle badge and no new-bundle popup, so their operations are tried here alone.
TEST_F(StoreTest, ABundleBadgeCountsDownAndGoesWhenItsBundleIsOverOrGranted) {
  ASSERT_TRUE(Play("tap Home/Menu/Shop \n wait 1 \n tap StoreButton \n wait 1"));
  auto& active = LocalSaveLoad::data->bundles.activeBundles;
  ASSERT_GE(active.size(), 2u);
  const auto badgeFor = [&](const ActiveBundle& bundle, double hours) {
    Object& alert = BuildObject("Alert", nullptr, nullptr);
    Text& timer = BuildObject("Timer", nullptr, nullptr).AddComponent<Text>();
    Object& made = BuildObject("Badge", nullptr, [&](Object& root) {
      BundleNotification& badge = root.AddComponent<BundleNotification>();
      badge.alertNotification = &alert;
      badge.timer = &timer;
    });
    made.GetComponent<BundleNotification>()->Init(bundle, PlayFabData::serverTime->AddHours(hours));
    // A Ref turns false once its component is destroyed, which is how the test sees a badge go; a
    // plain pointer would dangle.
    return Ref<BundleNotification>(made.GetComponent<BundleNotification>());
  };
  // The bundle addresses are taken now, because the list loses entries further down and its
  // indexes shift.
  const Bundle* first = active[0].bundle;
  const Bundle* second = active[1].bundle;
  Ref<BundleNotification> lasting = badgeFor(active[0], 1);
  Ref<BundleNotification> granted = badgeFor(active[1], 5);
  Settle();
  EXPECT_THAT(lasting->timer->text, testing::StartsWith("0hr 59m 5"));

  const Bundle* pressed = nullptr;
  BundleNotification::OnBundleNotifcationPressed.Add([&](const ActiveBundle& bundle) { pressed = bundle.bundle; });
  lasting->OnNotificationPressed();
  EXPECT_EQ(pressed, first);
  EXPECT_FALSE(lasting->alertNotification->activeSelf());

  // Granting the second bundle takes away its badge and its entry, and must leave the first badge
  // alone.
  Bundle::OnBundleGranted(*second);
  Settle();
  EXPECT_FALSE(granted);
  EXPECT_FALSE(std::ranges::count(active, second, &ActiveBundle::bundle));
  ASSERT_TRUE(lasting);
  // The first badge was given one hour, so this passes its end. The entry has to leave the list as
  // well as the badge.
  PassHours(1);
  EXPECT_FALSE(lasting);
  EXPECT_FALSE(std::ranges::count(active, first, &ActiveBundle::bundle));
}

TEST_F(StoreTest, TheNewBundlePopupOpensAndLeadsToTheBundlesPage) {
  ASSERT_TRUE(Play("tap Home/Menu/Shop \n wait 1 \n tap StoreButton \n wait 1"));
  const ActiveBundle newest = LocalSaveLoad::data->bundles.activeBundles.at(0);
  LimitedBundleUI& bundlePage = The<LimitedBundleUI>();
  Object& made = BuildObject("Obtained", nullptr, [&](Object& root) {
    // The page component goes on first, so that GetComponent finds it when the popup is wired.
    root.AddComponent<UI_PageBase>();
    BundleObtained& popup = root.AddComponent<BundleObtained>();
    popup.page = root.GetComponent<UI_PageBase>();
    popup.bundlePage = &bundlePage;
  });
  BundleObtained& popup = *made.GetComponent<BundleObtained>();
  popup.BundleManager_OnBundleActivated(newest);
  Settle();
  EXPECT_TRUE(popup.page->isOpened);
  popup.SeeNow();
  Settle();
  EXPECT_EQ(bundlePage.thisBundle.bundle, newest.bundle);
  EXPECT_TRUE(bundlePage.page->isOpened);
}

TEST_F(StoreTest, TheFreeEntriesSpendTheirChargesAndRefillAtMidnight) {
  ASSERT_TRUE(Play("tap Home/Menu/Shop \n wait 1"));
  Shop& shop = The<Shop>();
  ASSERT_TRUE(Play("swipe Shop/Panel/Safe/Body/List 0 4000 \n wait 1"));
  // Each paid video ends in a reward panel, which is closed before the next tap.
  constexpr const char* kDismiss = "until ItemObtained/Panel \n tap ItemObtained/Panel/Safe/Card/Continue \n wait 2";
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(Play("answer ads reward \n tap FreeBooster/Card/Watch \n wait 3"));
    ASSERT_TRUE(Play(kDismiss));
  }
  EXPECT_EQ(Saved().numRewardBooster, 0);
  EXPECT_FALSE(shop.rewardBooster->itemContent->activeSelf());
  // The start time is set now that the charges are spent, and the refill below puts it back to 0.
  EXPECT_GT(Saved().rewardBoosterChargeStart, 0);

  ASSERT_TRUE(Play("answer ads skip \n tap FreeGems/Card/Watch \n wait 3"));
  EXPECT_EQ(Saved().numRewardGems, 5) << "a skipped video pays nothing";
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(Play("answer ads reward \n tap FreeGems/Card/Watch \n wait 3"));
    ASSERT_TRUE(Play(kDismiss));
  }
  EXPECT_EQ(Saved().numRewardGems, 0);
  // Five videos take the gems from 100 to 110, two for each.
  EXPECT_EQ(Gems(), 110);
  EXPECT_FALSE(shop.rewardGems->itemContent->activeSelf());

  // Twenty-four hours cross a midnight whatever the hour the test started at.
  PassHours(24);
  EXPECT_EQ(Saved().numRewardBooster, 2);
  EXPECT_EQ(Saved().numRewardGems, 5);
  EXPECT_EQ(Saved().rewardBoosterChargeStart, 0);
  EXPECT_TRUE(shop.rewardBooster->itemContent->activeSelf());
  EXPECT_TRUE(shop.rewardGems->itemContent->activeSelf());
}

TEST_F(StoreTest, ARestoreRecordsWhatTheStoreReturnsAndPaysNoPackTwice) {
  ASSERT_TRUE(BuyInStore(BundleOf(Catalogue().medalOffers, "Gems50"), BundleType::GEM, "buy"));
  // This offer is cancelled so that there is a product which the restore must not bring back.
  ASSERT_TRUE(BuyInStore(BundleOf(Catalogue().specialOffers, "SP"), BundleType::SPECIALOFFER, "UserCancelled"));
  Saved().purchasedOfferIds.clear();  // as on a phone that has lost its save
  Purchaser().RestorePurchases();
  Settle();
  EXPECT_EQ(Saved().purchasedOfferIds, std::vector<std::string>{"potluck.gems50"}) << "not the cancelled offer";
  // Restoring brings the id back into the record but pays nothing: 150 is the one purchase, where
  // a second payment would make 200.
  EXPECT_EQ(Gems(), 150);
  EXPECT_EQ(Coins(), 1000);
}

TEST_F(StoreTest, WhatIsBoughtLeavesTheShopAndAnEmptyShopSaysSo) {
  ASSERT_TRUE(Play("tap Home/Menu/Shop \n wait 1"));
  Shop& shop = The<Shop>();
  EXPECT_FALSE(shop.noPromotionPanel->activeSelf());
  // These promotions are recorded by bundle id, the special ones below by store product id. An id
  // in the wrong list would leave its entry on sale.
  for (const auto* list :
       {&Catalogue().cosmeticPromotions, &Catalogue().mechanicPromotions, &Catalogue().toolSkinPromotions}) {
    for (const ShopItem& item : *list) Saved().purchasedPromotions.push_back(item.bundleId);
  }
  for (const ShopItem& item : Catalogue().specialPromotions)
    Saved().purchasedOfferIds.push_back(item.iapProduct->iapProductId);
  Catalogue().RemoveActiveOffer();
  // The save was changed without the shop's knowledge, so the shop has to be updated before its
  // panels are read.
  shop.UpdateShop();

  EXPECT_TRUE(shop.noPromotionPanel->activeSelf());
  EXPECT_TRUE(shop.noSpecialOfferPanel->activeSelf());
  EXPECT_TRUE(shop.currentPromotions.empty());
  EXPECT_TRUE(shop.promotionsHolder->GetComponentsInChildren<ShopEntryBase>().empty());
}

// The face of the button that a price is written on.
std::string FaceOf(const Ref<Text>& price) {
  // A missing label, or a label whose parent has no image, gives "no button", which equals no hex
  // colour: it fails a check for blue and passes a check against blue.
  const Image* face = price ? price->object().parent()->GetComponent<Image>() : nullptr;
  return face ? face->color.ToHex() : "no button";
}

TEST_F(StoreTest, EveryPackOfGemsIsPricedOnTheGemsBlueInTheShopAndInTheStore) {
  ASSERT_TRUE(Play("tap Home/Menu/Shop \n until Shop/Panel \n tap StoreButton \n until Store/Panel \n wait 1"));
  const std::string blue = kit::GemPack.face.ToHex();
  EXPECT_EQ(blue, kit::kBlue.ToHex());
  // Counts the packs compared, so that finding no components cannot pass for success.
  int packs = 0;
  for (const MedalOffer* offer : FindComponents<MedalOffer>(Search::IncludeInactive)) {
    if (!offer->costText) continue;  // the free gems, for a video
    EXPECT_EQ(FaceOf(offer->costText), blue) << "the shop's " << offer->object().path();
    ++packs;
  }
  for (const StoreItem* item : FindComponents<StoreItem>(Search::IncludeInactive)) {
    const std::string face = FaceOf(item->notTimedPrice);
    if (item->isHardCurrency) {
      EXPECT_EQ(face, blue) << "the store's " << item->object().path();
      ++packs;
    } else {
      EXPECT_NE(face, blue) << "the store's " << item->object().path() << " sells no gems";
    }
  }
  EXPECT_GE(packs, 8) << "four packs in the shop and four in the store";
}

TEST_F(StoreTest, TheDailyRefreshRunsOnceAtMidnight) {
  int refreshes = 0;
  ShopRefreshManager::OnDailyRefreshed.Add(The<ShopRefreshManager>(), [&refreshes] { ++refreshes; });
  // Emptied so that a refill shows the refresh took place, separately from the event count.
  Saved().numRewardGems = 0;
  const DateTime now = *PlayFabData::serverTime;
  // Stops 30 seconds short of midnight: from 18:00 that is 6 - 0.0083 hours, which ends at
  // 23:59:30. The wait of 60 seconds then ends at 00:00:30.
  PassHours((now.date().AddDays(1) - now).totalHours() - 30.0 / 3600);
  EXPECT_EQ(refreshes, 0);
  EXPECT_EQ(Saved().numRewardGems, 0);

  simulation.Wait(60);  // across midnight, one tick a second
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(Saved().numRewardGems, 5);
}

TEST_F(StoreTest, AnOutfitPartSoldInTheStoreIsGivenFree) {
  HeadVariance& hair = DataBase::instance->cosmeticsDB->headDatas[2]->hairVars[1];
  // Without a price to begin with, finding the conditions empty afterwards would prove nothing.
  ASSERT_FALSE(hair.purchaseConditions.empty());
  hair.iapProduct = IapProduct{0.99f, "potluck.hair", IapProduct::kNonConsumable};
  // The store must know the product too, under the id and price that the item carries.
  phone::Store::Get().AddProduct("potluck.hair", phone::ProductType::NonConsumable, 0.99f);

  ASSERT_TRUE(Play("answer store buy"));
  Purchaser().BuyPurchsable(hair);
  Settle();
  EXPECT_TRUE(hair.purchaseConditions.empty());
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(Gems(), 100);
  EXPECT_EQ(Saved().purchasedOfferIds, std::vector<std::string>{"potluck.hair"});
  EXPECT_TRUE(Player().inventory.ContainsItem(hair.itemID));
}

TEST_F(StoreTest, ThePartyPackOpensOnceAtStartAndCountsTheLockedLevels) {
  // The news of the event has been seen, and the pack not yet.
  Player().partyPackShowedAtStart = false;
  Player().eventPageShow = "HW";
  LocalSaveLoad::Save();
  // The account gets the same two values as the save, so that the restart finds both sides in
  // agreement.
  ASSERT_TRUE(Play(R"(account {"userData": {"Player": {"partyPackShowedAtStart": false, "eventPageShow": "HW"}}})"));
  ASSERT_TRUE(Restart());
  auto& pack = Named<ConfirmPurchasePartyPack>("PartyPack");
  ASSERT_TRUE(pack.page->isOpened);
  EXPECT_EQ(pack.currentBundle->bundleId, "PP");
  int locked = 0;
  // Counts themes 1 to 3, passing over index 0; a locked level adds 1 and an open one 0.
  for (int theme = 1; theme <= 3; ++theme) {
    for (const LevelData& level : DataBase::instance->levelDesignData->themesList[theme]->levelDatas) {
      locked += level.locked;
    }
  }
  EXPECT_EQ(pack.holders[0].levelCount->text, std::to_string(locked));
  EXPECT_EQ(pack.holders[0].tick->activeSelf(), locked > 0);

  // The first opening must have been recorded, since a second start keeps the pack closed.
  ASSERT_TRUE(Restart());
  EXPECT_FALSE(Named<ConfirmPurchasePartyPack>("PartyPack").page->isOpened);
}

TEST_F(StoreTest, ThePartyPackOpensOnceOnTheWayBackFromTheSecondThemesLastLevel) {
  auto& pack = Named<ConfirmPurchasePartyPack>("PartyPack");
  // Indexes start at 0, so theme 1 is the second one and level 2 is its third.
  LevelData& level = DataBase::instance->levelDesignData->themesList[1]->levelDatas[2];
  TopPanel::OnLoadBack();
  EXPECT_FALSE(pack.page->isOpened);

  level.completed = true;
  TopPanel::OnLoadBack();
  EXPECT_TRUE(pack.page->isOpened);
  EXPECT_TRUE(Player().partyPackShowedAfterGame);
  // Closed first, or the last check would see the page still open. The level stays completed, so
  // what holds the pack back now is having been shown.
  pack.page->ClosePage();
  TopPanel::OnLoadBack();
  EXPECT_FALSE(pack.page->isOpened);
}

// A phone whose store did not answer at start.
class StoreOfflineAtStartTest : public GameTest {};

TEST_F(StoreOfflineAtStartTest, APurchaseTriesTheStoreAgainFirst) {
  // The store is told to be offline before the wait in which the game starts, so its first
  // initialisation fails. The account gives 100 gems and marks the tutorials and the party pack as
  // done, which keeps them out of the way.
  ASSERT_TRUE(Play(R"(phone ann
                      answer store offline
                      account {"gems": 100, "userData": {"Player": {"meta_doneTutorial": true, "meta_doneOnbordingTutorial": true, "partyPackShowedAtStart": true}}}
                      wait 12)"));
  IapPurchaser& purchaser = *IapPurchaser::instance;
  ASSERT_FALSE(purchaser.IsInitialized());
  EXPECT_EQ(purchaser.GetProductPrice("potluck.gems50"), "");

  ShopDB& catalogue = *DataBase::instance->shopDB;
  ASSERT_TRUE(Play("answer store buy"));
  // The purchaser has to initialise the store again before it can sell; the first medal offer then
  // takes the gems from 100 to 150.
  purchaser.BuyBundle(catalogue.generateBundle(catalogue.medalOffers.front()), BundleType::GEM);
  ASSERT_TRUE(Play("wait 2"));
  EXPECT_TRUE(purchaser.IsInitialized());
  EXPECT_EQ(DataBase::instance->gems->amount, 150);
}

}  // namespace
}  // namespace potluck
