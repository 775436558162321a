// A party match's rewards are the players' once the results have counted them. Whatever ends the way back to the lobby
// (a phone killed or closed, its link lost for a moment or for longer, the server restarted), the next start shows,
// saves and stores each player's coins, gems, experience and item once, and the bonus page's helping is spent only
// where its bonus is paid.
#include <map>

#include "economy/currencies/hard_currency.h"
#include "economy/items/consumable_booster.h"
#include "economy/items/consumables_db.h"
#include "economy/items/coupon.h"
#include "economy/items/item_ids.h"
#include "economy/items/purchasable.h"
#include "economy/items/upgrade_component.h"
#include "foundation/data/data_base.h"
#include "match/board/level_controller.h"
#include "screens/results/reward_screen.h"
#include "server/backend/backend_controls.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"
#include "support/kept_files_test.h"

namespace potluck {
namespace {

constexpr std::string_view kPhones[] = {"p0", "p1"};  // the host and its guest

// The current phone, from the score board to the bonus page, which says that the bonus is the player's.
constexpr std::string_view kToBonus = R"(
tap Podium/Buttons/Continue
until Rewards/Panel/Safe/Podium/Buttons/OK 20
wait 2
tap Rewards/Panel/Safe/Podium/Buttons/OK
until Bonus/Panel/Safe/Podium/Buttons/OK
wait 2
expect Coins/State/Claimed "Yours!"
)";

// Short names in the steps of a moment: the host goes back to the lobby as usual and leaves the guest current, the
// guest also reaches the bonus page, and a link is lost for three seconds.
constexpr std::pair<std::string_view, std::string_view> kShortNames[] = {
    {"guest-to-bonus", "host-to-lobby \n include bonus"},
    {"host-to-lobby", "phone p0 \n include tests/journeys/steps/party_results.sim \n phone p1"},
    {"include bonus", kToBonus},
    {"blip", "net cut \n wait 3 \n net restore"},
};

// What ends the way back, with both phones at the score board; and the phones whose bonus page said "Yours!".
struct Moment {
  std::string_view name;
  std::string_view steps;
  std::string_view bonus = "p0 p1";
};

const Moment kMoments[] = {
    {"GuestKilledOnTheBonusPage", "guest-to-bonus \n kill"},
    {"GuestClosesTheAppOnTheBonusPage", "guest-to-bonus \n quit"},
    {"HostKilledOnTheBonusPage",
     "phone p1 \n include tests/journeys/steps/party_results.sim \n phone p0 \n include bonus \n kill"},
    {"GuestsLinkBlipsAtTheScoreBoard", "host-to-lobby \n blip \n wait 5 \n tap-if Podium/Buttons/Continue \n wait 20",
     "p0"},
    {"GuestsLinkBlipsOnTheRewardsPage", R"(host-to-lobby
tap Podium/Buttons/Continue
until Rewards/Panel/Safe/Podium/Buttons/OK 20
wait 2
blip
wait 5
tap-if Rewards/Panel/Safe/Podium/Buttons/OK
wait 20)",
     "p0"},
    {"GuestsLinkBlipsOnTheBonusPage", "guest-to-bonus \n blip \n wait 20"},
    {"GuestReconnectsAfterACutOnTheBonusPage", R"(guest-to-bonus
net cut
wait 15
until Disconnected/Panel/Safe/Card/Reconnect 30
net restore
tap Disconnected/Panel/Safe/Card/Reconnect
wait 20)"},
    {"GuestKilledOnLandingInTheLobby", R"(guest-to-bonus
tap Bonus/Panel/Safe/Podium/Buttons/OK
until RoomLobby/Panel/Safe/Seats 30
wait 1
kill)"},
    {"ServerRestartsOnTheBonusPage",
     "phone p0 \n include bonus \n phone p1 \n include bonus \n restart-server \n wait 20"},
    {"ServerRestartsAtTheScoreBoard", "restart-server \n wait 20", ""},
};

// A phone's balances: as its screen and save show them, or as its account on the backend holds them.
struct Balances {
  int coins = 0, gems = 0;
  double experience = 0;
  int items = 0;     // of the match's item
  int helpings = 0;  // of the bonus, spent
  bool operator==(const Balances&) const = default;
};

void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

void PrintTo(const Balances& b, std::ostream* out) {
  *out << Format("{} coins, {} gems, {} experience, {} items, {} helpings spent", b.coins, b.gems, b.experience,
                 b.items, b.helpings);
}

const Json* At(const Json& json, std::initializer_list<std::string_view> path) {
  const Json* at = &json;
  for (std::string_view key : path) {
    if (!at->IsObject() || !(at = at->Find(std::string(key)))) return nullptr;
  }
  return at;
}

double NumberAt(const Json& json, std::initializer_list<std::string_view> path) {
  const Json* at = At(json, path);
  if (!at) return 0;
  if (at->IsNumber()) return at->AsDouble();
  return at->IsString() ? ParseInt(at->AsString()).value_or(-1) : -1;
}

class MatchRewardsKeptTest : public KeptFilesTest, public testing::WithParamInterface<Moment> {
 protected:
  sim::Phone& Select(std::string_view name) {
    sim::Phone& phone = *simulation.Find(name);
    simulation.Select(phone);
    return phone;
  }

  std::string Player(std::string_view name) {
    return simulation.backend().PlayerOfDevice(simulation.Find(name)->system.deviceId).value_or("");
  }

  // The current phone's count of the match's item, as its inventory holds it.
  int Held() const {
    const ConsumablesDB& items = *DataBase::instance->consumablesDB;
    const Currency* held = nullptr;
    if (item_.starts_with(item_ids::kComponent)) held = items.returnUpgradeComponent(item_);
    if (item_.starts_with(item_ids::kCoupon)) held = items.returnCoupon(item_);
    if (item_.starts_with(item_ids::kMatchBooster)) held = items.returnConsumableBooster(item_);
    return held ? RoundToInt(held->amount) : 0;
  }

  // The current phone's.
  Balances OnThePhone() const {
    const LocalSaveLoad::LocalSaveData& save = *LocalSaveLoad::data;
    return {.coins = RoundToInt(save.softCurrency.coins),
            .gems = PlayFabData::gems() ? RoundToInt(PlayFabData::gems()->amount) : -1,
            .experience = save.player.experience.totalExp,
            .items = Held(),
            .helpings = save.player.bonusReward.videoAdsShownCount};
  }

  Balances InTheAccount(std::string_view name) {
    const Json account = simulation.backend().Account(Player(name));
    int items = 0;
    if (const Json* inventory = At(account, {"items"}); inventory && inventory->IsArray()) {
      for (const Json& stack : inventory->items()) {
        if (!item_.empty() && stack.IsObject() && stack["itemId"].AsString() == item_) {
          items += stack["remainingUses"].AsInt();
        }
      }
    }
    return {
        .coins = static_cast<int>(NumberAt(account, {"userData", "Coins"})),
        .gems = static_cast<int>(NumberAt(account, {"gems"})),
        .experience = NumberAt(account, {"userData", "Player", "experience", "totalExp"}),
        .items = items,
        .helpings = static_cast<int>(NumberAt(account, {"userData", "Player", "bonusReward", "videoAdsShownCount"}))};
  }

  // The steps of a moment, with its short names spelt out.
  static std::string Spelt(std::string_view steps) {
    std::string text(steps);
    for (const auto& [name, full] : kShortNames) {
      for (size_t at; (at = text.find(name)) != std::string::npos;) text.replace(at, name.size(), full);
    }
    return text;
  }

  std::map<std::string_view, Balances> before_, expected_;
  std::string item_;  // the match's item, if it gives one
};

TEST_P(MatchRewardsKeptTest, TheNextStartPaysWhatTheResultsShowedOnce) {
  const Moment& moment = GetParam();
  for (std::string_view name : kPhones) {
    ASSERT_TRUE(Play(Format("phone {} \n include tests/journeys/steps/seasoned_player.sim", name)));
    ASSERT_TRUE(Play("quit"));  // so that the account holds what the phone shows
  }
  for (std::string_view name : kPhones) {
    ASSERT_TRUE(Play(Format("phone {} \n until Home 30 \n wait 5", name)));
    before_[name] = OnThePhone();
    ASSERT_EQ(before_[name], InTheAccount(name)) << name;
  }
  ASSERT_TRUE(PlayFile("steps/party_of_two.sim"));
  ASSERT_TRUE(Play(R"(phone p0
tap ChosenLevel/Panel/Safe/Confirm/Enough/Play
until MatchLoading/Panel
cook
phone p1
cook
phone p0
until-no MatchLoading/Panel 60
until Podium/Buttons/Continue 300
phone p1
until Podium/Buttons/Continue 60
wait 3)"));

  // What each phone's results counted, and the rewards page shows.
  for (std::string_view name : kPhones) {
    Select(name);
    ASSERT_TRUE(LevelController::instance && LevelController::instance->rewards);
    const RewardsData& counted = LevelController::instance->rewards->rewardsData;
    ASSERT_GT(counted.GetTokens(), 0) << name;
    if (counted.item && counted.itemAmount > 0) item_ = counted.item->itemID;
    // The bonus gives the match's coins, experience and item once more.
    const int helpings = Contains(Split(moment.bonus, ' '), std::string(name)) ? 2 : 1;
    Balances& expected = expected_[name] = before_[name];
    expected.coins += counted.GetTokens() * helpings;
    expected.experience += counted.GetExperience() * helpings;
    expected.gems += counted.gemsAmount;
    expected.helpings += helpings - 1;
    expected_[name].items = counted.item ? counted.itemAmount * helpings : 0;
  }
  // The item's count before the match, now that its id is known.
  for (std::string_view name : kPhones) {
    Select(name);
    before_[name].items = OnThePhone().items;
    expected_[name].items += before_[name].items;
  }

  ASSERT_TRUE(Play(Spelt(moment.steps)));

  // Each phone started once, closed, and started again: it must have been paid once, whichever start paid it.
  for (std::string_view name : kPhones) ASSERT_TRUE(Play(Format("phone {} \n quit", name)));
  for (std::string_view name : kPhones) ASSERT_TRUE(Play(Format("phone {} \n until Home 30 \n wait 5", name)));
  for (std::string_view name : kPhones) {
    Select(name);
    const Balances& expected = expected_[name];
    EXPECT_EQ(OnThePhone(), expected) << name << " after " << moment.name;
    EXPECT_EQ(InTheAccount(name), expected) << name << "'s account after " << moment.name;
    EXPECT_TRUE(
        Play(Format("expect Balances/Coins/Amount \"{}\" \n expect Balances/Gems/Amount \"{}\" \n expect "
                    "Balances/Level/Star/Number \"{}\"",
                    expected.coins, expected.gems, LocalSaveLoad::data->player.experience.playerLevel)))
        << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Moments, MatchRewardsKeptTest, testing::ValuesIn(kMoments),
                         [](const testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace potluck
