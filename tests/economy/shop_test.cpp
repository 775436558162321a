/*
 * Tests the shop's decisions on small cases written here: which special offer comes next, what an
 * entry costs and when it counts as owned. The offer cases write straight into the catalogue, the
 * save and the player, then call one function and read the save back. A second fixture uses the
 * shipped assets to check how a time left is written in English and Spanish.
 */
#include "economy/shop/shop.h"
#include "economy/economy_test.h"
#include "economy/shop/shop_db.h"
#include "economy/shop/shop_entry_base.h"
#include "economy/shop/shop_refresh_manager.h"
#include "engine/ui/text.h"
#include "foundation/localization/localization.h"
#include "support/device_test.h"

namespace potluck {
namespace {

class ShopTest : public EconomyTest {
 protected:
  static ShopDB& Catalogue() { return *DataBase::instance->shopDB; }
  static auto& Saved() { return LocalSaveLoad::data->shopInfo; }

  static std::vector<ShopItem> Offers(std::string_view ids, int hours = 48) {
    std::vector<ShopItem> offers;
    // The product id is the same as the offer's id, so a table row can name a purchase by the
    // offer's own id. Empty pieces of the split make no offer.
    for (const std::string& id : Split(ids, ' ')) {
      if (!id.empty()) offers.push_back({.bundleId = id, .iapProduct = IapProduct{1, id}, .durationHours = hours});
    }
    return offers;
  }
};

TEST_F(ShopTest, TheNextSpecialOffer) {
  // Level 4 passes over Lv5, and level 5 reaches it. After B comes C, or A when C is owned,
  // because the search wraps around. A previous offer that is no longer listed starts the search
  // at the front.
  const struct {
    const char *specials, *events, *current, *previous, *owned;
    int level;
    const char* expected;
  } kCases[] = {
      {"Lv5 Lv10 SP", "", "", "", "", 4, "SP"},
      {"Lv5 Lv10 SP", "", "", "", "", 5, "Lv5"},
      {"Lv5 Lv10 SP", "", "Lv5", "", "", 12, "Lv10"},
      {"A B C", "", "", "B", "", 0, "C"},
      {"A B C", "", "", "B", "C", 0, "A"},
      {"A B C", "", "", "C", "", 0, "A"},
      {"A B C", "", "", "gone", "", 0, "A"},
      {"A", "E F", "", "", "", 0, "F"},
      {"A", "E", "E", "", "", 0, "A"},
      {"A SP", "", "A", "", "SP", 0, ""},
  };
  for (const auto& each : kCases) {
    Catalogue().specialOffers = Offers(each.specials);
    Catalogue().eventOffers = Offers(each.events);
    Saved().currentSpecialOffer = each.current;
    Saved().previousSpecialOffer = each.previous;
    Saved().purchasedOfferIds = {each.owned};
    Player().experience.playerLevel = each.level;
    Catalogue().AssignNextSpecialOffer();
    // The pointer difference prints the index of the failing row.
    EXPECT_EQ(Saved().currentSpecialOffer, each.expected) << &each - kCases;
  }
}

TEST_F(ShopTest, AGemPriceWinsAndZeroIsNoPrice) {
  const auto priceOf = [](int coins, int gems) {
    const Bundle& bundle = Catalogue().generateBundle({.costSoftCurrency = coins, .costHardCurrency = gems});
    // ElementOrDefault keeps the lambda usable when there are no conditions. Only the count means
    // anything then, which is why the last check reads nothing else.
    const ItemUnlockRequirement row = ElementOrDefault(bundle.purchaseConditions, 0);
    return std::tuple(Count(bundle.purchaseConditions), row.type, row.cost);
  };
  EXPECT_EQ(priceOf(150, 30), std::tuple(1, ItemType::Gem, 30));
  EXPECT_EQ(priceOf(150, 0), std::tuple(1, ItemType::Coin, 150));
  EXPECT_EQ(std::get<0>(priceOf(0, -1)), 0);
}

TEST_F(ShopTest, AnEntryIsOwnedFromTwoThirdsOfItsOneTimeItems) {
  const auto owned = [](std::string_view ids) {
    ShopItem item;
    for (const std::string& id : Split(ids, ' ')) item.bundleItems.push_back({id, 1});
    return Shop::IsShopItemOwned(item);
  };
  EXPECT_TRUE(owned("HR0000 BD0000 HR0100"));
  EXPECT_FALSE(owned("HR0000 BD0100 HR0100"));
  // One owned of two passes although two thirds of 2 is 1.33, so the threshold is rounded down.
  // For three items it is 2, which is why one of three fails above.
  EXPECT_TRUE(owned("HR0000 HR0100"));
  EXPECT_FALSE(owned("HR0100"));
  EXPECT_FALSE(owned("UC0100 CB0100"));
}

// Every countdown of the shop and the store writes its time left in one way, in the player's language.
class CountdownTextTest : public DeviceTest {
 protected:
  CountdownTextTest() { UseShippedAssets(); }
};

TEST_F(CountdownTextTest, ShopAndStoreClocksAreOneFormatInEachLanguage) {
  Text& cooldown = Spawn<Text>();
  auto& entry = Spawn<ShopEntryBase>([&](ShopEntryBase& it) { it.cooldownText = &cooldown; });
  const TimeSpan left = TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(56);
  for (const auto& [language, expected] : {std::pair{"en", "23hr 59m 56s"}, std::pair{"es", "23h 59min 56s"}}) {
    Localization::ChangeLanguage(language);
    entry.UpdateCooldown(left);
    EXPECT_EQ(cooldown.text, expected) << language;
    // 71 hours stay 71 hours rather than turning into days.
    EXPECT_EQ(Localization::Countdown(71, 59, 56), Replace(expected, "23", "71")) << language;
  }
  // A cat's bubble writes its minutes as the shop does.
  for (const auto& [language, minutes] : {std::pair{"en", "m"}, std::pair{"es", "min"}}) {
    Localization::ChangeLanguage(language);
    EXPECT_EQ(Localization::StackedCountdown(23, 59, 56),
              Format("23<size=75%>h\n59<size=50%>{}</size> 56<size=50%>s</size>", minutes))
        << language;
    // Without hours the upper line goes, and minutes and seconds share one smaller line. The 5
    // gets no leading zero.
    EXPECT_EQ(Localization::StackedCountdown(0, 5, 6),
              Format("<size=75%>5<size=50%>{}</size> 6<size=50%>s</size></size>", minutes))
        << language;
  }
}

}  // namespace

}  // namespace potluck
