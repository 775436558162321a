// A collection and its payment are kept together: a phone that dies right after the tap, or whose paying call fails
// before it dies, comes back with the pay once and the collection recorded once, on the screen, in the save and on the
// backend.
#include <map>

#include "economy/economy_test.h"
#include "economy/items/consumable_booster.h"
#include "economy/items/item_ids.h"
#include "economy/items/purchasable.h"
#include "economy/missions/mission.h"
#include "economy/rewards/cat_rewards.h"
#include "economy/tasks/challenge.h"
#include "economy/tasks/challenge_db.h"
#include "economy/tasks/challenge_ui.h"
#include "foundation/data/cuisine_data.h"
#include "foundation/data/level_design_data.h"
#include "hosts/sim/sight.h"
#include "screens/levels/level_missions.h"
#include "server/backend/backend_controls.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

using Items = std::map<std::string, int>;  // by item id: uses, or copies of an item without uses

// What the collection pays beyond coins and gems, which the screen shows at once, and the call that delivers it.
struct Pay {
  Items items;
  std::string call;
};

struct Collection {
  const char* name;
  const char* start;                    // a script that starts the player, after which `commands` run
  const char* commands;                 // up to the tap
  const char* tap;                      // the collect tap, and what it opens
  std::function<Pay()> pay;             // read before the tap
  std::function<std::string()> record;  // the collection as the game holds it
};

enum class Way { KilledAtOnce, KilledAfterItsCallFailed };

auto& Player() { return LocalSaveLoad::data->player; }

Pay CatPay(const CatReward& reward) {
  if (!reward.item || reward.item->itemID == item_ids::kCoinPack) return {{}, "UpdateUserData"};
  if (reward.item->itemID == item_ids::kGemPack) return {{}, "AddVirtualCurrency"};
  return {{{reward.item->itemID, reward.amount}}, "GrantItems"};
}

// The task whose Collect the tap reaches.
const Challenge* TappedTask() {
  const auto found = sim::FindTarget("Tasks/Panel/Collect");
  const ChallengeUI* row = found.empty() ? nullptr : found.front().object->GetComponentInParent<ChallengeUI>();
  return row ? row->challenge : nullptr;
}

std::string TaskRecord(const std::string& title) {
  for (const Challenge* task : DataBase::instance->challengeDB->challengeGroups.All()) {
    if (task && task->challengeTitle == title)
      return Format("{} step {} done {}", title, task->currentStep, task->complete);
  }
  return "no task " + title;
}

// Nothing to collect unless the chest holds the row that the patch drew.
Pay PatchedPay(const CatReward& reward, std::string_view itemId) {
  if (!reward.item || reward.item->itemID != itemId) return {{{"not the patched reward", 1}}, ""};
  return CatPay(reward);
}
Pay DailyChestPay(std::string_view itemId) {
  return PatchedPay(DataBase::instance->dailyCat->allData.at(Player().dailyCat.index), itemId);
}
std::string DailyChestRecord() { return Format("asleep until {}", Player().dailyCat.cooldownEnd); }

// Outlive the phone's restart.
std::string tappedTask, shownCuisine;

const Collection kCollections[] = {
    {"TaskStep", "steps/veteran.sim", "tap Menu/Tasks \n until Tasks/Panel \n wait 1", "tap Tasks/Panel/Collect",
     [] {
       const Challenge* task = TappedTask();
       if (!task) return Pay{{{"no task to collect", 1}}, ""};
       tappedTask = task->challengeTitle;
       const ChallengeStep& step = task->steps.at(task->currentStep);
       if (step.grantItem) return Pay{{{step.itemID, step.rewardQuantity}}, "GrantItems"};
       return Pay{{}, step.grantHardCurrency ? "AddVirtualCurrency" : "UpdateUserData"};
     },
     [] { return TaskRecord(tappedTask); }},
    // The mission of the cuisine that the lobby opens on, finished.
    {"Mission", "steps/veteran.sim", "tap Home/Solo \n until LevelSelect/Panel/Safe/Body/SelectTheme \n wait 2",
     "tap LevelSelect/Panel/Safe/Body/SelectTheme/CuisineMission \n wait 0.1",
     [] {
       auto* widget = FindComponent<LobbyCuisineMission>(Search::IncludeInactive);
       MissionData* slot = widget && widget->cuisine ? &widget->cuisine->missionData : nullptr;
       if (!slot || !slot->active || !slot->mission) return Pay{{{"no mission to collect", 1}}, ""};
       shownCuisine = widget->cuisine->uniqueID;
       slot->FinishMission();
       widget->UpdateCuisineMission();
       const std::optional<MissionReward> reward = slot->mission->GenerateMissionReward();
       if (!reward || reward->grantSoftCurrency) return Pay{{}, "UpdateUserData"};
       if (reward->grantHardCurrency) return Pay{{}, "AddVirtualCurrency"};
       return Pay{{{reward->itemID, reward->itemAmount}}, "GrantItems"};
     },
     [] {
       for (const CuisineData* cuisine : DataBase::instance->levelDesignData->cuisinesList) {
         if (!cuisine || cuisine->uniqueID != shownCuisine) continue;
         return Format("{} active {} since {}", shownCuisine, cuisine->missionData.active,
                       cuisine->missionData.cooldownStartUnix);
       }
       return "no cuisine " + shownCuisine;
     }},
    // Coins, the first row of the chests' table; gems, its third, which the backend adds. The phone is killed rather
    // than quit before the chest is patched: the upload of a quit, unsent, would be put over the patch at the start.
    {"DailyChest", "steps/veteran.sim",
     "wait 2 \n kill \n account {\"userData\": {\"Player\": {\"dailyCat\": {\"index\": 0, \"cooldownEnd\": 0}}}} \n "
     "phone ann \n until Home \n wait 2",
     "tap GiftCat \n wait 0.1", [] { return DailyChestPay(item_ids::kCoinPack); }, DailyChestRecord},
    {"GemChest", "steps/veteran.sim",
     "wait 2 \n kill \n account {\"userData\": {\"Player\": {\"dailyCat\": {\"index\": 2, \"cooldownEnd\": 0}}}} \n "
     "phone ann \n until Home \n wait 2",
     "tap GiftCat \n wait 0.1", [] { return DailyChestPay(item_ids::kGemPack); }, DailyChestRecord},
    // Bolts, which the backend grants.
    {"VideoChest", "steps/veteran.sim",
     "wait 2 \n kill \n account {\"userData\": {\"Player\": {\"adCat\": {\"index\": 4, \"cooldownEnd\": 0}}}} \n "
     "phone ann \n until Home \n wait 2 \n answer ads reward",
     "tap VideoCat \n until ItemObtained/Panel 10",
     [] { return PatchedPay(DataBase::instance->adCat->allData.at(Player().adCat.index), "UC0100"); },
     [] { return Format("videos {} of the cycle", Player().adCat.videoAdsShownCount); }},
    {"MarketSlot", "steps/market_coins_for_gems.sim", "", "tap PurchaseCheck/Panel/Safe/Card/Buttons/Buy",
     [] { return Pay{{}, "UpdateUserData"}; },
     [] {
       const auto& slots = LocalSaveLoad::data->market.marketItems;
       return Format("first slot bought {}, {} from the market", !slots.empty() && slots[0].purchased,
                     Player().tracker.timesPurchasedFromMarket);
     }},
    {"LoginDay", "steps/veteran.sim",
     "quit \n clock +86400 \n phone ann \n until LoginRewards/Panel \n wait 2 \n expect \"Day 2 is served!\"",
     "tap LoginRewards/Panel/Safe/Card/Collect \n until ItemObtained/Panel",
     [] { return Pay{{{"UC0100", 5}}, "GrantItems"}; }, [] { return Format("{} days", Player().loginInfo.days); }},
    {"ShopPack", "steps/veteran.sim",
     "tap Menu/Shop \n until Shop/Panel \n swipe Shop/Panel/Safe/Body/List 0 900 \n wait 1 \n tap Rush/Card/Side/Buy "
     "\n "
     "until ConfirmPurchasePack/Panel \n wait 1",
     "tap ConfirmPurchasePack/Panel/Safe/Card/Buttons/Buy",
     [] { return Pay{{{"CB0100", 2}, {"CB0200", 2}, {"CB0400", 2}}, "GrantItems"}; },
     [] { return "promotions bought: " + Join(LocalSaveLoad::data->shopInfo.purchasedPromotions, ","); }},
};

class CollectionTest : public GameTest, public testing::WithParamInterface<std::tuple<Collection, Way>> {
 protected:
  struct Holdings {
    float coins = 0, gems = 0;
    Items items;
    bool operator==(const Holdings&) const = default;
  };
  friend std::ostream& operator<<(std::ostream& out, const Holdings& held) {
    out << "coins " << held.coins << ", gems " << held.gems << ", items";
    for (const auto& [id, count] : held.items) out << " " << id << " x" << count;
    return out;
  }

  Json Account() {
    return simulation.backend().Account(simulation.backend().PlayerOfDevice(phone().system.deviceId).value_or(""));
  }

  // The items of `kinds` as the backend holds them: their uses, or copies of those that have none.
  Holdings OnTheBackend(const Items& kinds) {
    const Json account = Account();
    Holdings held{ParseFloat(account["userData"]["Coins"].AsString()).value_or(-1), account["gems"].AsFloat(-1)};
    for (const auto& [id, count] : kinds) held.items[id] = 0;
    for (const Json& item : account["items"].items()) {
      const std::string id = item["itemId"].AsString();
      if (held.items.contains(id))
        held.items[id] += item["remainingUses"].IsNumber() ? item["remainingUses"].AsInt() : 1;
    }
    return held;
  }
  // As the phone holds them.
  static Holdings OnThePhone(const Items& kinds) {
    Holdings held{DataBase::instance->coins->amount, DataBase::instance->gems->amount};
    for (const auto& [id, count] : kinds) held.items[id] = RoundToInt(Stack(id));
    return held;
  }
  static float Stack(const std::string& id) {
    const ConsumablesDB& catalogue = *DataBase::instance->consumablesDB;
    if (const Consumable* stack = catalogue.returnUpgradeComponent(id)) return stack->amount;
    if (const Consumable* stack = catalogue.returnConsumableBooster(id)) return stack->amount;
    if (const Consumable* stack = catalogue.returnCoupon(id)) return stack->amount;
    return -1;
  }
  static std::string Shown(const char* balance) {
    return sim::TextOf(Format("Balances/{}/Amount", balance)).value_or("none");
  }
};

TEST_P(CollectionTest, PaysOnceAndIsRecordedOnce) {
  const auto& [collection, way] = GetParam();
  ASSERT_TRUE(Play("phone ann"));
  ASSERT_TRUE(PlayFile(collection.start));
  ASSERT_TRUE(Play(collection.commands));

  const Pay pay = collection.pay();
  ASSERT_FALSE(pay.call.empty()) << pay.items.begin()->first;
  Holdings expected = OnTheBackend(pay.items);
  const std::string before = collection.record();

  const int callsBefore = simulation.backend().CountRequests(pay.call);
  if (way == Way::KilledAfterItsCallFailed) ASSERT_TRUE(Play("fail " + pay.call));
  ASSERT_TRUE(Play(collection.tap));
  // What the screen shows as the player's now.
  expected.coins = DataBase::instance->coins->amount;
  expected.gems = DataBase::instance->gems->amount;
  for (const auto& [id, count] : pay.items) expected.items[id] += count;
  const std::string recorded = collection.record();
  ASSERT_NE(recorded, before) << "the tap collected nothing";
  if (way == Way::KilledAfterItsCallFailed) {
    ASSERT_TRUE(Play("wait 0.5"));  // its answer has come, its retry not
    ASSERT_GT(simulation.backend().CountRequests(pay.call), callsBefore) << pay.call << " was not asked for";
  }
  ASSERT_TRUE(Play("kill \n phone ann \n until Home \n wait 12"));

  EXPECT_EQ(collection.record(), recorded);
  EXPECT_EQ(OnThePhone(pay.items), expected);
  EXPECT_EQ(LocalSaveLoad::data->softCurrency.coins, expected.coins);
  EXPECT_EQ(Shown("Coins"), Format("{}", expected.coins));
  EXPECT_EQ(Shown("Gems"), Format("{}", expected.gems));
  EXPECT_EQ(OnTheBackend(pay.items), expected);
  // Nor paid again by a late retry, and the day's gift is not offered again.
  ASSERT_TRUE(Play("wait 30 \n expect-no LoginRewards/Panel"));
  EXPECT_EQ(OnTheBackend(pay.items), expected);
}

INSTANTIATE_TEST_SUITE_P(Each, CollectionTest,
                         testing::Combine(testing::ValuesIn(kCollections),
                                          testing::Values(Way::KilledAtOnce, Way::KilledAfterItsCallFailed)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == Way::KilledAtOnce ? "KilledAtOnce"
                                                                                : "KilledAfterItsCallFailed");
                         });

}  // namespace
}  // namespace potluck
