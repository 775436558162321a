/*
 * Walks the game's shipped catalogues and checks rules over the data in them, so a failure usually
 * points at an entry to correct rather than at code. ShopEntries gathers the shop's offers and
 * promotions into one list, and the Expect helpers each judge a single key, picture or grant. The
 * tests go through items, rewards, tasks and offers and pass what they find to those helpers. They
 * read the databases without changing them, so they need no order among themselves.
 */
#include <set>

#include "economy/cosmetics/cosmetic_db.h"
#include "economy/economy_test.h"
#include "economy/items/booster.h"
#include "economy/items/consumable_booster.h"
#include "economy/missions/missions_db.h"
#include "economy/rewards/cat_rewards.h"
#include "economy/rewards/login_reward_db.h"
#include "economy/shop/iapdb.h"
#include "economy/shop/shop_db.h"
#include "economy/tasks/challenge.h"
#include "economy/tasks/challenge_db.h"
#include "engine/text/terms.h"
#include "online/backend/functions.h"

namespace potluck {
namespace {

// Rules that the importer does not check, and that the game relies on.
class ShippedEconomy : public EconomyTest {
 protected:
  // Copies the entries of the lists named here. The products in iapProducts are not among them;
  // the uniqueness test adds those itself.
  static std::vector<ShopItem> ShopEntries() {
    const ShopDB& shop = *DataBase::instance->shopDB;
    std::vector<ShopItem> all;
    for (const auto* list :
         {&shop.eventOffers, &shop.specialOffers, &shop.cosmeticPromotions, &shop.mechanicPromotions,
          &shop.toolSkinPromotions, &shop.specialPromotions, &shop.singleConsumableBoosters, &shop.medalOffers}) {
      all.insert(all.end(), list->begin(), list->end());
    }
    return all;
  }

  static void ExpectTerm(const std::string& key) {
    for (const std::string& language : Terms::Languages()) EXPECT_TRUE(Terms::Find(key, language)) << key;
  }

  static void ExpectPicture(const Sprite& sprite) {
    // The file is named by the part before '#', so a path such as "Items/Hats#Red" is looked up as
    // Items/Hats.svg.
    const std::string file = Split(sprite.path, '#').front() + ".svg";
    EXPECT_TRUE(std::filesystem::exists(ProjectFolder() / "Assets/Art" / file)) << sprite.path;
  }

  // Granting it through the backend puts something into the player's hands, in one grant.
  static void ExpectDeliverable(const std::string& id, int amount) {
    const Purchasable* item = Items().returnPurchasable(id);
    // ASSERT leaves this helper alone, so the caller goes on with its next row. The id is compared
    // as well as the pointer, so a lookup that answers with some other item fails too.
    ASSERT_TRUE(item && item->itemID == id) << id;
    EXPECT_NE(item->itemType, ItemType::Booster) << id;
    // A component has to be known to the component lookup as well, not just as a purchasable.
    EXPECT_TRUE(item->itemType != ItemType::UpgradeComponent || Items().returnUpgradeComponent(id)) << id;
    EXPECT_GT(amount, 0) << id;
    EXPECT_LE(amount, backend::kMaxGrantedAtOnce) << id;
  }
};

TEST_F(ShippedEconomy, EverythingHasItsPicturesAndTexts) {
  const CosmeticDB& cosmetics = *DataBase::instance->cosmeticsDB;
  std::vector<const Purchasable*> all;
  const auto add = [&](const auto& items) { all.insert(all.end(), items.begin(), items.end()); };
  add(cosmetics.returnAllHairs(false, false));
  add(cosmetics.returnAllBodys(false, false));
  add(cosmetics.returnAllEmotions(false, false));
  add(cosmetics.returnAllSkins());
  add(Items().GetAllBoosters());
  add(Items().GetAllUpgradeComponents());
  // Coupons and consumable boosters carry their Purchasable as a member, so the address of that
  // member goes on the list.
  for (const Coupon* coupon : Items().GetAllCoupons()) all.push_back(&coupon->couponData);
  for (const ConsumableBooster* booster : Items().GetAllConsumableBoosters()) all.push_back(&booster->data);

  for (const Purchasable* item : all) {
    ExpectTerm("Purchasables/" + item->itemID + "_Name");
    ExpectTerm("Purchasables/" + item->itemID + "_Desc");
    ExpectPicture(item->GetImage());
    // These two pictures are optional: an item without one passes, but one that is set must exist.
    if (item->GetImageAdditional()) ExpectPicture(item->GetImageAdditional());
    if (item->GetCosmeticImage()) ExpectPicture(item->GetCosmeticImage());
  }
  for (const ShopItem& entry : ShopEntries()) ExpectTerm("Bundles/" + entry.bundleId + "_Name");
  for (const Challenge* task : DataBase::instance->challengeDB->challenges) {
    // A title "Cook" needs the terms Task/Cook and Task/Cook_Desc, and the unit needs a term under
    // its own name.
    for (const std::string& key : {task->challengeTitle, task->challengeTitle + "_Desc", task->challengeUnit}) {
      ExpectTerm("Task/" + key);
    }
  }
}

TEST_F(ShippedEconomy, EveryRewardArrives) {
  for (const ShopItem& entry : ShopEntries()) {
    for (const auto* rows : {&entry.bundleItems, &entry.additionalItems}) {
      for (const ShopBundleItem& row : *rows) ExpectDeliverable(row.itemID, row.amountToGrant);
    }
  }
  for (const LoginRewardList& week : DataBase::instance->loginRewardDB->weeks) {
    EXPECT_EQ(Count(week.rewards), LoginRewardDB::kDaysInWeek);
    for (const LoginRewardData& day : week.rewards) {
      for (const auto& row : day.itemList) ExpectDeliverable(row.itemID, row.amount);
    }
  }
  for (const MissionConfiguration& tier : DataBase::instance->missionsDB->configurations) {
    EXPECT_FALSE(DataBase::instance->missionsDB->GetTierMissions(tier.missionTierId()).empty()) << tier.missionTier;
    for (const PotentialMissionReward& row : tier.potentialRewards) {
      // Each comparison counts as 0 or 1, so exactly one kind of reward must be set: 50 of one
      // currency alone gives 1, the same with an item gives 2, and a row with nothing gives 0.
      EXPECT_EQ((row.softCurrency > 0) + (row.hardCurrency > 0) + !row.itemID.empty(), 1) << tier.missionTier;
      if (!row.itemID.empty()) ExpectDeliverable(row.itemID, row.itemAmount);
    }
  }
  for (const DailyCatData& reward : DataBase::instance->dailyCat->allData) EXPECT_TRUE(reward.item);
}

TEST_F(ShippedEconomy, EveryTaskRisesThroughStepsOfOneReward) {
  for (const Challenge* task : DataBase::instance->challengeDB->challengeGroups.All()) {
    SCOPED_TRACE(task->assetPath());
    EXPECT_FALSE(task->steps.empty());
    int lastGoal = 0;
    for (const ChallengeStep& step : task->steps) {
      // exchange stores the new goal and hands back the one before, so goals 5, 10, 10 compare 5 >
      // 0, 10 > 5 and 10 > 10, and the last fails. Starting from 0 also demands a positive first
      // goal.
      EXPECT_GT(step.stepGoal, std::exchange(lastGoal, step.stepGoal));
      EXPECT_EQ(step.grantSoftCurrency + step.grantHardCurrency + step.grantItem, 1);
      if (step.grantItem) ExpectDeliverable(step.itemID, step.rewardQuantity);
    }
  }
}

TEST_F(ShippedEconomy, OffersAreUniqueAndGemPacksMirrorTheShop) {
  const ShopDB& shop = *DataBase::instance->shopDB;
  std::set<std::string> ids;
  // insert reports false for an id already in the set. Products go into the same set below, so a
  // product id may not equal a bundle id either.
  for (const ShopItem& entry : ShopEntries()) EXPECT_TRUE(ids.insert(entry.bundleId).second) << entry.bundleId;
  for (const IapProduct& product : shop.iapProducts) EXPECT_TRUE(ids.insert(product.iapProductId).second);
  EXPECT_TRUE(shop.OfferIsInPool(shop.partyPackId));
  EXPECT_EQ(shop.specialOffers.back().bundleId, ShopDB::kStandardPackId);
  EXPECT_EQ(shop.currencyOfferImages.size(), shop.medalOffers.size());
  EXPECT_FALSE(shop.medalOffers.back().isIAP) << "it is given for a video";

  for (const IAPDB::IAP& pack : LoadAsset<IAPDB>("Catalogues/IAPDB")->currencyIAP) {
    // Product id, gem amount and price must agree on the same row, and the price is compared
    // exactly. A row without a product is ruled out before its product is read.
    EXPECT_TRUE(std::ranges::any_of(shop.medalOffers, [&](const ShopItem& row) {
      return row.iapProduct && row.iapProduct->iapProductId == pack.refrenceID && row.hardCurrency == pack.amount &&
             row.iapProduct->iapPrice == pack.GBPCost;
    })) << pack.refrenceID;
  }
}

}  // namespace

}  // namespace potluck
